#pragma once

#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// The main view's drawing surface: 1200 by 1000 units, a vertical unit being
// 5.505/5.6875 of a horizontal one on the screen.
inline constexpr SurfaceSize kSkySurfaceSize{1200, 1000};

// How the sky disc lies on the surface. The defaults are the whole-sky view
// that the window starts in.
struct ViewState {
  int ZoomMode = 0;          // 0 whole sky, 1 zoomed horizon
  double ViewCentreX = 600;  // the zenith, surface units
  double ViewCentreY = 500;
  double ViewRadius = 400;    // zenith to horizon, surface units
  int ViewRotation = 0;       // azimuth straight below the zenith, degrees 0..359
  double ClickDirection = 0;  // degrees, of the last press on the view
};

// Where a direction of the observer's sky lies on the surface: an azimuthal
// equidistant map with the zenith at the view centre and the horizon at
// ViewRadius. Takes the altitude in degrees (not tested: callers draw only
// above 0) and the azimuth in degrees from south through west. With
// ViewRotation 0 south is at the bottom and east on the left.
ViewPoint ProjectToView(const ViewState& view, double altitude, double azimuth);

// Direction of the point (x, y) seen from (fromX, fromY), degrees in
// (-180, 180], measured from straight down towards the right: below 0, to the
// right 90, above 180, to the left -90. The same point gives 0.
double DirectionOnView(double x, double y, double fromX, double fromY);

}  // namespace kestrava
