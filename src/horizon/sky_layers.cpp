#include "horizon/sky_layers.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

namespace {

// A faulty catalogue magnitude must not overflow the pen; the brightest real
// star is near -1.5 and gets 7 pixels at most.
constexpr double kWidestDot = 99;

}  // namespace

void DrawConstellationLines(const SkyFrame& sky, const std::vector<ConstellationSegment>& lines,
                            Surface& surface) {
  surface.SetPenWidth(1);
  ChainedPoints ends(sky);
  for (const ConstellationSegment& segment : lines) {
    const std::optional<ViewPoint> from = ends.At(segment.Ra1, segment.Dec1);
    if (!from) continue;
    const std::optional<ViewPoint> to = ends.At(segment.Ra2, segment.Dec2);
    if (!to) continue;
    const ViewPoint a = WholePoint(*from), b = WholePoint(*to);
    surface.DrawLine(a.x, a.y, b.x, b.y, kMagenta);
  }
}

int StarDotDiameter(double magnitude, double magnitudeLimit) {
  const double diameter = magnitudeLimit + 1 - std::floor(magnitude + 0.5);
  return static_cast<int>(std::min(diameter, kWidestDot));
}

int StarColourIndex(double colour) {
  // Compared before the conversion so that no value can overflow an int.
  if (!(colour >= -0.5 && colour < kPaletteSize - 0.5)) return ValidColourIndex(-1);
  return ValidColourIndex(static_cast<int>(MakeWhole(colour)));
}

void DrawStars(const SkyFrame& sky, const std::vector<StarRow>& stars, double magnitudeLimit,
               bool catalogueColours, Surface& surface) {
  for (size_t i = 1; i < stars.size(); ++i) {
    const StarRow& star = stars[i];
    // Written so that a magnitude that is no number is skipped too.
    if (!(star.Magnitude <= magnitudeLimit)) continue;
    const std::optional<ViewPoint> point = VisibleCataloguePoint(sky, star.Ra, star.Dec);
    if (!point) continue;
    surface.SetPenWidth(StarDotDiameter(star.Magnitude, magnitudeLimit));
    const int colour = catalogueColours ? StarColourIndex(star.Colour) : kLightGrey;
    const ViewPoint dot = WholePoint(*point);
    surface.DrawPoint(dot.x, dot.y, colour);
  }
}

}  // namespace kestrava
