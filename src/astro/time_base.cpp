#include "astro/time_base.h"

#include <cmath>

#include "common/angles.h"
#include "common/observation.h"

namespace kestrava {

double LocalClockToMjd(const TimeBase& t) {
  return ClockReadingToMjd(t, kZoneOffsetDays);
}

double ClockReadingToMjd(const TimeBase& t, double zoneOffsetDays) {
  double year = t.CurYear;
  double month = t.CurMonth;
  // January and February count as months 13 and 14 of the year before.
  if (month <= 2) {
    month += 12;
    year -= 1;
  }
  const double dayNumber = std::floor(365.25 * year) + std::floor(year / 400) -
                           std::floor(year / 100) + std::floor(30.59 * (month - 2)) - 678912;
  return dayNumber + t.CurDay + t.CurDayFraction - zoneOffsetDays;
}

void ComputeSidereal(TimeBase& t) {
  const double longitudeRad = t.Longitude * kClassicPi / 180;
  // Revolutions of the sky since the reference instant MJD 40000 (1968).
  double turns = 0.6705199 + 1.002737803 * (t.Mjd - 40000) + longitudeRad / (2 * kClassicPi);
  turns -= std::floor(turns);
  // A tiny negative count leaves 1 - 1e-17, which rounds up to a whole turn.
  if (turns >= 1) turns = 0;
  t.SiderealRad = 2 * kClassicPi * turns;
  t.SiderealDeg = t.SiderealRad / kClassicPi * 180;
}

double T1900(double mjd) {
  return (mjd - 15019.5) / 36525;
}

double Tau1950(double mjd) {
  const double days = mjd - 33281.92334;
  // A tropical century is 36524.2196 days.
  return days * (2.737909288e-05 + 1.260132857e-17 * days);
}

}  // namespace kestrava
