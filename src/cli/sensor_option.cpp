/*
 * Reads the camera's sensor size and focal length from the command line, refusing one without the
 * other.
 */
#include "cli/sensor_option.h"

#include "cli/command_line.h"

namespace kestrava {

bool ReadSensorOption(const std::string& text, Camera& sensor, std::string& error) {
  // The message is set before the tests, so it is there even on success and counts only when false
  // is returned. The number readers write to ignored to keep it. In "17.3x13" the split is at
  // index 4, giving "17.3" and "13".
  error = "--camera: " + Quoted(text) + " is not a sensor size in mm such as 17.3x13";
  const size_t by = text.find_first_of("xX");
  if (by == std::string::npos) return false;
  std::string ignored;
  const auto width = ReadBoundedNumber("camera", text.substr(0, by), 0.01, 1000, ignored);
  const auto height = ReadBoundedNumber("camera", text.substr(by + 1), 0.01, 1000, ignored);
  if (!width || !height) return false;
  sensor.SensorWidthMm = *width;
  sensor.SensorHeightMm = *height;
  return true;
}

bool ReadCameraOptions(const ParsedOptions& options, std::optional<Camera>& sensor,
                       std::optional<double>& focalMm, std::string& error) {
  const auto camera = options.Value("camera");
  const auto focal = options.Value("focal");
  if (camera.has_value() != focal.has_value()) {
    error = "--camera and --focal go together";
    return false;
  }
  if (!camera) return true;
  sensor.emplace();
  if (!ReadSensorOption(*camera, *sensor, error)) return false;
  focalMm = ReadBoundedNumber("focal", *focal, 1, 100000, error);
  return focalMm.has_value();
}

}  // namespace kestrava
