#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/name_files.h"
#include "common/messages.h"

namespace kestrava {

// Everything that can be found by name: the Sun, Moon and planets (by body
// slot), the constellations, the named stars and the deep-sky objects.
struct SkyCatalogue {
  std::vector<ConstellationName> Constellations;
  std::vector<NamedStar> Stars;
  std::vector<DeepSkyObject> DeepSky;
};

enum class ObjectKind : uint8_t { Body, Constellation, Star, DeepSky };

// One object of a SkyCatalogue: a body slot (1..10) or an index into the
// list of its kind.
struct ObjectRef {
  ObjectKind Kind = ObjectKind::Body;
  uint32_t Index = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

// Reads the three name files from folder; faults go to messages and leave
// the list concerned empty or cut short.
SkyCatalogue LoadSkyCatalogue(const std::filesystem::path& folder, MessageSink& messages);

// The name an object is shown by: a proper or common name when it has one
// ("Vega", "Andromeda Galaxy"), else its first designation ("α Lyr", "M 31").
std::string ObjectName(const SkyCatalogue& sky, ObjectRef object);

// Every designation of an object, the best known first: "α Lyr", "3 Lyr",
// "HIP 91262", "HD 172167"; "M 31", "NGC 224"; "Lyr" for a constellation.
std::vector<std::string> ObjectDesignations(const SkyCatalogue& sky, ObjectRef object);

// The constellation of an abbreviation ("Lyr"), or null when the catalogue
// has none of that name.
const ConstellationName* FindConstellation(const SkyCatalogue& sky, std::string_view abbreviation);

}  // namespace kestrava
