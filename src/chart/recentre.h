#pragma once

#include <string>

#include "chart/centre_boxes.h"

namespace kestrava {

// Moves the centre to the pressed point (drawing units) of a chart drawn at
// `chartScale` units per degree and writes it into the boxes: the right
// ascension in the fixed positions the box is read by (" 5  7.3"), kept in
// 0..360 degrees and quantised to a tenth of a minute, the declination with
// all its digits, held at the poles. The next redraw reads both back.
void RecentreOn(double x, double y, float chartScale, CentreValues& centre, std::string& text1,
                std::string& text2);

// Moves the centre to a place on the sky (degrees) and writes the boxes as
// RecentreOn does.
void RecentreAt(double raDeg, double decDeg, CentreValues& centre, std::string& text1,
                std::string& text2);

}  // namespace kestrava
