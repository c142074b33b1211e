#pragma once

#include "common/shared_values.h"
#include "common/sky_snapshot.h"
#include "common/title_block.h"

namespace kestrava {

class ChartView;

// What a printed or exported horizon view says of itself: the sky of its
// instant on the clock and in UTC, and its place.
TitleBlock SkyTitleBlock(const SkySnapshot& sky);

// The same for a chart: its centre and field, the instant and place of its
// bodies, north and east, a scale bar, the magnitudes of its dots and the
// camera frame's size when the frame is drawn.
TitleBlock ChartTitleBlock(const ChartView& chart, const SharedValues& shared);

}  // namespace kestrava
