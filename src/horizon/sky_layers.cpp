/*
 * Turns the main view's catalogue rows into input for the shared line and star layers, which draw
 * them through the projector. Stars are first filtered by magnitude, moved to the instant where
 * needed and handed over in batches.
 */
#include "horizon/sky_layers.h"

#include <vector>

#include "astro/star_places.h"
#include "common/palette.h"
#include "layers/line_layer.h"

namespace kestrava {

void DrawConstellationLines(const Projector& sky, std::span<const ConstellationSegment> lines,
                            Surface& surface) {
  std::vector<SkySegment> segments;
  segments.reserve(lines.size());
  for (const ConstellationSegment& line : lines) {
    segments.push_back({{line.Ra1, line.Dec1}, {line.Ra2, line.Dec2}});
  }
  DrawSegments(sky, segments, kMagenta, surface);
}

void DrawStars(const Projector& sky, std::span<const StarRow> stars,
               std::span<const CatalogueMotion> motions, double magnitudeLimit,
               bool catalogueColours, Surface& surface) {
  // The added 1 keeps a star at the limit visible: limit 5 and magnitude 5.0 give 6 - 5 = 1 pixel.
  const StarStyle style{magnitudeLimit + 1, catalogueColours};
  StarScratch scratch;
  std::vector<ChartStar> batch;
  auto draw = [&] {
    DrawStarBatch(sky, batch, style, surface, nullptr, scratch);
    batch.clear();
  };
  for (size_t i = 1; i < stars.size(); ++i) {
    const StarRow& star = stars[i];
    // Written so that a magnitude that is no number is skipped too.
    if (!(star.Magnitude <= magnitudeLimit)) continue;
    // A moving star at its place of the instant under the true method.
    J2000Place place{star.Ra, star.Dec};
    // The size test must precede the index, as rows past the end of motions have none; they keep
    // their catalogue place.
    if (sky.Catalogue().OfDate() && i < motions.size() && motions[i] != CatalogueMotion{}) {
      Vector3 v = DirectionOf(place);
      sky.Catalogue().Move(StarMotionOf(place, motions[i]), v);
      place = PlaceOf<J2000Place>(v);
    }
    batch.push_back({place.Ra, place.Dec, star.Magnitude, star.Colour});
    if (batch.size() == kStarBatch) draw();
  }
  // Draws what remains after the last full batch.
  draw();
}

}  // namespace kestrava
