#pragma once

#include "astro/clock_zone.h"
#include "common/sky_snapshot.h"
#include "common/title_block.h"

namespace kestrava {

class ChartView;

// What a printed or exported horizon view says of itself: the instant of its
// sky, once, on the user's clock with its zone, and its place with its name.
TitleBlock SkyTitleBlock(const SkySnapshot& sky, const ClockZone& clock);

// The same for a chart, of the sky its last redraw drew: its centre and
// field, the instant and place, north and east, a scale bar, the magnitudes
// of its dots and, when drawn, the camera frame and the eyepiece's field as
// the chart draws them.
TitleBlock ChartTitleBlock(const ChartView& chart, const ClockZone& clock);

}  // namespace kestrava
