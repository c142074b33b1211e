/*
 * Turns a sensor's pixel counts and pixel sizes, with a focal length picked from three sources,
 * into the angles of sky it covers.
 */
#include "devices/camera_frame.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

// A 23.5 mm side at 500 mm gives 2 * atan(0.0235), about 2.69 degrees.
double AngleAcrossDeg(double sideMm, double focalLengthMm) {
  return 2 * RadiansToDegrees(std::atan(sideMm / (2 * focalLengthMm)));
}

}  // namespace

std::optional<double> ChooseFocalLength(double cameraMm, double mountMm, double settingsMm) {
  for (const double candidate : {cameraMm, mountMm, settingsMm}) {
    // Zero, negative and NaN values all fail this test, so the next source is tried.
    if (candidate > 0) return candidate;
  }
  return std::nullopt;
}

std::optional<CameraFrame> FrameOfSensor(const CameraSensor& sensor, double focalLengthMm) {
  // The negated comparison also turns away a NaN focal length.
  if (sensor.WidthPixels <= 0 || sensor.HeightPixels <= 0 || sensor.PixelWidthMicrons <= 0 ||
      sensor.PixelHeightMicrons <= 0 || !(focalLengthMm > 0)) {
    return std::nullopt;
  }
  constexpr double kMillimetresPerMicron = 1e-3;
  return CameraFrame{
      AngleAcrossDeg(sensor.WidthPixels * sensor.PixelWidthMicrons * kMillimetresPerMicron,
                     focalLengthMm),
      AngleAcrossDeg(sensor.HeightPixels * sensor.PixelHeightMicrons * kMillimetresPerMicron,
                     focalLengthMm)};
}

}  // namespace kestrava
