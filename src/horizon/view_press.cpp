#include "horizon/view_press.h"

#include <cmath>

#include "common/angles.h"
#include "common/busy_pointer.h"
#include "horizon/main_view.h"

namespace kestrava {

namespace {

// The zoomed view shows the horizon 2.25 times larger, zenith at the top edge.
constexpr double kZoomedCentreX = 600;
constexpr double kZoomedCentreY = 0;
constexpr double kZoomedRadius = 900;
// Below this the latitude counts as the equator, where the hour angle's usual
// form would divide by sin(latitude).
constexpr double kEquatorSine = 1e-12;

double ToRad(double degrees) {
  return degrees * kClassicPi / 180;
}

// The pressed direction, seen from the zenith, comes to the bottom of the view.
void TurnByPress(ViewState& view, double direction) {
  view.ClickDirection = direction + view.ViewRotation;
  if (view.ClickDirection < 0) view.ClickDirection += 360;
  view.ViewRotation = static_cast<int>(std::floor(view.ClickDirection + 0.5));
  if (view.ViewRotation >= 360) view.ViewRotation -= 360;
}

}  // namespace

void FaceAzimuth(ViewState& view, double azimuthFromNorthDeg) {
  view.ZoomMode = 1;
  view.ViewRadius = kZoomedRadius;
  view.ViewCentreX = kZoomedCentreX;
  view.ViewCentreY = kZoomedCentreY;
  // The view's azimuths count from south through west.
  view.ClickDirection = std::fmod(azimuthFromNorthDeg + 180, 360);
  view.ViewRotation = static_cast<int>(std::floor(view.ClickDirection + 0.5)) % 360;
}

void ApplyPressToView(ViewState& view, double x, double y) {
  if (view.ZoomMode == 0) {
    // Seen from the whole-sky centre, before the zenith moves to the top edge.
    TurnByPress(view, DirectionOnView(x, y, view.ViewCentreX, view.ViewCentreY));
    view.ZoomMode = 1;
    view.ViewRadius = kZoomedRadius;
    view.ViewCentreX = kZoomedCentreX;
    view.ViewCentreY = kZoomedCentreY;
    return;
  }
  if (std::hypot(x - view.ViewCentreX, y - view.ViewCentreY) > view.ViewRadius) {
    const ViewState wholeSky;
    view.ZoomMode = wholeSky.ZoomMode;
    view.ViewRotation = wholeSky.ViewRotation;
    view.ViewRadius = wholeSky.ViewRadius;
    view.ViewCentreX = wholeSky.ViewCentreX;
    view.ViewCentreY = wholeSky.ViewCentreY;
    return;
  }
  TurnByPress(view, DirectionOnView(x, y, view.ViewCentreX, view.ViewCentreY));
}

ChartCentre ChartCentreAt(const ViewState& view, double clickX, double clickY, double latitudeDeg,
                          double siderealDeg) {
  // The pole above the horizon stands as high as the observer's latitude: the
  // north pole at azimuth 180 (north), south of the equator the south pole at
  // azimuth 0 (south). The distance from the other one's image below the
  // horizon would overshoot past the pole.
  const bool south = latitudeDeg < 0;
  const ViewPoint pole = ProjectToView(view, std::fabs(latitudeDeg), south ? 0 : 180);
  const double poleDistance = std::hypot(clickX - pole.X, clickY - pole.Y);
  ChartCentre centre;
  const double fromPole = 90 - poleDistance / view.ViewRadius * 90;
  centre.Dec = south ? -fromPole : fromPole;

  const double zenithDistance = std::hypot(clickX - view.ViewCentreX, clickY - view.ViewCentreY);
  const double h = ToRad((view.ViewRadius - zenithDistance) / view.ViewRadius * 90);
  const double a = ToRad(DirectionOnView(clickX, clickY, view.ViewCentreX, view.ViewCentreY) +
                         view.ViewRotation);
  const double dec = ToRad(centre.Dec), lat = ToRad(latitudeDeg);

  // cos(dec) sin H and cos(dec) cos H; the common factor cos(dec) is left out
  // and only its sign kept, so the pole itself gives a finite hour angle.
  const double sinPart = std::cos(h) * std::sin(a);
  const double sinLat = std::sin(lat);
  const double cosPart = std::fabs(sinLat) < kEquatorSine
                             ? std::sin(h) * std::cos(lat) + std::cos(h) * std::cos(a) * sinLat
                             : (std::cos(h) * std::cos(a) + std::sin(dec) * std::cos(lat)) / sinLat;
  const double sign = std::cos(dec) < 0 ? -1 : 1;
  double hourAngle = std::atan2(sign * sinPart, sign * cosPart) * 180 / kClassicPi;
  if (hourAngle < 0) hourAngle += 360;

  centre.Ra = siderealDeg - hourAngle;
  if (centre.Ra < 0) centre.Ra += 360;
  return centre;
}

void MainView::Press(int button, int modifiers, double x, double y, Surface& surface) {
  ClickX = x;
  ClickY = y;
  if (View.ZoomMode != 0 && button == kRightButton) OpenChartAtPoint();
  if (View.ZoomMode != 0 && modifiers != 0) {
    OpenChartAtPoint();
    return;
  }
  BusyScope busy(busy_);
  ApplyPressToView(View, x, y);
  RedrawSky(surface);
}

void MainView::OpenChartAtPoint() {
  const ChartCentre centre =
      ChartCentreAt(View, ClickX, ClickY, state_.Place.Latitude, Sky.SiderealDeg);
  HandOnMarkFile();
  if (OnOpenChart) OnOpenChart(DrawnPlace{centre.Ra, centre.Dec});
}

}  // namespace kestrava
