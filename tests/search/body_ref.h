#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "search/sky_catalogue.h"

namespace kestrava {

// The catalogue's solar-system object called `name`; a test without it fails
// there, with the name.
inline ObjectRef BodyRef(const SkyCatalogue& sky, std::string_view name) {
  for (uint32_t i = 0; i < sky.Bodies.size(); ++i) {
    if (sky.Bodies[i].Name == name) return {ObjectKind::Body, i};
  }
  throw std::runtime_error("no body called " + std::string(name));
}

}  // namespace kestrava
