#include "common/imported_orbit.h"

#include "common/instant_text.h"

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

std::string EpochDateText(double ttJd) {
  return UtcInstantText({ttJd - 2400000.5, 0}).substr(0, 10);
}

}  // namespace kestrava
