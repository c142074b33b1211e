#include "astro/moon.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

// arcsin written as the arctangent the series were published with.
double ArcSine(double s) {
  return std::atan(s / std::sqrt(1 - s * s));
}

}  // namespace

EquatorialPosition MoonToEquatorial(double meanLongitude, const MoonSeriesValues& series) {
  EquatorialPosition p;
  p.Ra =
      meanLongitude + ArcSine(series.MoonW / std::sqrt(series.MoonU - series.MoonV * series.MoonV));
  p.Dec = ArcSine(series.MoonV / std::sqrt(series.MoonU));
  if (p.Ra < 0) p.Ra += 2 * kClassicPi;
  return p;
}

EquatorialPosition MoonAt(double mjd) {
  const double t1900 = T1900(mjd);
  const FundamentalArguments args = FundamentalArgs(t1900);
  const EquatorialPosition rad = MoonToEquatorial(args.MoonMeanLongitude, MoonSeries(args, t1900));
  return {rad.Ra * kClassicDegreesPerRadian, rad.Dec * kClassicDegreesPerRadian};
}

double MoonAgeAt(double mjd) {
  const double julianDate = mjd + 2400000.5;
  const double elongation = MeanElongationDegrees((julianDate - 2415020.0) / 36525);
  // The age runs over a 29.4-day cycle of the mean elongation, not the 29.53-day month.
  const double turns = elongation / 360;
  return 29.4 * (turns - std::floor(turns));
}

}  // namespace kestrava
