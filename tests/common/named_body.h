#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/sky_snapshot.h"

namespace kestrava {

// The object of a snapshot's list called `name`; a test without it fails
// there, with the name.
inline SolarSystemObject& NamedBody(SkySnapshot& sky, std::string_view name) {
  for (SolarSystemObject& body : sky.Bodies) {
    if (body.Name == name) return body;
  }
  throw std::runtime_error("no body called " + std::string(name));
}

inline const SolarSystemObject& NamedBody(const SkySnapshot& sky, std::string_view name) {
  return NamedBody(const_cast<SkySnapshot&>(sky), name);
}

// An entry of a list drawn at (ra, dec), degrees.
inline SolarSystemObject BodyAt(std::string_view name, BodyKind kind, double ra, double dec) {
  SolarSystemObject body;
  body.Name = name;
  body.Kind = kind;
  body.Drawn = {ra, dec};
  return body;
}

}  // namespace kestrava
