#pragma once

#include "common/press_codes.h"
#include "horizon/view_projection.h"

namespace kestrava {

// What a press at (x, y) does to the view before the redraw. In the whole-sky
// view it zooms in: zenith at the top edge (600, 0), radius 900, turned so
// that the pressed direction seen from (600, 500) is the new bottom. In the
// zoomed view a press outside the disc returns to the whole sky (not turned);
// one inside it turns the view by the pressed direction from the zenith.
void ApplyPressToView(ViewState& view, double x, double y);

// The zoomed horizon view facing an azimuth (degrees from north through
// east): that direction at the bottom, as a press on it would turn it.
void FaceAzimuth(ViewState& view, double azimuthFromNorthDeg);

// The sky position under a press, for the chart's centre.
struct ChartCentre {
  double Ra = 0;   // degrees, 0..360
  double Dec = 0;  // degrees
};

// Estimates the position under the surface point (clickX, clickY): the
// declination from the distance to the image of the celestial pole above the
// horizon, north or south (taken as the polar distance), the hour angle from the altitude and
// azimuth that the point stands for. Takes the observer's latitude in degrees and the local
// sidereal time of the last redraw in degrees. At the equator, where the hour angle's usual form
// divides by sin(latitude), and at a declination of
// +-90 degrees, the result stays finite.
ChartCentre ChartCentreAt(const ViewState& view, double clickX, double clickY, double latitudeDeg,
                          double siderealDeg);

}  // namespace kestrava
