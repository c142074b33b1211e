#pragma once

#include <array>
#include <span>

#include "common/imported_orbit.h"
#include "common/solar_system_object.h"

namespace kestrava {

// The Sun, the Moon and the planets as the classic planet theory and the
// ephemeris number them: the planets in order from the Sun, with 3 (the
// Earth's orbit) standing for the Sun, and the Moon in 10. Only the theories
// and the sources of src/astro use these numbers; the rest of the program sees
// the bodies as entries of a snapshot's list, in this order.
enum BodyNumber : int {
  kMercury = 1,
  kVenus = 2,
  kSun = 3,
  kMars = 4,
  kJupiter = 5,
  kSaturn = 6,
  kUranus = 7,
  kNeptune = 8,
  kPluto = 9,
  kMoon = 10,
};

inline constexpr int kFirstBodyNumber = 1;
inline constexpr int kLastPlanet = 9;
inline constexpr int kLastBodyNumber = 10;

// Name and kind of each number (index 0 unused).
inline constexpr std::array<BodyIdentity, kLastBodyNumber + 1> kNumberedBodies{{
    {},
    {"Mercury", BodyKind::Planet},
    {"Venus", BodyKind::Planet},
    {kSunName, BodyKind::Sun},
    {"Mars", BodyKind::Planet},
    {"Jupiter", BodyKind::Planet},
    {"Saturn", BodyKind::Planet},
    {"Uranus", BodyKind::Planet},
    {"Neptune", BodyKind::Planet},
    {"Pluto", BodyKind::DwarfPlanet},
    {kMoonName, BodyKind::Moon},
}};

// The numbered bodies 1..10, in the order of their numbers.
inline std::span<const BodyIdentity> NumberedBodies() {
  return std::span(kNumberedBodies).subspan(kFirstBodyNumber);
}

// The same as a source of fixed objects gives them, whatever was imported.
inline std::span<const BodyIdentity> NumberedBodiesOfSource(const ImportedBodies*) {
  return NumberedBodies();
}

// Gives an entry of the list the name and kind of a number.
inline void SetIdentity(SolarSystemObject& object, int number) {
  static_cast<BodyIdentity&>(object) = kNumberedBodies[number];
}

}  // namespace kestrava
