#pragma once

#include <array>
#include <optional>

#include "astro/tangent_plane.h"

namespace kestrava {

// A telescope as the camera or the eyepiece sees it.
struct Telescope {
  double FocalLengthMm = 0;
  double ApertureMm = 0;
  double FocalFactor = 1;  // a reducer below 1, a Barlow above 1, 1 for neither
};

// A camera's sensor; PixelSizeUm is 0 when only the sensor's size is known.
struct Camera {
  double SensorWidthMm = 0;
  double SensorHeightMm = 0;
  double PixelSizeUm = 0;
};

// An eyepiece, or a finder's reticle: by its field stop when known (mm, 0 when
// not), else by its apparent field.
struct Eyepiece {
  double FocalLengthMm = 0;
  double ApparentFieldDeg = 0;
  double FieldStopMm = 0;
};

// What a camera on a telescope records, in degrees on the sky.
struct CameraField {
  double WidthDeg = 0;
  double HeightDeg = 0;
  std::optional<double> ArcsecPerPixel;  // when the pixel size is known
};

// The focal length after the reducer or Barlow, mm.
double EffectiveFocalLength(const Telescope& telescope);

// The focal ratio, the effective focal length over the aperture.
double FocalRatio(const Telescope& telescope);

// The camera of a sensor `pixelsWide` by `pixelsHigh` pixels of `pixelSizeUm`.
Camera CameraFromPixels(int pixelsWide, int pixelsHigh, double pixelSizeUm);

// The angle in degrees that a length in the focal plane spans on the sky:
// 2 atan(size / 2f).
double AngleOnSky(double sizeMm, double focalLengthMm);

// The camera's frame on the sky through the telescope, and the sky on one pixel.
CameraField FieldOf(const Telescope& telescope, const Camera& camera);

// The eyepiece's magnification on the telescope.
double Magnification(const Telescope& telescope, const Eyepiece& eyepiece);

// The diameter in degrees of the sky seen through the eyepiece: the field
// stop's angle at the telescope's focus when known, else the apparent field
// over the magnification.
double TrueField(const Telescope& telescope, const Eyepiece& eyepiece);

// The four corners on the sky of a frame `widthDeg` by `heightDeg` centred on
// `centre` with its top side turned `positionAngleDeg` east of north. The
// sides are great circles, as a sensor's edges are, so they are straight
// lines on the true chart. In the order top left, top right, bottom right,
// bottom left as the chart shows them at position angle 0 (north-east,
// north-west, south-west, south-east).
std::array<SkyPosition, 4> FrameCorners(const SkyPosition& centre, double widthDeg,
                                        double heightDeg, double positionAngleDeg);

}  // namespace kestrava
