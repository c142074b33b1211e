/*
 * Lists and computes solar-system objects by walking one constant table of sources and using those
 * whose method matches the request. Listing and filling go through the table in the same order, so
 * an object's place in the list is its place in the filled vector. A single object is looked up by
 * name in the sources' lists before anything is computed.
 */
#include "astro/body_sources.h"

#include <algorithm>

#include "astro/earth_satellites/satellite_source.h"
#include "astro/major_bodies/classic_source.h"
#include "astro/major_bodies/ephemeris_source.h"
#include "astro/minor_bodies/imported_source.h"
#include "astro/planet_moons/planet_moon_source.h"

namespace kestrava {

namespace {

// Every source of solar-system objects, in the order their objects are
// listed: a new kind of object is one more line here, after the others.
constexpr BodySource kSources[] = {
    kClassicMajorBodies,
    kEphemerisMajorBodies,
    kPlanetMoons,
    kImportedMinorBodies,
    kImportedSatellites,
};

}  // namespace

std::vector<BodyIdentity> ListedBodies(SkyMethod method, const ImportedBodies* imported) {
  std::vector<BodyIdentity> listed;
  for (const BodySource& source : kSources) {
    if (source.Method != method) continue;
    const std::span<const BodyIdentity> objects = source.Objects(imported);
    listed.insert(listed.end(), objects.begin(), objects.end());
  }
  return listed;
}

void FillSolarSystem(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  objects.clear();
  // Counted first so that the vector grows at most once while the sources append.
  size_t count = 0;
  for (const BodySource& source : kSources) {
    if (source.Method == input.Method) count += source.Objects(input.Imported).size();
  }
  objects.reserve(count);
  for (const BodySource& source : kSources) {
    if (source.Method == input.Method) source.Append(input, objects);
  }
}

std::optional<SolarSystemObject> ComputeSolarSystemObject(const BodySourceInput& input,
                                                          std::string_view name) {
  for (const BodySource& source : kSources) {
    if (source.Method != input.Method) continue;
    const std::span<const BodyIdentity> objects = source.Objects(input.Imported);
    // A source that does not list the name is passed over without computing its objects.
    if (std::none_of(objects.begin(), objects.end(),
                     [name](const BodyIdentity& o) { return o.Name == name; }))
      continue;
    // This answer is final, even when it is empty; later sources are not asked. After a miss in
    // Append's objects below, the search goes on.
    if (source.One) return source.One(input, name);
    std::vector<SolarSystemObject> all;
    source.Append(input, all);
    if (const SolarSystemObject* found = FindBody(all, name)) return *found;
  }
  return std::nullopt;
}

}  // namespace kestrava
