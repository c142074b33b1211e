#pragma once

namespace kestrava {

// How the chart maps the sky: the classic grid of right ascension against
// declination at one scale, or the true (gnomonic) view about the centre that
// a camera on a telescope records.
enum class ChartProjection { Classic, True };

}  // namespace kestrava
