/*
 * Turns a reference into the catalogue into one uniform record and works out where the object
 * stands in a snapshot. SkyObjectOf picks by kind the function that fills in names, type and J2000
 * place; its overload with a snapshot then adds the place through PlaceAt. Both forms of PlaceAt
 * fall back on ClassicPlace when the true method does not apply. A reference indexes its list
 * directly, so it must come from the catalogue it is used with.
 */
#include "search/sky_object.h"

#include <cmath>

#include "astro/compute_sky.h"
#include "astro/refraction.h"
#include "astro/sky_places.h"
#include "astro/star_places.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// "α Lyr" from a designation and a constellation abbreviation.
std::string WithConstellation(std::string_view designation, std::string_view abbreviation) {
  std::string text(designation);
  if (!abbreviation.empty()) {
    text += ' ';
    text += abbreviation;
  }
  return text;
}

// The space is part of the test: "M 31" passes, while an id such as "Mel 25" does not.
bool IsMessier(std::string_view id) {
  return id.starts_with("M ");
}

// What a solar-system object of a kind is called.
std::string BodyTypeName(BodyKind kind) {
  switch (kind) {
    case BodyKind::Sun:
      return "star";
    case BodyKind::Moon:
      return "moon";
    case BodyKind::Planet:
      return "planet";
    case BodyKind::DwarfPlanet:
      return "dwarf planet";
    case BodyKind::Asteroid:
      return "asteroid";
    case BodyKind::Comet:
      return "comet";
    case BodyKind::PlanetMoon:
      return "moon";
    case BodyKind::Satellite:
      return "satellite";
  }
  return {};
}

void AddBody(const BodyIdentity& body, SkyObject& record) {
  record.Name = body.Name;
  if (!body.Designation.empty()) record.Designations.emplace_back(body.Designation);
  record.Type = BodyTypeName(body.Kind);
  // A moon whose primary is Jupiter becomes "moon of Jupiter".
  if (!body.Primary.empty()) record.Type += " of " + std::string(body.Primary);
  // The overload with a snapshot relies on this: a record without a Catalogue place must have a
  // Body.
  record.Body = body;
}

void AddConstellation(const ConstellationName& c, SkyObject& record) {
  record.Name = c.Name;
  record.Designations.push_back(c.Abbreviation);
  record.Type = "constellation";
  record.Catalogue = J2000Place{c.RaJ2000, c.DecJ2000};
}

void AddStar(const NamedStar& s, SkyObject& record) {
  for (const std::string* d : {&s.Bayer, &s.Flamsteed, &s.Variable}) {
    if (!d->empty()) record.Designations.push_back(WithConstellation(*d, s.Constellation));
  }
  // Added for every star, so the list is not empty when the name below falls back on its first
  // entry.
  record.Designations.push_back("HIP " + std::to_string(s.Hip));
  if (s.Hd != 0) record.Designations.push_back("HD " + std::to_string(s.Hd));
  record.Name = s.ProperName.empty() ? record.Designations.front() : s.ProperName;
  record.Type = "star";
  record.Catalogue = J2000Place{s.RaJ2000, s.DecJ2000};
  // The motion starts from the J2000 place, which must therefore be set first.
  record.Motion = StarMotionOf(*record.Catalogue, s.Motion);
}

void AddDeepSky(const DeepSkyObject& d, SkyObject& record) {
  // A Messier number is the best known of an object's names.
  if (IsMessier(d.OtherId)) record.Designations.push_back(d.OtherId);
  record.Designations.push_back(d.Id);
  // The other id goes in once, before or after Id: "M 31" with "NGC 224" gives "M 31", "NGC 224",
  // and any other second id comes last.
  if (!d.OtherId.empty() && !IsMessier(d.OtherId)) record.Designations.push_back(d.OtherId);
  record.Name = d.CommonName.empty() ? record.Designations.front() : d.CommonName;
  record.Type = DeepSkyTypeName(d.Type);
  record.Catalogue = J2000Place{d.RaJ2000, d.DecJ2000};
}

// The classic method's azimuth counts from the south through west; the
// record's from the north, half a turn on.
SkyObjectPlace ClassicPlace(const SkySnapshot& sky, DrawnPlace drawn) {
  const HorizontalPosition p = HorizontalOf(sky, drawn);
  // East is 270 from the south, and 270 + 180 = 450 comes back to 90, east from the north.
  return {drawn, std::fmod(static_cast<double>(p.Azimuth) + 180, 360), p.Altitude};
}

}  // namespace

SkyObject SkyObjectOf(const SkyCatalogue& catalogue, ObjectRef object) {
  SkyObject record;
  record.Ref = object;
  switch (object.Kind) {
    case ObjectKind::Body:
      AddBody(catalogue.Bodies[object.Index], record);
      break;
    case ObjectKind::Constellation:
      AddConstellation(catalogue.Constellations[object.Index], record);
      break;
    case ObjectKind::Star:
      AddStar(catalogue.Stars[object.Index], record);
      break;
    case ObjectKind::DeepSky:
      AddDeepSky(catalogue.DeepSky[object.Index], record);
      break;
  }
  record.Magnitude = CatalogueMagnitude(catalogue, object);
  return record;
}

SkyObject SkyObjectOf(const SkyCatalogue& catalogue, ObjectRef object, const SkySnapshot& sky) {
  SkyObject record = SkyObjectOf(catalogue, object);
  if (record.Catalogue) {
    // Bodies are matched by name, not by index, because the snapshot has its own list. When the
    // name is not in it, At stays empty. The place found points into sky.Bodies, so the snapshot
    // must outlive the record's use.
    record.At = PlaceAt(sky, *record.Catalogue, record.Motion);
  } else if (const SolarSystemObject* body = FindBody(sky.Bodies, record.Body->Name)) {
    record.At = PlaceAt(sky, *body);
    if (body->True) record.Magnitude = body->True->Magnitude;
  }
  return record;
}

std::optional<double> CatalogueMagnitude(const SkyCatalogue& catalogue, ObjectRef object) {
  switch (object.Kind) {
    case ObjectKind::Star:
      return catalogue.Stars[object.Index].Magnitude;
    case ObjectKind::DeepSky:
      return catalogue.DeepSky[object.Index].Magnitude;
    case ObjectKind::Body:
    case ObjectKind::Constellation:
      break;
  }
  return std::nullopt;
}

SkyObjectPlace PlaceAt(const SkySnapshot& sky, J2000Place place, const StarMotion& motion) {
  // The classic method leaves the star's motion out.
  if (sky.Method != SkyMethod::True) return ClassicPlace(sky, sky.Catalogue.Drawn(place));
  Vector3 v = DirectionOf(place);
  // Move and Step change v in place, and their order matters: the motion applies to the J2000
  // direction, which Step then brings to the date.
  sky.Catalogue.Move(motion, v);
  sky.Catalogue.Step(v);
  const ApparentPlace ofDate = PlaceOf<ApparentPlace>(v);
  const HorizonPlace up = HorizonPlaceOf(sky.EquatorToHorizon, v, sky.DiurnalAberration);
  return {{RadiansToDegrees(ofDate.RaRad), RadiansToDegrees(ofDate.DecRad)},
          up.AzimuthDeg,
          RefractedAltitudeDeg(up.AltitudeDeg)};
}

SkyObjectPlace PlaceAt(const SkySnapshot& sky, const SolarSystemObject& body) {
  if (!body.True) {
    SkyObjectPlace place = ClassicPlace(sky, body.Drawn);
    // ClassicPlace knows only a direction, so the link to the body is added here.
    place.Body = &body;
    return place;
  }
  return {body.Drawn, body.True->Azimuth, body.True->Altitude, &body};
}

}  // namespace kestrava
