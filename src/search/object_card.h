#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search/sky_catalogue.h"

namespace kestrava {

// What an object's card shows that does not change with the instant and the
// place. The place of the moment, rise and set are added by their callers.
struct ObjectCard {
  std::string Name;
  std::vector<std::string> Designations;  // besides the name, best known first
  std::string Type;                       // "star", "spiral galaxy", "planet" ...
  std::string Constellation;              // full name, empty when not known
  std::optional<double> Magnitude;
  std::optional<double> MajorArcmin;  // apparent size, arc minutes
  std::optional<double> MinorArcmin;
  // The J2000 place; none for the Sun, the Moon and the planets, which move.
  std::optional<double> RaJ2000Deg;
  std::optional<double> DecJ2000Deg;
};

ObjectCard MakeObjectCard(const SkyCatalogue& sky, ObjectRef object);

// "189.1′ × 61.7′", "14′", or empty when the size is not known.
std::string SizeText(const ObjectCard& card);

}  // namespace kestrava
