/*
 * Turns the chosen optics into the field sizes the chart draws and the caption beside them.
 * FrameOpticsOf gathers the settings, and ChartCameraField and ChartEyepieceField then test for
 * values left at zero before they call the optics formulas, which divide by focal lengths.
 * FrameText puts a camera field into words, leaving out what is not known.
 */
#include "chart/frame_optics.h"

#include <array>
#include <charconv>

#include "common/number_text.h"

namespace kestrava {

FrameOptics FrameOpticsOf(const OpticsChoice& choice) {
  const OpticsSettings& conf = choice.Kit;
  FrameOptics optics;
  optics.Scope = {conf.TelescopeFocalMm, conf.TelescopeApertureMm,
                  conf.FocalFactor > 0 ? conf.FocalFactor : 1};
  // Both sides are needed in mm; with just one the sensor is worked out from its pixels.
  if (conf.SensorWidthMm > 0 && conf.SensorHeightMm > 0) {
    optics.Sensor = {conf.SensorWidthMm, conf.SensorHeightMm, conf.PixelSizeUm};
  } else {
    optics.Sensor = CameraFromPixels(static_cast<int>(conf.SensorPixelsWide),
                                     static_cast<int>(conf.SensorPixelsHigh), conf.PixelSizeUm);
  }
  optics.Ocular = {conf.EyepieceFocalMm, conf.EyepieceApparentFieldDeg, conf.EyepieceFieldStopMm};
  optics.PositionAngleDeg = conf.FrameRotationDeg;
  optics.ShowCamera = conf.ShowCameraRectangle;
  optics.ShowEyepiece = conf.ShowEyepieceCircle;
  optics.TypedWidthDeg = choice.FrameWidthDeg;
  optics.TypedHeightDeg = choice.FrameHeightDeg;
  return optics;
}

CameraField ChartCameraField(const FrameOptics& optics) {
  // The pixel size is not required: without it FieldOf still gives the frame and leaves the
  // resolution empty.
  const bool known = optics.Scope.FocalLengthMm > 0 && optics.Sensor.SensorWidthMm > 0 &&
                     optics.Sensor.SensorHeightMm > 0;
  if (known) return FieldOf(optics.Scope, optics.Sensor);
  return {optics.TypedWidthDeg, optics.TypedHeightDeg, std::nullopt};
}

std::optional<double> ChartEyepieceField(const FrameOptics& optics) {
  const Eyepiece& ocular = optics.Ocular;
  if (optics.Scope.FocalLengthMm <= 0) return std::nullopt;
  // A field stop is enough without the eyepiece's focal length, because TrueField takes the stop
  // first and needs the magnification only when there is none.
  const bool byStop = ocular.FieldStopMm > 0;
  const bool byApparentField = ocular.FocalLengthMm > 0 && ocular.ApparentFieldDeg > 0;
  if (!byStop && !byApparentField) return std::nullopt;
  return TrueField(optics.Scope, ocular);
}

namespace {

// A value to 0.01 with its zeros ("0.70"), the same under every locale.
std::string Hundredths(double value) {
  std::array<char, 32> text{};
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2);
  // A value too long for the buffer gives an empty text, as the buffer's contents are not
  // specified after an error.
  return std::string(text.data(), error == std::errc() ? end : text.data());
}

}  // namespace

std::string FrameText(const CameraField& field, double positionAngleDeg) {
  std::string text = Hundredths(field.WidthDeg) + " x " + Hundredths(field.HeightDeg) + "deg";
  if (field.ArcsecPerPixel) text += " " + Hundredths(*field.ArcsecPerPixel) + "\"/px";
  if (positionAngleDeg != 0) text += " PA " + PlainNumberText(positionAngleDeg);
  return text;
}

}  // namespace kestrava
