/*
 * Looks up, applies, stores and drops named optics sets within one OpticsChoice, keeping Kit and
 * SetName in step.
 */
#include "catalog/optics_sets.h"

#include <algorithm>
#include <string>

namespace kestrava {

// The pointer leads into optics.Sets, so adding or removing a set can leave it dangling.
const NamedOptics* FindOpticsSet(const OpticsChoice& optics, std::string_view name) {
  for (const NamedOptics& set : optics.Sets) {
    if (set.Name == name) return &set;
  }
  return nullptr;
}

bool ChooseOpticsSet(OpticsChoice& optics, std::string_view name) {
  const NamedOptics* set = FindOpticsSet(optics, name);
  if (set == nullptr) return false;
  optics.Kit = set->Optics;
  optics.SetName = set->Name;
  return true;
}

void SaveOpticsSetAs(OpticsChoice& optics, std::string_view name) {
  const auto same = std::find_if(optics.Sets.begin(), optics.Sets.end(),
                                 [name](const NamedOptics& set) { return set.Name == name; });
  if (same != optics.Sets.end()) {
    // Overwriting in place keeps the set's position in the list.
    same->Optics = optics.Kit;
  } else {
    optics.Sets.push_back({std::string(name), optics.Kit});
  }
  optics.SetName = name;
}

void RemoveOpticsSet(OpticsChoice& optics) {
  std::erase_if(optics.Sets,
                [&optics](const NamedOptics& set) { return set.Name == optics.SetName; });
  // Cleared only after the erase, which compares each set with this name.
  optics.SetName.clear();
}

}  // namespace kestrava
