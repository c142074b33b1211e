/*
 * Turns rough camera data into the scale range a solver searches, and fills a request from the
 * computer's settings.
 */
#include "solving/solve_request.h"

namespace kestrava {
namespace {

// Arcseconds in a radian: a micrometre of pixel at a metre of focal length.
constexpr double kArcsecPerRadian = 206264.806;
constexpr double kScaleMargin = 0.1;

}  // namespace

ScaleHint ScaleHintFromOptics(double focalMm, double pixelMicrometres) {
  // At 1000 mm and 5 micrometres the scale is about 1.031 arcseconds per pixel, so the range is
  // 0.928 to 1.134.
  const double scale = kArcsecPerRadian * pixelMicrometres / 1000 / focalMm;
  return {scale * (1 - kScaleMargin), scale * (1 + kScaleMargin)};
}

double PixelSizeFromSensor(double sensorWidthMm, int widthPixels) {
  return sensorWidthMm * 1000 / widthPixels;
}

SolveRequest SystemSolveRequest(const std::filesystem::path& picture, const char* pathVariable) {
  SolveRequest request;
  request.Picture = picture;
  std::error_code noTemp;
  request.ScratchParent = std::filesystem::temp_directory_path(noTemp);
  // The error code form does not throw, so a failed lookup falls back here.
  if (noTemp) request.ScratchParent = "/tmp";
  request.SearchPath = pathVariable != nullptr ? pathVariable : "/usr/bin:/bin";
  return request;
}

}  // namespace kestrava
