#pragma once

#include "astro/ephemeris.h"
#include "catalog/observing_state.h"
#include "common/imported_orbit.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The sky a chart draws for the state's instant, place and method (the
// classic method without an ephemeris): its stars, marks, mount and readout
// of that instant; under the classic method its bodies of the main view's
// last redraw that showed them, as the classic chart has always drawn them.
// The true method adds the imported orbits given (null for none).
SkySnapshot ChartSkyOf(const ObservingState& state, const Ephemeris* ephemeris,
                       const ImportedBodies* imported);

}  // namespace kestrava
