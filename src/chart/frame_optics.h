#pragma once

#include <optional>
#include <string>

#include "catalog/observing_state.h"
#include "chart/optics.h"

namespace kestrava {

// The optics the chart frames a shot with: the camera on the telescope, turned
// to a position angle, and an eyepiece or finder whose circle is drawn beside
// the camera's rectangle.
struct FrameOptics {
  Telescope Scope;
  Camera Sensor;
  Eyepiece Ocular;
  double PositionAngleDeg = 0;  // the frame's top side, degrees east of north
  bool ShowCamera = true;
  bool ShowEyepiece = false;
  // The frame typed in degrees, for when the sensor or the telescope is not known.
  double TypedWidthDeg = 0;
  double TypedHeightDeg = 0;
};

// The optics the user chose: the sensor from its size in mm, or else from its
// pixels and their size.
FrameOptics FrameOpticsOf(const OpticsChoice& choice);

// The camera's frame on the sky: from the sensor through the telescope when
// both are known, else the frame typed in degrees.
CameraField ChartCameraField(const FrameOptics& optics);

// The eyepiece's true field in degrees; nothing when the telescope or the
// eyepiece is not known well enough to give one.
std::optional<double> ChartEyepieceField(const FrameOptics& optics);

// "1.87 x 1.41deg 1.05"/px PA 30": the frame's size to 0.01 degree, its
// resolution when the pixels are known, and its turn when it has one; the
// same under every locale.
std::string FrameText(const CameraField& field, double positionAngleDeg);

}  // namespace kestrava
