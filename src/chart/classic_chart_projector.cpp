/*
 * Maps right ascension and declination to chart units by subtraction and one scale, x growing as
 * right ascension falls. Forward and ForwardNear choose which turn of right ascension a place is
 * taken at, then hand it to At, which Inverse undoes. MayShow is the test for a whole circle, made
 * in degrees without placing any point.
 */
#include "chart/classic_chart_projector.h"

#include <algorithm>
#include <cmath>

#include "astro/sky_circle.h"
#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

ClassicChartProjector::ClassicChartProjector(const ChartFrame& frame,
                                             const CatalogueFrame& catalogue)
    : Projector(catalogue), frame_(frame) {
  const std::vector<ChartFrame> passes = ChartPasses(frame);
  // A lone pass leaves passes_ empty, which Forward, PieceCount and Piece read as a frame drawn in
  // one piece. The OnePass constructor does not split again, so the pieces hold no pieces of their
  // own.
  if (passes.size() > 1) {
    for (const ChartFrame& pass : passes) passes_.push_back({pass, catalogue, OnePass{}});
  }
}

Projected ClassicChartProjector::At(double ra, double dec) const {
  const ViewPoint point{(frame_.ChartLeftRa - ra) * frame_.ChartScale,
                        (frame_.ChartTopDec - dec) * frame_.ChartScale};
  return {point, true, OnChart(MakeWhole(point.X), MakeWhole(point.Y))};
}

Projected ClassicChartProjector::Forward(DrawnPlace place) const {
  if (passes_.empty()) return At(place.Ra, place.Dec);
  // With edges at 10 and -10 the centre is 0, and a place at 355 is taken as -5, inside the chart.
  const double centre = (frame_.ChartLeftRa + frame_.ChartRightRa) / 2;
  return At(centre + SignedDegrees(place.Ra - centre), place.Dec);
}

Projected ClassicChartProjector::ForwardNear(DrawnPlace place, ViewPoint near) const {
  // Undoes At's x, so the place lands within half a turn of `near` even if that puts it off the
  // chart.
  const double nearRa = frame_.ChartLeftRa - near.X / frame_.ChartScale;
  return At(nearRa + SignedDegrees(place.Ra - nearRa), place.Dec);
}

std::optional<DrawnPlace> ClassicChartProjector::Inverse(ViewPoint point) const {
  return DrawnPlace{NormalisedDegrees(frame_.ChartLeftRa - point.X / frame_.ChartScale),
                    std::clamp(frame_.ChartTopDec - point.Y / frame_.ChartScale, -90.0, 90.0)};
}

bool ClassicChartProjector::MayShow(J2000Place centre, double radiusDeg) const {
  const DrawnPlace place = Catalogue().Drawn(centre);
  if (place.Dec - radiusDeg > frame_.ChartTopDec || place.Dec + radiusDeg < frame_.ChartBottomDec) {
    return false;
  }
  const double middle = (frame_.ChartLeftRa + frame_.ChartRightRa) / 2;
  const double halfWidth = (frame_.ChartLeftRa - frame_.ChartRightRa) / 2;
  return std::fabs(SignedDegrees(place.Ra - middle)) <=
         halfWidth + CircleHalfWidthDeg(place.Dec, radiusDeg);
}

}  // namespace kestrava
