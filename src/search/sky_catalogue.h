#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "catalog/name_files.h"
#include "common/imported_orbit.h"
#include "common/messages.h"
#include "common/solar_system_object.h"

namespace kestrava {

// Everything that can be found by name: the solar-system objects, the
// constellations, the named stars and the deep-sky objects.
struct SkyCatalogue {
  // The names and kinds of the solar-system objects, in the order of a true
  // snapshot's list (astro/body_sources.h).
  std::vector<BodyIdentity> Bodies;
  // The imported comets and asteroids, whose names Bodies views and which
  // every snapshot of this catalogue's objects is computed with.
  std::shared_ptr<const ImportedBodies> Imported;
  std::vector<ConstellationName> Constellations;
  std::vector<NamedStar> Stars;
  std::vector<DeepSkyObject> DeepSky;
};

enum class ObjectKind : uint8_t { Body, Constellation, Star, DeepSky };

// One object of a SkyCatalogue: an index into the list of its kind.
struct ObjectRef {
  ObjectKind Kind = ObjectKind::Body;
  uint32_t Index = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

// A catalogue of the solar-system objects alone, those of the true method's
// sources with the imported orbits given: what a catalogue holds before its
// name files are read.
SkyCatalogue CatalogueOfBodies(std::shared_ptr<const ImportedBodies> imported = nullptr);

// CatalogueOfBodies with the orbits imported into folder (elements/
// element_store.h) and the three name files of folder; faults go to
// messages and leave the list concerned empty or cut short.
SkyCatalogue LoadSkyCatalogue(const std::filesystem::path& folder, MessageSink& messages);

// The constellation of an abbreviation ("Lyr"), or null when the catalogue
// has none of that name.
const ConstellationName* FindConstellation(const SkyCatalogue& sky, std::string_view abbreviation);

}  // namespace kestrava
