/*
 * Works out what a camera or an eyepiece takes in from lengths in mm, and lays a frame of a given
 * size on the sky. The fields and the magnification go through EffectiveFocalLength, so a reducer
 * or Barlow changes them alike. Lengths used as divisors are not tested here and must be above
 * zero.
 */
#include "chart/optics.h"

#include <cmath>

#include "common/angles.h"
#include "layers/sky_outline.h"

namespace kestrava {

namespace {

constexpr double kArcsecPerDegree = 3600;
constexpr double kMmPerUm = 1e-3;

}  // namespace

double EffectiveFocalLength(const Telescope& telescope) {
  return telescope.FocalLengthMm * telescope.FocalFactor;
}

double FocalRatio(const Telescope& telescope) {
  return EffectiveFocalLength(telescope) / telescope.ApertureMm;
}

Camera CameraFromPixels(int pixelsWide, int pixelsHigh, double pixelSizeUm) {
  // 4000 pixels of 3.76 um make a side of 15.04 mm.
  return {pixelsWide * pixelSizeUm * kMmPerUm, pixelsHigh * pixelSizeUm * kMmPerUm, pixelSizeUm};
}

double AngleOnSky(double sizeMm, double focalLengthMm) {
  // 36 mm behind a focal length of 1000 mm spans 2 atan(0.018), about 2.06 degrees.
  return 2 * RadiansToDegrees(std::atan(sizeMm / (2 * focalLengthMm)));
}

CameraField FieldOf(const Telescope& telescope, const Camera& camera) {
  const double focal = EffectiveFocalLength(telescope);
  CameraField field{AngleOnSky(camera.SensorWidthMm, focal),
                    AngleOnSky(camera.SensorHeightMm, focal), std::nullopt};
  if (camera.PixelSizeUm > 0) {
    // This is the angle of a pixel on the optical axis: 3.76 um at 1000 mm gives about 0.78
    // arcseconds.
    field.ArcsecPerPixel = AngleOnSky(camera.PixelSizeUm * kMmPerUm, focal) * kArcsecPerDegree;
  }
  return field;
}

double Magnification(const Telescope& telescope, const Eyepiece& eyepiece) {
  return EffectiveFocalLength(telescope) / eyepiece.FocalLengthMm;
}

double TrueField(const Telescope& telescope, const Eyepiece& eyepiece) {
  if (eyepiece.FieldStopMm > 0) {
    return AngleOnSky(eyepiece.FieldStopMm, EffectiveFocalLength(telescope));
  }
  // A 25 mm eyepiece on 1000 mm magnifies 40 times, so an apparent field of 50 degrees shows 1.25
  // degrees of sky.
  return eyepiece.ApparentFieldDeg / Magnification(telescope, eyepiece);
}

std::array<SkyPosition, 4> FrameCorners(const SkyPosition& centre, double widthDeg,
                                        double heightDeg, double positionAngleDeg) {
  // Half-sides on the tangent plane: a sensor's half-width over the focal length.
  const double halfWidth = std::tan(DegreesToRadians(widthDeg / 2));
  const double halfHeight = std::tan(DegreesToRadians(heightDeg / 2));
  // The frame's up axis points at the position angle; its left axis is east of it.
  const TurnedPlane plane(centre, positionAngleDeg);
  auto corner = [&](double leftward, double upward) {
    return plane.ToSky(upward * halfHeight, leftward * halfWidth);
  };
  // The corners go round the frame, so neighbours in the array share a side.
  return {corner(1, 1), corner(-1, 1), corner(-1, -1), corner(1, -1)};
}

}  // namespace kestrava
