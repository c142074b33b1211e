#pragma once

#include <span>
#include <utility>
#include <vector>

#include "catalog/name_files.h"
#include "catalog/star_tables.h"
#include "common/label_layout.h"
#include "common/surface.h"
#include "layers/line_layer.h"
#include "layers/projector.h"

namespace kestrava {

// What the names of a view are drawn from, chosen once from the name files
// when they are read: the stars with a proper name, the clusters, nebulae and
// galaxies with a common name and a magnitude, each list brightest first so
// that the layout keeps the brighter of two that would overlap, but for the
// galaxies wide enough to be drawn at their size (the Magellanic Clouds,
// Andromeda), which are listed on their own;
// the constellations where their names are written; the Milky Way's edge.
struct SkyNameTables {
  std::vector<NamedStar> Stars;
  std::vector<DeepSkyObject> DeepSky;
  std::vector<DeepSkyObject> WideGalaxies;
  std::vector<ConstellationName> Constellations;
  std::vector<SkySegment> MilkyWay;
};

// Whether ChooseSkyNames may keep a deep-sky object: for reading the file
// without keeping the rest.
bool MayBeNamed(const DeepSkyObject& object);

SkyNameTables ChooseSkyNames(std::span<const NamedStar> stars,
                             std::span<const DeepSkyObject> deepSky,
                             std::vector<ConstellationName> constellations,
                             std::span<const ConstellationSegment> milkyWayEdge);

// The faintest named star written on a view whose disc or field is `lines`
// lines of label text in radius: magnitude 1.5 (the twenty brightest) on the
// main window's whole sky, 1.5 magnitudes fainter for each doubling, at most
// 4.5. The deep-sky names go kDeepSkyNameReach fainter.
double FaintestNamedStar(double lines);
inline constexpr double kDeepSkyNameReach = 4;

// Where a view's names may be written: wholly on the sky it pictures and on
// its surface, so that no name runs off the horizon's disc over the compass
// or off the edge of the zoomed view. The projector must outlive the bounds.
LabelBounds OnTheSky(const Projector& projector, SurfaceSize surface);

// The Milky Way's edge and the wide galaxies' outlines in grey, the band's
// rings never clipped at the horizon (a segment shows when both ends do).
void DrawMilkyWay(const Projector& projector, const SkyNameTables& names, Surface& surface);

// The name layers write their names beside their objects, for a label
// surface to place within OnTheSky.
//
// The wide galaxies' names over their centres, in grey as their outlines.
void DrawWideGalaxyNames(const Projector& projector, const SkyNameTables& names, Surface& surface);

// The proper names of the stars not fainter than `faintest` that show, beside
// each star, in grey.
void DrawStarNames(const Projector& projector, std::span<const NamedStar> stars, double faintest,
                   Surface& surface);
// The named stars brighter than magnitude 1 and the others, of a list
// brightest first: the first magnitude's names go before the constellations'.
inline constexpr double kFirstMagnitude = 1;
std::pair<std::span<const NamedStar>, std::span<const NamedStar>> SplitAtFirstMagnitude(
    std::span<const NamedStar> stars);

// The common names of the deep-sky objects not fainter than `faintest` that
// show, beside each, in yellow as the nebula marks.
void DrawDeepSkyNames(const Projector& projector, std::span<const DeepSkyObject> objects,
                      double faintest, Surface& surface);

// The constellations' names centred where the name file puts them, in
// magenta as their lines.
void DrawConstellationNames(const Projector& projector,
                            std::span<const ConstellationName> constellations, Surface& surface);

}  // namespace kestrava
