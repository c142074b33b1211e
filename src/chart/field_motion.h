#pragma once

namespace kestrava {

// The fastest a chart's object moves against the stars: the Moon, up to
// about 16 degrees a day near perigee, in arcseconds a second.
inline constexpr double kFastestSkyMotionArcsecPerSecond = 16.0 * 3600 / 86400;

// Seconds the fastest object takes to cross one pixel of a chart whose field
// `fieldHeightDeg` high is drawn `heightPixels` high: a chart that follows
// the clock is drawn again no sooner.
inline double SecondsPerPixelOfMotion(double fieldHeightDeg, int heightPixels) {
  return fieldHeightDeg * 3600 / (heightPixels > 0 ? heightPixels : 1) /
         kFastestSkyMotionArcsecPerSecond;
}

}  // namespace kestrava
