/*
 * Turns each imported orbit into a drawable object: the two-body place goes through SeeBody, and
 * the distances and phase that come back give the magnitude, the lit fraction and, for a comet,
 * the tail's direction. The list and the search by name share ImportedObjectAt, so both give an
 * object the same values. Both need input.Frame once there are imports, but not the ephemeris.
 */
#include "astro/minor_bodies/imported_source.h"

#include <cassert>

#include "astro/minor_bodies/minor_body_brightness.h"
#include "astro/minor_bodies/two_body_orbit.h"
#include "astro/true_bodies.h"
#include "common/angles.h"

namespace kestrava {

std::span<const BodyIdentity> ImportedObjects(const ImportedBodies* imported) {
  if (!imported) return {};
  return imported->Identities;
}

SolarSystemObject ImportedObjectAt(const ApparentFrame& frame, const TrueObserver& where,
                                   const ImportedOrbit& elements, const BodyIdentity& identity) {
  const SeenBody seen = SeeBody(
      frame, where, [&elements](double ttJd) { return HeliocentricIcrsAt(elements, ttJd); }, true);
  SolarSystemObject object;
  static_cast<BodyIdentity&>(object) = identity;
  TrueBodyPlaces& p = object.True.emplace(PlacesOf(seen.Body));
  p.Magnitude = MinorBodyMagnitude(elements, seen.SunDistanceAu, seen.ObserverDistanceAu,
                                   seen.PhaseDeg);
  // Phase 0 gives 1 (fully lit), 90 degrees gives 0.5 and 180 gives 0.
  p.Illuminated = (1 + std::cos(DegreesToRadians(seen.PhaseDeg))) / 2;
  object.Drawn = {p.Topocentric.Ra, p.Topocentric.Dec};
  object.ElementEpochJd = elements.EpochJd;
  if (elements.Kind == BodyKind::Comet) {
    // A point a thousandth of the comet's distance out along the Sun-comet
    // line: close enough for its direction on every field, far enough for
    // its digits. Aberration, the same for both within a micro-arcsecond,
    // is taken from the comet's own place.
    const Vector3 topo =
        Minus(Minus(seen.HeliocentricAu, frame.EarthHeliocentricAu), where.PositionAu);
    // Dividing by the Sun's distance leaves a unit vector, so for a comet 2 au away the tip lies
    // 0.002 au further from the Sun, at most about 0.06 degrees off in the sky.
    const Vector3 tip = Plus(topo, Scaled(seen.HeliocentricAu, 1e-3 * Length(topo) /
                                                                   seen.SunDistanceAu));
    const TopocentricPlace base = PlaceOf<TopocentricPlace>(Rotated(frame.IcrsToOfDate, topo));
    const TopocentricPlace end = PlaceOf<TopocentricPlace>(Rotated(frame.IcrsToOfDate, tip));
    // The remainder takes the short way round: from 359.99 to 0.01 degrees is +0.02, not -359.98.
    // The sum is not wrapped, so Ra here may pass 360 or fall below 0.
    object.TailToward = DrawnPlace{
        p.Topocentric.Ra + RadiansToDegrees(std::remainder(end.RaRad - base.RaRad, 2 * kPi)),
        p.Topocentric.Dec + RadiansToDegrees(end.DecRad - base.DecRad)};
  }
  return object;
}

void AppendImportedBodies(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  if (!input.Imported) return;
  assert(input.Frame);
  const TrueObserver where = TrueObserverOf(*input.Frame, input.Where);
  const ImportedBodies& imported = *input.Imported;
  // Elements and Identities run in parallel; one index must name the same object in both.
  for (size_t i = 0; i < imported.Elements.size(); ++i) {
    objects.push_back(
        ImportedObjectAt(*input.Frame, where, imported.Elements[i], imported.Identities[i]));
  }
}

std::optional<SolarSystemObject> ImportedBody(const BodySourceInput& input, std::string_view name) {
  if (!input.Imported) return std::nullopt;
  assert(input.Frame);
  const ImportedBodies& imported = *input.Imported;
  for (size_t i = 0; i < imported.Elements.size(); ++i) {
    // Where names repeat, the first in the list wins.
    if (imported.Identities[i].Name != name) continue;
    return ImportedObjectAt(*input.Frame, TrueObserverOf(*input.Frame, input.Where),
                            imported.Elements[i], imported.Identities[i]);
  }
  return std::nullopt;
}

}  // namespace kestrava
