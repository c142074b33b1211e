#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "common/imported_satellites.h"
#include "common/place_frames.h"

namespace kestrava {

// What a solar-system object is: the views choose how to draw it, and the
// card how to call it, from this alone. The views draw every kind but the Sun
// and the Moon as a planet, with its name.
enum class BodyKind : uint8_t {
  Sun,
  Moon,  // the Earth's
  Planet,
  DwarfPlanet,
  Asteroid,
  Comet,
  PlanetMoon,  // a moon of another planet
  Satellite,   // made by people, about the Earth
};

// The two bodies asked for by name: the night is the Sun's, and the altitude
// plot always shows the Moon.
inline constexpr std::string_view kSunName = "Sun";
inline constexpr std::string_view kMoonName = "Moon";

// What names an object and stays the same at every instant.
struct BodyIdentity {
  // Unique in a list, and the key a search result or a sampler keeps; it
  // views its source's own table, which lives as long as the program.
  std::string_view Name;
  BodyKind Kind = BodyKind::Planet;
  // Another name it is found by ("1P" for 1P/Halley, "1 Ceres"); empty for
  // most.
  std::string_view Designation = {};
  // The planet a moon circles ("Jupiter"); empty for the rest.
  std::string_view Primary = {};
};

// One body as the true method sees it; angles in degrees.
struct TrueBodyPlaces {
  OfDatePlace Apparent;     // geocentric apparent, true equator and equinox of date
  J2000Place Astrometric;   // geocentric astrometric (light time), ICRS axes
  OfDatePlace Topocentric;  // apparent from the observer (parallax, diurnal aberration)
  double Azimuth = 0;       // topocentric, from north through east, [0, 360)
  double Altitude = 0;      // topocentric, refracted
  double AirlessAltitude = 0;
  double DistanceAu = 0;   // from the Earth's centre
  double Magnitude = 0;    // visual
  double Illuminated = 1;  // fraction of the disc lit, 0..1
  double DiameterArcsec = 0;
};

// One entry of a snapshot's list of solar-system objects, as its method
// computed it for the snapshot's instant and observer.
struct SolarSystemObject : BodyIdentity {
  // Where the views draw it.
  DrawnPlace Drawn;
  // The true method's places (Astrometric is its catalogue direction), with
  // its magnitude, lit fraction and size; none for the classic method.
  std::optional<TrueBodyPlaces> True;
  // The classic method's place in the frame of its series: 1950.0 for the
  // planets and the Sun, of date for the Moon; none for the true method.
  std::variant<std::monostate, Equinox1950Place, OfDatePlace> Classic;
  // The Moon's phase as days of a month, 0 <= value < 29.9, from which its
  // figure and label are drawn: by the true method the elongation in mean
  // synodic months until a view or table sets the days since the new moon
  // (astro/moon_age.h); the classic series' age; 0 for the rest.
  double AgeDays = 0;
  // The osculation epoch of an imported orbit (TT Julian Date), whose
  // elements grow stale away from it; 0 for the rest.
  double ElementEpochJd = 0;
  // A comet's: a drawn place a little way out along its tail, which points
  // from the Sun through the comet, seen in perspective from the observer;
  // the views draw a short tail towards it.
  std::optional<DrawnPlace> TailToward;
  // A satellite's range and light at the instant; none for the rest.
  std::optional<SatelliteSighting> Satellite;
};

// The object of a list called `name`, or null.
const SolarSystemObject* FindBody(std::span<const SolarSystemObject> objects,
                                  std::string_view name);

}  // namespace kestrava
