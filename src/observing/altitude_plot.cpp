/*
 * Samples the altitudes of the Sun, the Moon and the chosen objects through one night, then draws
 * them as a chart. MakeAltitudePlot fixes the sample times first, and every altitude list runs
 * parallel to them by index. DrawAltitudePlot only reads that plot and paints from back to front:
 * sky bands, grid, horizon, curves, border, key. Frame turns times and altitudes into surface
 * positions for all of it.
 */
#include "observing/altitude_plot.h"

#include <algorithm>
#include <cmath>

#include "astro/refraction.h"
#include "common/palette.h"
#include "observing/clock_text.h"
#include "planning/true_samplers.h"

namespace kestrava {

namespace {

// Five minutes, so a night of 12 hours has 144 steps.
constexpr double kStepDays = 5.0 / 1440;
constexpr double kLowestDeg = -20;  // the bottom of the plot, below the horizon
constexpr double kHighestDeg = 90;
// The colours the objects' curves take in turn.
constexpr int kCurveColours[] = {kLightYellow, kLightGreen,   kLightRed,
                                 kLightCyan,   kLightMagenta, kWhite};

// Margins around the plotting area, in the surface's units.
struct Frame {
  double Left, Top, Right, Bottom;
  // The night's start falls on Left and its end on Right; the span must not be empty, as its
  // length divides.
  double X(const AltitudePlot& plot, double mjd) const {
    return Left +
           (mjd - plot.Span.StartMjd) / (plot.Span.EndMjd - plot.Span.StartMjd) * (Right - Left);
  }
  // The horizon lies 20/110 of the height above Bottom. Altitudes under -20 are held to the bottom
  // edge, so a curve runs along it instead of leaving the plot.
  double Y(double altitudeDeg) const {
    const double a = std::clamp(altitudeDeg, kLowestDeg, kHighestDeg);
    return Bottom - (a - kLowestDeg) / (kHighestDeg - kLowestDeg) * (Bottom - Top);
  }
};

// The sky's colour for the Sun's altitude: day, the three twilights, night.
int SkyColour(double sunAltitudeDeg) {
  // Tested from the highest limit down; an altitude exactly on a limit takes the darker colour.
  if (sunAltitudeDeg > kCivilTwilightDeg) return kLightBlue;
  if (sunAltitudeDeg > kNauticalTwilightDeg) return kBlue;
  if (sunAltitudeDeg > kAstronomicalTwilightDeg) return kGrey;
  return kBlack;
}

void DrawCurve(const AltitudePlot& plot, const Frame& f, const AltitudeCurve& curve, bool dotted,
               Surface& surface) {
  for (size_t i = 1; i < curve.AltitudeDeg.size(); ++i) {
    // Segment i joins samples i - 1 and i, so a dotted curve shows five minutes and skips the next
    // five.
    if (dotted && i % 2 == 0) continue;
    surface.DrawLine(f.X(plot, plot.Mjd[i - 1]), f.Y(curve.AltitudeDeg[i - 1]),
                     f.X(plot, plot.Mjd[i]), f.Y(curve.AltitudeDeg[i]), curve.Colour);
  }
}

}  // namespace

AltitudePlot MakeAltitudePlot(const SkyCatalogue& sky, std::span<const ObjectRef> objects,
                              const LookMoment& moment, const Observer& place,
                              const Ephemeris& ephemeris) {
  AltitudePlot plot;
  plot.ZoneOffsetDays = moment.ZoneOffsetDays;
  const double noon = moment.DayStartMjd() + 0.5;
  // Without a sunset or sunrise the plot covers one whole day, starting half a day into the clock
  // day.
  plot.Span = SunsetToSunrise(moment, place, ephemeris).value_or(NightSpan{noon, noon + 1});
  for (double t = plot.Span.StartMjd; t < plot.Span.EndMjd; t += kStepDays) plot.Mjd.push_back(t);
  // The loop stops short of the end, which is added exactly: a span of 12 minutes is sampled at 0,
  // 5, 10 and 12.
  plot.Mjd.push_back(plot.Span.EndMjd);

  const double middle = 0.5 * (plot.Span.StartMjd + plot.Span.EndMjd);
  // Appends one altitude for each time in `plot.Mjd`, which must be complete by now.
  const auto sample = [&](const BodySampler& body, std::vector<double>& into, bool refracted) {
    for (const double t : plot.Mjd) {
      const double a = body(t).AltitudeDeg;
      into.push_back(refracted ? RefractedAltitudeDeg(a) : a);
    }
  };
  // The Sun stays unrefracted because the twilight limits are defined on its geometric altitude.
  sample(TrueBodySampler(kSunName, place, ephemeris), plot.SunAltitudeDeg, false);
  plot.Moon.Name = kMoonName;
  plot.Moon.Colour = kLightGrey;
  sample(TrueBodySampler(kMoonName, place, ephemeris), plot.Moon.AltitudeDeg, true);
  for (size_t i = 0; i < objects.size(); ++i) {
    const SkyObject object = SkyObjectOf(sky, objects[i]);
    AltitudeCurve curve;
    curve.Name = object.Name;
    // The seventh object takes the first one's colour again.
    curve.Colour = kCurveColours[i % std::size(kCurveColours)];
    sample(ObjectSampler(object, middle, place, ephemeris, sky.Imported.get()), curve.AltitudeDeg,
           true);
    plot.Curves.push_back(std::move(curve));
  }
  return plot;
}

void DrawAltitudePlot(const AltitudePlot& plot, Surface& surface) {
  const SurfaceSize size = surface.Size();
  // The margins leave room for the altitude labels at the left, the key above and the hours below.
  const Frame f{44, 24, size.width - 12, size.height - 28};
  surface.SetPenWidth(1);
  surface.FillAll(kBlack);

  // The sky's light behind everything, one band per sample step.
  for (size_t i = 0; i + 1 < plot.Mjd.size(); ++i) {
    // A band takes the colour of the mean of the Sun's altitudes at its two ends.
    surface.FillBox(f.X(plot, plot.Mjd[i]), f.Top, f.X(plot, plot.Mjd[i + 1]), f.Bottom,
                    SkyColour(0.5 * (plot.SunAltitudeDeg[i] + plot.SunAltitudeDeg[i + 1])));
  }

  // Every whole hour of the clock, and every 15 degrees of altitude.
  const double offset = plot.ZoneOffsetDays;
  // Hours are counted on the local clock: a start at local day 60000.77 is hour 1440018.48, so the
  // first line is at 1440019, or 19:00.
  for (double hour = std::ceil((plot.Span.StartMjd + offset) * 24);
       hour <= (plot.Span.EndMjd + offset) * 24; ++hour) {
    const double mjd = hour / 24 - offset;
    const double x = f.X(plot, mjd);
    surface.DrawLine(x, f.Top, x, f.Bottom, kGrey);
    surface.DrawText(x - 8, f.Bottom + 6, ClockTimeText(mjd, offset).substr(0, 2), kLightGrey);
  }
  // -15 is the lowest multiple of 15 inside the plot.
  for (double a = -15; a <= kHighestDeg; a += 15) {
    surface.DrawLine(f.Left, f.Y(a), f.Right, f.Y(a), kGrey);
    surface.DrawText(4, f.Y(a) - 7, std::to_string(static_cast<int>(a)) + "°", kLightGrey);
  }
  surface.SetPenWidth(2);
  surface.DrawLine(f.Left, f.Y(0), f.Right, f.Y(0), kGreen);  // the horizon
  surface.SetPenWidth(1);
  DrawCurve(plot, f, plot.Moon, true, surface);
  surface.SetPenWidth(2);
  for (const AltitudeCurve& curve : plot.Curves) DrawCurve(plot, f, curve, false, surface);
  surface.SetPenWidth(1);
  surface.DrawBox(f.Left, f.Top, f.Right, f.Bottom, kLightGrey);

  // The key along the top: each name in its curve's colour, the Moon last.
  double x = f.Left;
  const auto key = [&](const AltitudeCurve& curve) {
    surface.DrawText(x, 4, curve.Name, curve.Colour);
    // Allows 8 units for each byte of the name and a gap of 10, so a name of five letters moves
    // the next one 50 along.
    x += 10 + 8 * static_cast<double>(curve.Name.size());
  };
  for (const AltitudeCurve& curve : plot.Curves) key(curve);
  key(plot.Moon);
}

}  // namespace kestrava
