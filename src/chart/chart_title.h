#pragma once

#include <string>

namespace kestrava {

// The chart window's title for a centre and field, e.g.
// "Kestrava – Chart 05h35m −05°24′ (12.2 × 9.6°)": the centre's right
// ascension to the minute and declination to the arc minute, rounded, and
// the field's width and height in degrees to a tenth.
std::string ChartWindowTitle(double raDeg, double decDeg, double widthDeg, double heightDeg);

}  // namespace kestrava
