/*
 * Chooses the names a view can carry and writes them. ChooseSkyNames filters and sorts the
 * catalogue rows once into tables; FaintestNamedStar turns a view's size into a magnitude limit,
 * and the drawing functions project the rows and write those that show. The star and deep-sky
 * loops stop at the first row beyond their limit, so they need lists sorted brightest first.
 */
#include "layers/name_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/label_layout.h"
#include "common/number_text.h"
#include "common/palette.h"
#include "layers/sky_outline.h"

namespace kestrava {

namespace {

// A galaxy this many arc minutes across covers degrees of the sky: drawn at
// its size, as the eye sees the Magellanic Clouds.
constexpr double kWideGalaxyArcmin = 180;
constexpr double kWholeSkyLines = 10;
constexpr double kBrightestLimit = 1.5, kFaintestLimit = 4.5, kMagnitudesPerDoubling = 1.5;

bool IsGalaxy(std::string_view type) {
  return type == "s" || type == "s0" || type == "e" || type == "i" || type == "g" || type == "sd";
}

bool IsWideGalaxy(const DeepSkyObject& object) {
  return IsGalaxy(object.Type) && object.MajorArcmin && *object.MajorArcmin >= kWideGalaxyArcmin;
}

// Dark nebulae carry an opacity class where the magnitude goes; asterisms
// and double stars are no cloud of light to name.
bool IsNamedCloud(const DeepSkyObject& object) {
  return object.Magnitude && !object.CommonName.empty() && object.Type != "dn" &&
         object.Type != "ast" && object.Type != "pos";
}

// The sort is stable, so rows of equal magnitude keep the order they came in. The deep-sky callers
// dereference an optional magnitude, which MayBeNamed has already required of every row.
template <typename Row>
void SortBrightestFirst(std::vector<Row>& rows, auto magnitude) {
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Row& a, const Row& b) { return magnitude(a) < magnitude(b); });
}

// Where the label of a place goes when it shows: its whole point.
std::optional<ViewPoint> LabelPoint(const Projector& projector, J2000Place place) {
  const Projected point = projector.Forward(place);
  if (!point.Shown) return std::nullopt;
  return ViewPoint{MakeWhole(point.Point.X), MakeWhole(point.Point.Y)};
}

// A name over a figure rather than beside a point (a constellation, a cloud
// of light): asked for with its centre on the place.
void WriteCentred(const ViewPoint& at, const std::string& name, int colour, Surface& surface) {
  // Text is placed by its top left corner, so half its extent is taken off each way: a name 80 by
  // 20 centred on (600, 500) is drawn from (560, 490).
  const SurfaceSize extent = surface.TextExtent(name);
  surface.DrawText(at.X - extent.width / 2, at.Y - extent.height / 2, name, colour);
}

}  // namespace

LabelBounds OnTheSky(const Projector& projector, SurfaceSize surface) {
  return [&projector, surface](const PlacedLabel& label) {
    const double right = label.x + label.width, bottom = label.y + label.height;
    // A label that just touches the surface's edge is still accepted.
    if (label.x < 0 || label.y < 0 || right > surface.width || bottom > surface.height)
      return false;
    // Four corners are enough for a convex picture such as a disc: a rectangle whose corners all
    // lie in a convex area lies in it entirely.
    for (const ViewPoint corner :
         {ViewPoint{label.x, label.y}, {right, label.y}, {label.x, bottom}, {right, bottom}}) {
      if (!projector.Pictures(corner)) return false;
    }
    return true;
  };
}

bool MayBeNamed(const DeepSkyObject& object) {
  // IsNamedCloud must come first, as it establishes that Magnitude is set before it is read. The
  // limit is the deepest that kDeepSkyNameReach allows, 4.5 + 4 = 8.5; a wide galaxy passes at any
  // magnitude.
  return IsNamedCloud(object) &&
         (IsWideGalaxy(object) || *object.Magnitude <= kFaintestLimit + kDeepSkyNameReach);
}

SkyNameTables ChooseSkyNames(std::span<const NamedStar> stars,
                             std::span<const DeepSkyObject> deepSky,
                             std::vector<ConstellationName> constellations,
                             std::span<const ConstellationSegment> milkyWayEdge) {
  SkyNameTables names;
  for (const NamedStar& star : stars) {
    // FaintestNamedStar never returns more than kFaintestLimit, so stars beyond it are not kept.
    if (!star.ProperName.empty() && star.Magnitude <= kFaintestLimit) names.Stars.push_back(star);
  }
  SortBrightestFirst(names.Stars, [](const NamedStar& s) { return s.Magnitude; });
  for (const DeepSkyObject& object : deepSky) {
    // Each kept object goes into exactly one of the two lists, so a wide galaxy is not named a
    // second time among the deep-sky names.
    if (!MayBeNamed(object)) continue;
    (IsWideGalaxy(object) ? names.WideGalaxies : names.DeepSky).push_back(object);
  }
  SortBrightestFirst(names.DeepSky, [](const DeepSkyObject& d) { return *d.Magnitude; });
  SortBrightestFirst(names.WideGalaxies, [](const DeepSkyObject& d) { return *d.Magnitude; });
  names.Constellations = std::move(constellations);
  names.MilkyWay.reserve(milkyWayEdge.size());
  for (const ConstellationSegment& s : milkyWayEdge)
    names.MilkyWay.push_back({{s.Ra1, s.Dec1}, {s.Ra2, s.Dec2}});
  return names;
}

double FaintestNamedStar(double lines) {
  // Written as a negated test so that a NaN also gets the brightest limit; past it, the logarithm
  // below is positive.
  if (!(lines > kWholeSkyLines)) return kBrightestLimit;
  // 20 lines are one doubling of 10 and give 1.5 + 1.5 = 3; 40 lines give 4.5, and larger views
  // stay there.
  return std::min(kFaintestLimit,
                  kBrightestLimit + kMagnitudesPerDoubling * std::log2(lines / kWholeSkyLines));
}

void DrawMilkyWay(const Projector& projector, const SkyNameTables& names, Surface& surface) {
  DrawSegments(projector, names.MilkyWay, kGrey, surface);
  std::vector<J2000Place> ring;
  std::vector<Projected> points;
  for (const DeepSkyObject& galaxy : names.WideGalaxies) {
    // MajorArcmin is set for every row of WideGalaxies, because IsWideGalaxy asked for it. The
    // narrowest, 180 arc minutes, becomes 3 degrees.
    const double major = *galaxy.MajorArcmin / 60;
    const J2000Place centre{galaxy.RaJ2000, galaxy.DecJ2000};
    // Half the major axis is the outline's farthest reach from its centre, so a galaxy centred
    // outside the view is kept while its rim may show.
    if (!projector.MayShow(centre, major / 2)) continue;
    const SkyPosition sky{galaxy.RaJ2000, galaxy.DecJ2000};
    // A missing position angle counts as 0, and a missing minor axis gives a circle of the major
    // one.
    const std::vector<SkyPosition> outline =
        galaxy.MinorArcmin
            ? SkyEllipse(sky, major, *galaxy.MinorArcmin / 60, galaxy.PositionAngle.value_or(0))
            : SkyCircle(sky, major);
    ring.clear();
    for (const SkyPosition& p : outline) ring.push_back({p.Ra, p.Dec});
    ProjectRing(projector, ring, points);
    DrawRing(points, kGrey, surface);
  }
}

void DrawWideGalaxyNames(const Projector& projector, const SkyNameTables& names, Surface& surface) {
  surface.SetPenWidth(1);
  for (const DeepSkyObject& galaxy : names.WideGalaxies) {
    if (const auto at = LabelPoint(projector, {galaxy.RaJ2000, galaxy.DecJ2000}))
      WriteCentred(*at, galaxy.CommonName, kLightGrey, surface);
  }
}

void DrawStarNames(const Projector& projector, std::span<const NamedStar> stars, double faintest,
                   Surface& surface) {
  surface.SetPenWidth(1);
  for (const NamedStar& star : stars) {
    // Ends the loop instead of skipping the star, which is right only for a list sorted brightest
    // first.
    if (star.Magnitude > faintest) break;
    if (const auto at = LabelPoint(projector, {star.RaJ2000, star.DecJ2000}))
      surface.DrawText(at->X + kLabelOffset, at->Y + kLabelOffset, star.ProperName, kLightGrey);
  }
}

std::pair<std::span<const NamedStar>, std::span<const NamedStar>> SplitAtFirstMagnitude(
    std::span<const NamedStar> stars) {
  // A star of exactly magnitude 1 belongs to the second part: magnitudes 0.1, 0.5, 1.0 and 2.1
  // split into two and two. If no star is that faint, the second part is empty. Both spans look
  // into the caller's list, which must outlive them.
  const auto fainter = std::find_if(stars.begin(), stars.end(), [](const NamedStar& s) {
    return s.Magnitude >= kFirstMagnitude;
  });
  const size_t bright = static_cast<size_t>(fainter - stars.begin());
  return {stars.first(bright), stars.subspan(bright)};
}

void DrawDeepSkyNames(const Projector& projector, std::span<const DeepSkyObject> objects,
                      double faintest, Surface& surface) {
  surface.SetPenWidth(1);
  for (const DeepSkyObject& object : objects) {
    // Magnitude is read without a test, so every object passed in must have one, as those in
    // SkyNameTables::DeepSky do.
    if (*object.Magnitude > faintest) break;
    if (const auto at = LabelPoint(projector, {object.RaJ2000, object.DecJ2000}))
      surface.DrawText(at->X + kLabelOffset, at->Y + kLabelOffset, object.CommonName, kYellow);
  }
}

// Takes no magnitude limit and keeps the list's order. Only the naming place decides: if it does
// not show, the name is left out even when part of the figure is in view.
void DrawConstellationNames(const Projector& projector,
                            std::span<const ConstellationName> constellations, Surface& surface) {
  surface.SetPenWidth(1);
  for (const ConstellationName& c : constellations) {
    if (const auto at = LabelPoint(projector, {c.RaJ2000, c.DecJ2000}))
      WriteCentred(*at, c.Name, kMagenta, surface);
  }
}

}  // namespace kestrava
