#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/j2000_place.h"
#include "common/sky_snapshot.h"
#include "common/star_step.h"
#include "search/sky_catalogue.h"

namespace kestrava {

// Where an object stands at one instant for one observer.
struct SkyObjectPlace {
  // The direction the views draw: by the true method the apparent place of
  // date (a body's seen from the place); by the classic one its method's frame.
  DrawnPlace Drawn;
  double AzimuthDeg = 0;   // from north through east
  double AltitudeDeg = 0;  // refracted by the true method
  // A body's entry of the snapshot's list, with all its method computed of
  // it; null for the rest.
  const SolarSystemObject* Body = nullptr;
};

// One object of the sky, whatever its kind: what search, the card, tonight,
// the altitude plot and the commands know of it.
struct SkyObject {
  ObjectRef Ref;
  // A proper or common name when it has one ("Vega", "Andromeda Galaxy"),
  // else its first designation ("α Lyr", "M 31").
  std::string Name;
  // Every designation, the best known first: "α Lyr", "3 Lyr", "HIP 91262",
  // "HD 172167"; "M 31", "NGC 224"; "Lyr" for a constellation.
  std::vector<std::string> Designations;
  std::string Type;  // "star", "spiral galaxy", "planet", "constellation" ...
  // The catalogue's; a body's that of the instant, by the true method.
  std::optional<double> Magnitude;
  // Its J2000 place; none for a body, which moves.
  std::optional<J2000Place> Catalogue;
  // A star's space motion from that place (STARMOVE.TBL); none for the rest.
  StarMotion Motion;
  // The name and kind of a solar-system object; none for the rest.
  std::optional<BodyIdentity> Body;
  // Its place at the snapshot's instant; none when no snapshot was given or
  // the snapshot's method lists no such body.
  std::optional<SkyObjectPlace> At;
};

// The record of an object of the catalogue, without a place of an instant.
SkyObject SkyObjectOf(const SkyCatalogue& catalogue, ObjectRef object);
// The same with its place at the instant and for the observer of sky, which
// the record refers to for a body.
SkyObject SkyObjectOf(const SkyCatalogue& catalogue, ObjectRef object, const SkySnapshot& sky);

// The catalogue's magnitude of an object, none for a body and a
// constellation: what a list of thousands looks at before it asks for the
// record.
std::optional<double> CatalogueMagnitude(const SkyCatalogue& catalogue, ObjectRef object);

// The place at the snapshot's instant of a catalogue place, moved by its
// star's motion, and of a body of the snapshot's list.
SkyObjectPlace PlaceAt(const SkySnapshot& sky, J2000Place place, const StarMotion& motion = {});
SkyObjectPlace PlaceAt(const SkySnapshot& sky, const SolarSystemObject& body);

}  // namespace kestrava
