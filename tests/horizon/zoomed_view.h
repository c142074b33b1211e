#pragma once

#include "horizon/view_projection.h"

namespace kestrava {

// The zoomed view turned by rotation degrees, the pressed direction with it.
inline ViewState Zoomed(int rotation) {
  ViewState view;
  view.ZoomMode = 1;
  view.ViewCentreX = 600;
  view.ViewCentreY = 0;
  view.ViewRadius = 900;
  view.ViewRotation = rotation;
  view.ClickDirection = rotation;
  return view;
}

}  // namespace kestrava
