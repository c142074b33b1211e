/*
 * Lays a rectangle of right ascension and declination around the centre, splits it where it
 * crosses 0 h, and turns sky places into whole drawing positions. The edges stay unwrapped, below
 * 0 or above 360, until ChartPasses deals with them.
 */
#include "chart/chart_frame.h"

#include "common/number_text.h"

namespace kestrava {

ChartFrame MakeChartFrame(double centreRa, double centreDec, double fieldHeight) {
  // The chart is 70 parts wide to 55 high.
  const double width = fieldHeight / 55 * 70;
  ChartFrame frame;
  frame.ChartRightRa = centreRa - width / 2;
  frame.ChartLeftRa = centreRa + width / 2;
  frame.ChartTopDec = centreDec + fieldHeight / 2;
  frame.ChartBottomDec = centreDec - fieldHeight / 2;
  frame.ChartScale = static_cast<float>(kChartHeight / fieldHeight);
  frame.FieldHeight = fieldHeight;
  return frame;
}

std::vector<ChartFrame> ChartPasses(const ChartFrame& frame) {
  const double left = frame.ChartLeftRa;
  const double right = frame.ChartRightRa;
  auto pass = [&frame](double passRight, double passLeft) {
    ChartFrame p = frame;
    p.ChartRightRa = passRight;
    p.ChartLeftRa = passLeft;
    return p;
  };
  if (right >= 0 && left <= 360) return {frame};
  // The right-hand part lies before 0 h: the stars there are found near 24 h.
  if (left <= 360) return {pass(0, left), pass(right + 360, left + 360)};
  // For a centre at 350 and a 40 degree field, left is about 375.5. The second pass runs from 0 to
  // 15.5, so a star at 5 gets the x that 365 would have in the whole frame.
  return {frame, pass(0, left - 360)};
}

double ChartX(const ChartFrame& frame, double ra) {
  return MakeWhole((frame.ChartLeftRa - ra) * frame.ChartScale);
}

double ChartY(const ChartFrame& frame, double dec) {
  return MakeWhole((frame.ChartTopDec - dec) * frame.ChartScale);
}

}  // namespace kestrava
