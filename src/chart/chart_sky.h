#pragma once

#include <optional>

#include "astro/ephemeris.h"
#include "astro/moon_age.h"
#include "catalog/observing_state.h"
#include "common/imported_orbit.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// What a chart keeps from one sky to the next: the true Moon's age, and its
// last sky with what that was computed from. A pan, zoom or recentre keeps
// the instant, and the imported orbits' places cost most of a redraw.
class ChartSkyKeeper {
 public:
  MoonAgeKeeper MoonAge;

 private:
  friend SkySnapshot ChartSkyOf(const ObservingState&, const Ephemeris*, const ImportedBodies*,
                                ChartSkyKeeper&);
  struct Inputs {
    SkyMethod Method;
    Instant At, PlanetsShownAt;
    Observer Place;
    const Ephemeris* FromEphemeris;
    const ImportedBodies* Imported;  // never changed once made: the same pointer, the same orbits
  };
  std::optional<Inputs> inputs_;
  SkySnapshot sky_;
};

// The sky a chart draws for the state's instant, place and method (the
// classic method without an ephemeris): its stars, marks, mount and readout
// of that instant; under the classic method its bodies of the main view's
// last redraw that showed them, as the classic chart has always drawn them.
// The true method adds the imported orbits given (null for none); the true
// Moon's age and the last sky are given by `kept`, the chart's own from one
// redraw to the next, which gives that sky again while its inputs stay.
SkySnapshot ChartSkyOf(const ObservingState& state, const Ephemeris* ephemeris,
                       const ImportedBodies* imported, ChartSkyKeeper& kept);

}  // namespace kestrava
