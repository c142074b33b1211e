/*
 * Looks up a slot's display name in a constant table whose empty entry 0 lets slot numbers index
 * it directly.
 */
#include "common/body_slots.h"

#include <array>

namespace kestrava {

std::string_view BodyName(int slot) {
  static constexpr std::array<std::string_view, kBodyCount + 1> kNames{
      "", "Mercury", "Venus", "Sun", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};
  return slot >= kFirstBody && slot <= kBodyCount ? kNames[slot] : std::string_view{};
}

}  // namespace kestrava
