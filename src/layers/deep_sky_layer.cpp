#include "layers/deep_sky_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/label_layout.h"
#include "common/palette.h"
#include "layers/line_layer.h"
#include "layers/sky_outline.h"

namespace kestrava {

namespace {

// An outline under this many drawing units across (two pixels of the chart's
// window) would be a dot: it is left out.
constexpr double kSmallestOutline = 30;
// An outline this many drawing units across carries its name.
constexpr double kLabelledOutline = 150;
// A ring gets a side for about every this many drawing units across.
constexpr double kUnitsPerSide = 20;
constexpr int kFewestPoints = 12;
static_assert(kFewestPoints % 4 == 0 && kOutlinePoints % 4 == 0);

// An object without a magnitude (most dark and faint bright nebulae) is drawn
// only when it has a second designation or a common name, as the well-known
// ones have; the rest would cover the Milky Way in rings. An asterism is a
// figure of stars the chart shows already, not a cloud to outline.
bool Shown(const DeepSkyObject& object, double faintest) {
  if (object.Type == "ast") return false;
  if (!object.Magnitude) return !object.OtherId.empty() || !object.CommonName.empty();
  return *object.Magnitude <= faintest;
}

// The outline on the sky about the object's catalogue place: the ellipse of
// its axes turned to its position angle when both are known, else the circle
// of its longest axis, which shows whether it fits a frame whichever way it
// lies.
std::vector<SkyPosition> CatalogueOutline(const DeepSkyObject& object, int points) {
  const SkyPosition centre{object.RaJ2000, object.DecJ2000};
  const double major = *object.MajorArcmin / 60;
  if (object.MinorArcmin && object.PositionAngle) {
    return SkyEllipse(centre, major, *object.MinorArcmin / 60, *object.PositionAngle, points);
  }
  return SkyCircle(centre, major, points);
}

// Whether a circle of `reach` units about a point reaches the surface.
bool Reaches(const SurfaceSize& size, const ViewPoint& centre, double reach) {
  return centre.X >= -reach && centre.X <= size.width + reach && centre.Y >= -reach &&
         centre.Y <= size.height + reach;
}

}  // namespace

double FaintestOutlineShown(double fieldHeightDeg) {
  constexpr double kWidest = 50, kNarrowest = 1.7;
  return 10 + 4 * std::log(kWidest / fieldHeightDeg) / std::log(kWidest / kNarrowest);
}

void DrawDeepSkyOutlines(const Projector& projector, std::span<const DeepSkyObject> objects,
                         double faintestMagnitude, Surface& surface) {
  const SurfaceSize size = surface.Size();
  std::vector<J2000Place> outline;
  std::vector<Projected> points;
  for (const DeepSkyObject& object : objects) {
    if (!object.MajorArcmin || !Shown(object, faintestMagnitude)) continue;
    const double diameter = *object.MajorArcmin / 60;
    const double across = diameter * projector.UnitsPerDegree();
    if (across < kSmallestOutline) continue;
    const J2000Place place{object.RaJ2000, object.DecJ2000};
    if (!projector.MayShow(place, diameter / 2)) continue;
    const Projected centre = projector.Forward(place);
    // Only an outline reaching the surface is drawn.
    if (!centre.Placed || !Reaches(size, centre.Point, across / 2)) continue;
    // Enough points for a smooth ring at its drawn size, and no more; a
    // multiple of four, so that an ellipse passes through the ends of both
    // axes. The outline is laid out in the catalogue's frame, where the
    // position angle is measured, and each point taken to its drawn place like
    // a star.
    const int count =
        std::clamp(static_cast<int>(across / kUnitsPerSide) / 4 * 4, kFewestPoints, kOutlinePoints);
    outline.clear();
    for (const SkyPosition& p : CatalogueOutline(object, count)) outline.push_back({p.Ra, p.Dec});
    ProjectRing(projector, outline, points);
    DrawRing(points, kYellow, surface);
    if (across >= kLabelledOutline) {
      // The name stands just right of the outline, level with its centre: a
      // turned ellipse may end well short of its half major axis there.
      double right = centre.Point.X;
      for (const Projected& point : points) {
        if (point.Placed) right = std::max(right, point.Point.X);
      }
      // Its Messier number in either column ("M 31", not "NGC 224"), else its first.
      const std::string& name = object.OtherId.starts_with("M ") ? object.OtherId : object.Id;
      surface.DrawText(right + kLabelOffset, centre.Point.Y, name, kLightBlue);
    }
  }
}

}  // namespace kestrava
