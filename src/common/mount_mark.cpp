#include "common/mount_mark.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/palette.h"

namespace kestrava {

namespace {

// Near the poles a frame's width in right ascension is held to half the sky.
constexpr double kLeastDecCosine = 1e-3;

}  // namespace

std::array<J2000Place, 4> FrameCornersAround(J2000Place centre, FrameSize frame) {
  const double cosDec = std::cos(DegreesToRadians(centre.Dec));
  const double halfRa = std::min(frame.WidthDeg / 2 / std::max(cosDec, kLeastDecCosine), 90.0);
  const double top = std::min(centre.Dec + frame.HeightDeg / 2, 90.0);
  const double bottom = std::max(centre.Dec - frame.HeightDeg / 2, -90.0);
  const double east = NormalisedDegrees(centre.Ra + halfRa);
  const double west = NormalisedDegrees(centre.Ra - halfRa);
  return {{{east, top}, {west, top}, {west, bottom}, {east, bottom}}};
}

void DrawReticle(const MountMark& mark, double x, double y, double radius, Surface& surface) {
  const int colour = mark.Slewing ? kLightGreen : kLightRed;
  surface.SetPenWidth(2);
  surface.DrawCircle(x, y, radius, colour);
  // The ticks leave the middle open so that the star aimed at stays visible.
  const double inner = radius / 2, outer = radius * 2;
  surface.DrawLine(x - outer, y, x - inner, y, colour);
  surface.DrawLine(x + inner, y, x + outer, y, colour);
  surface.DrawLine(x, y - outer, x, y - inner, colour);
  surface.DrawLine(x, y + inner, x, y + outer, colour);
  surface.SetPenWidth(1);
}

}  // namespace kestrava
