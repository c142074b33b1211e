#include "common/imported_orbit.h"

namespace kestrava {

std::shared_ptr<const ImportedBodies> MakeImportedBodies(std::vector<ImportedOrbit> elements) {
  auto bodies = std::make_shared<ImportedBodies>();
  bodies->Elements = std::move(elements);
  bodies->Identities.reserve(bodies->Elements.size());
  for (const ImportedOrbit& e : bodies->Elements) {
    bodies->Identities.push_back({e.Name, e.Kind, e.Designation});
  }
  return bodies;
}

}  // namespace kestrava
