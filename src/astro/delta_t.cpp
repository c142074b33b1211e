/*
 * Gives TT - UT1 for a decimal year: inside the table by linear interpolation, outside it by
 * adding the growth of a formula to the nearest end value.
 */
#include "astro/delta_t.h"

#include <algorithm>

#include "astro/delta_t_table.h"

namespace kestrava {
namespace {

// Espenak & Meeus (2006): 2005-2050, then 2050-2150, then the long-term parabola.
double EspenakMeeus(double year) {
  // The pieces meet: at 2050 this one and the next both give about 93.0 s, and at 2150 the linear
  // term is 0.
  if (year < 2050) {
    const double t = year - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (year - 1820) / 100;
  if (year < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - year);
  return -20 + 32 * u * u;
}

double LongTermParabola(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double year) {
  const DeltaTPoint& first = kDeltaTTable.front();
  const DeltaTPoint& last = kDeltaTTable.back();
  if (year >= last.Year) return last.Seconds + EspenakMeeus(year) - EspenakMeeus(last.Year);
  if (year < first.Year)
    return first.Seconds + LongTermParabola(year) - LongTermParabola(first.Year);
  // The returns above leave first.Year <= year < last.Year, so after is neither begin() nor end()
  // and both neighbours exist; the table must be sorted by Year.
  const auto after = std::upper_bound(kDeltaTTable.begin(), kDeltaTTable.end(), year,
                                      [](double y, const DeltaTPoint& p) { return y < p.Year; });
  const DeltaTPoint& a = *(after - 1);
  const DeltaTPoint& b = *after;
  return a.Seconds + (b.Seconds - a.Seconds) * (year - a.Year) / (b.Year - a.Year);
}

double DecimalYearOfMjd(double mjd) {
  // J2000.0 is MJD 51544.5 and 2000.0 in decimal years of 365.25 days.
  return 2000.0 + (mjd - 51544.5) / 365.25;
}

}  // namespace kestrava
