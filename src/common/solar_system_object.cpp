/*
 * Searches a list front to back for an exact Name; the pointer returned points into the caller's
 * list.
 */
#include "common/solar_system_object.h"

namespace kestrava {

const SolarSystemObject* FindBody(std::span<const SolarSystemObject> objects,
                                  std::string_view name) {
  for (const SolarSystemObject& object : objects) {
    if (object.Name == name) return &object;
  }
  return nullptr;
}

}  // namespace kestrava
