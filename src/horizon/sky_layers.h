#pragma once

#include <span>

#include "catalog/star_tables.h"
#include "common/surface.h"
#include "layers/body_layer.h"
#include "layers/mark_layer.h"
#include "layers/projector.h"
#include "layers/star_layer.h"

namespace kestrava {

// The main view's styles of the shared layers: bodies 10 pixels across for
// the Sun and 5 for the planets with the Moon's figure 13 units in radius,
// mark circles of radius 5, the telescope's reticle of 14 units in both
// zooms so that it stays easy to find.
inline constexpr BodyStyle kSkyBodyStyle{10, 5, 13, true};
inline constexpr double kSkyMarkRadius = 5;
inline constexpr double kViewReticleRadius = 14;

inline MarkStyle SkyMarkStyle(int colour) {
  return {kSkyMarkRadius, colour, true};
}

// Every constellation segment whose two ends are both above the horizon, in
// magenta (the line layer).
void DrawConstellationLines(const Projector& sky, std::span<const ConstellationSegment> lines,
                            Surface& surface);

// The stars of the table not fainter than magnitudeLimit, above the horizon,
// through the star layer: a dot magnitudeLimit + 1 - floor(magnitude + 0.5)
// pixels across, so in the whole-sky view (limit 4) magnitude 4.0 gives 1 and
// -1.5 gives 6, in the catalogue colour or, when catalogueColours is false,
// all light grey. The table's first row is never drawn. Under the true method
// a star with a motion (`motions`, by row, may be shorter) is drawn at its
// place of the instant.
void DrawStars(const Projector& sky, std::span<const StarRow> stars,
               std::span<const CatalogueMotion> motions, double magnitudeLimit,
               bool catalogueColours, Surface& surface);

}  // namespace kestrava
