#pragma once

#include "astro/ephemeris.h"
#include "catalog/observing_state.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The sky a chart draws for the state's instant, place and method (the
// classic method without an ephemeris): its stars, marks, mount and readout
// of that instant; under the classic method its bodies of the main view's
// last redraw that showed them, as the classic chart has always drawn them.
SkySnapshot ChartSkyOf(const ObservingState& state, const Ephemeris* ephemeris);

}  // namespace kestrava
