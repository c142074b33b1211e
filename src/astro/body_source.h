#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "astro/apparent_frame.h"
#include "astro/ephemeris.h"
#include "common/imported_orbit.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// What the sources compute their objects for: one instant and observer, by
// one method.
struct BodySourceInput {
  SkyMethod Method = SkyMethod::Classic;
  double Mjd = 0;  // UT
  Observer Where;
  // The true method's frame of the instant and the ephemeris covering it;
  // both null for the classic method.
  const ApparentFrame* Frame = nullptr;
  const class Ephemeris* Ephemeris = nullptr;
  // The orbits the user imported (elements/element_store.h); null for none.
  const ImportedBodies* Imported = nullptr;
};

// One source of solar-system objects for one method: the classic planets and
// Moon, the ephemeris's Sun, Moon and planets, the imported comets and
// asteroids. It names its objects without computing them, and appends them
// in that order for an instant. A source of fixed objects ignores `imported`;
// one of imported orbits names those it takes from it. Sources are
// registered in astro/body_sources.cpp.
struct BodySource {
  SkyMethod Method = SkyMethod::Classic;
  std::span<const BodyIdentity> (*Objects)(const ImportedBodies* imported) = nullptr;
  void (*Append)(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) = nullptr;
  // The object called `name` computed alone, the same as Append gives it, for
  // a sampler following one object over many instants; nothing when the
  // source does not give it. May be null: the object is then taken from
  // Append's.
  std::optional<SolarSystemObject> (*One)(const BodySourceInput& input,
                                          std::string_view name) = nullptr;
};

}  // namespace kestrava
