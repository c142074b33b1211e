/*
 * Builds the chart window's title from whole numbers, rounding each value once before it is split
 * into its parts.
 */
#include "chart/chart_title.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

namespace {

// A number with one decimal, written the same under every locale.
std::string Tenths(double value) {
  const long tenths = std::lround(value * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
}

std::string TwoDigits(long value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string ChartWindowTitle(double raDeg, double decDeg, double widthDeg, double heightDeg) {
  // The remainder comes after rounding, so 359.99 degrees gives 1440 minutes and reads 00h00m, not
  // 24h00m.
  long raMinutes = std::lround(DegreesToHours(raDeg) * 60) % (24 * 60);
  if (raMinutes < 0) raMinutes += 24 * 60;
  const long decArcMinutes = std::lround(std::fabs(decDeg) * 60);
  // A declination that rounds to zero takes a plus: -0.005 degrees is 0.3 arc minutes, written
  // +00°00′.
  const char* sign = decDeg < 0 && decArcMinutes > 0 ? "\u2212" : "+";
  return "Kestrava \u2013 Chart " + TwoDigits(raMinutes / 60) + "h" + TwoDigits(raMinutes % 60) +
         "m " + sign + TwoDigits(decArcMinutes / 60) + "\u00b0" + TwoDigits(decArcMinutes % 60) +
         "\u2032 (" + Tenths(widthDeg) + " \u00d7 " + Tenths(heightDeg) + "\u00b0)";
}

}  // namespace kestrava
