#pragma once

#include <string_view>

namespace kestrava {

// Every per-body array uses slots 1..10: the planets in order from the Sun,
// with slot 3 (the Earth's orbit) standing for the Sun, and the Moon in 10.
enum BodySlot : int {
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

inline constexpr int kFirstBody = 1;
inline constexpr int kLastPlanet = 9;
inline constexpr int kBodyCount = 10;

// Display name of a slot ("Mercury" .. "Moon"); empty outside 1..10.
std::string_view BodyName(int slot);

}  // namespace kestrava
