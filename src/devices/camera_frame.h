#pragma once

#include <optional>

namespace kestrava {

// The imaging sensor as a camera reports it (INDI's CCD_INFO).
struct CameraSensor {
  int WidthPixels = 0;
  int HeightPixels = 0;
  double PixelWidthMicrons = 0;
  double PixelHeightMicrons = 0;
};

// The sky a sensor covers, in degrees along its width and its height.
struct CameraFrame {
  double WidthDeg = 0;
  double HeightDeg = 0;
};

// The focal length that sets the frame, in millimetres: the camera's own
// (SCOPE_INFO) when above 0, else the mount's (TELESCOPE_INFO), else the
// optics of the settings; nothing when none is above 0.
std::optional<double> ChooseFocalLength(double cameraMm, double mountMm, double settingsMm);

// 2 * atan(side / 2f) along each side of the sensor; nothing when the sensor
// or the focal length is empty.
std::optional<CameraFrame> FrameOfSensor(const CameraSensor& sensor, double focalLengthMm);

}  // namespace kestrava
