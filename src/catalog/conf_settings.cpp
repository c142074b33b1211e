#include "catalog/conf_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include "catalog/key_value_text.h"
#include "catalog/replace_file.h"
#include "catalog/text_input.h"

namespace kestrava {

namespace {

// One key of the file: how its value is read into the settings and written
// from them. A new setting is a field of ConfSettings and a row of kKeys.
struct ConfKey {
  std::string_view Name;
  std::string_view Comment;  // written above the key when a save first adds it
  // Reads the value; returns what is wrong with it, or nothing.
  std::optional<std::string> (*Read)(std::string_view value, ConfSettings& settings);
  std::string (*Write)(const ConfSettings& settings);
};

template <std::string ConfSettings::*Field>
constexpr auto kText = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  s.*Field = value;
  return std::nullopt;
};
template <std::string ConfSettings::*Field>
constexpr auto kTextOut = [](const ConfSettings& s) { return s.*Field; };

// A number in plain decimal form whatever the locale ("34", "-2.5", "1e3").
template <double ConfSettings::*Field, int Lowest, int Highest>
constexpr auto kNumber = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
    return "is not a number";
  }
  if (number < Lowest || number > Highest) {
    return "lies outside " + std::to_string(Lowest) + " to " + std::to_string(Highest);
  }
  s.*Field = number;
  return std::nullopt;
};
template <double ConfSettings::*Field>
constexpr auto kNumberOut = [](const ConfSettings& s) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), s.*Field);
  return std::string(text.data(), error == std::errc() ? end : text.data());
};

// A whole number in plain decimal form.
template <int ConfSettings::*Field, int Lowest, int Highest>
constexpr auto kWhole = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return "is not a whole number";
  if (number < Lowest || number > Highest) {
    return "lies outside " + std::to_string(Lowest) + " to " + std::to_string(Highest);
  }
  s.*Field = number;
  return std::nullopt;
};
template <int ConfSettings::*Field>
constexpr auto kWholeOut = [](const ConfSettings& s) { return std::to_string(s.*Field); };

constexpr std::string_view kClassic = "classic";
constexpr std::string_view kTrue = "true";

std::optional<std::string> ReadMethod(std::string_view value, ConfSettings& s) {
  if (value == kClassic) {
    s.Method = SkyMethod::Classic;
  } else if (value == kTrue) {
    s.Method = SkyMethod::True;
  } else {
    return "is neither classic nor true";
  }
  return std::nullopt;
}
std::string WriteMethod(const ConfSettings& s) {
  return std::string(s.Method == SkyMethod::True ? kTrue : kClassic);
}

template <bool ConfSettings::*Field>
constexpr auto kYesNo = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  if (value != "yes" && value != "no") return "is neither yes nor no";
  s.*Field = value == "yes";
  return std::nullopt;
};
template <bool ConfSettings::*Field>
constexpr auto kYesNoOut =
    [](const ConfSettings& s) { return std::string(s.*Field ? "yes" : "no"); };

constexpr ConfKey kKeys[] = {
    {"place", "The place's name, as the city list or the user names it.",
     kText<&ConfSettings::PlaceName>, kTextOut<&ConfSettings::PlaceName>},
    {"elevation", "The place's height above sea level, in metres.",
     kNumber<&ConfSettings::ElevationMetres, kLowestElevation, kHighestElevation>,
     kNumberOut<&ConfSettings::ElevationMetres>},
    {"horizon_dip_deg",
     "How far the horizon of rise and set lies below the standard one, in degrees, for a "
     "place high above its surroundings: 1.76' times the square root of the metres above "
     "them (0.5 for 300 m). 0 for the standard horizon.",
     kNumber<&ConfSettings::HorizonDipDeg, 0, kHighestHorizonDip>,
     kNumberOut<&ConfSettings::HorizonDipDeg>},
    {"zone",
     "The clock's time zone: an IANA name such as Europe/Berlin, a fixed offset such as "
     "UTC+09:00, or empty for the computer's own zone.",
     kText<&ConfSettings::Zone>, kTextOut<&ConfSettings::Zone>},
    {"method", "How positions are computed: classic or true.", ReadMethod, WriteMethod},
    {"telescope_focal_mm", "The telescope's focal length in mm, 0 when not known.",
     kNumber<&ConfSettings::TelescopeFocalMm, 0, 100000>,
     kNumberOut<&ConfSettings::TelescopeFocalMm>},
    {"telescope_aperture_mm", "The telescope's aperture in mm.",
     kNumber<&ConfSettings::TelescopeApertureMm, 0, 10000>,
     kNumberOut<&ConfSettings::TelescopeApertureMm>},
    {"focal_factor", "A focal reducer (below 1) or Barlow lens (above 1); 1 for neither.",
     kNumber<&ConfSettings::FocalFactor, 0, 10>, kNumberOut<&ConfSettings::FocalFactor>},
    {"sensor_width_mm", "The camera sensor's width in mm; 0 to take pixels times pixel size.",
     kNumber<&ConfSettings::SensorWidthMm, 0, 1000>, kNumberOut<&ConfSettings::SensorWidthMm>},
    {"sensor_height_mm", "The camera sensor's height in mm.",
     kNumber<&ConfSettings::SensorHeightMm, 0, 1000>, kNumberOut<&ConfSettings::SensorHeightMm>},
    {"sensor_pixels_wide", "The sensor's width in pixels.",
     kNumber<&ConfSettings::SensorPixelsWide, 0, 100000>,
     kNumberOut<&ConfSettings::SensorPixelsWide>},
    {"sensor_pixels_high", "The sensor's height in pixels.",
     kNumber<&ConfSettings::SensorPixelsHigh, 0, 100000>,
     kNumberOut<&ConfSettings::SensorPixelsHigh>},
    {"pixel_size_um", "The size of one pixel in micrometres.",
     kNumber<&ConfSettings::PixelSizeUm, 0, 100>, kNumberOut<&ConfSettings::PixelSizeUm>},
    {"frame_rotation_deg", "The camera frame's position angle, degrees east of north.",
     kNumber<&ConfSettings::FrameRotationDeg, -360, 360>,
     kNumberOut<&ConfSettings::FrameRotationDeg>},
    {"eyepiece_focal_mm", "The eyepiece's (or finder's) focal length in mm.",
     kNumber<&ConfSettings::EyepieceFocalMm, 0, 1000>, kNumberOut<&ConfSettings::EyepieceFocalMm>},
    {"eyepiece_field_deg", "The eyepiece's apparent field in degrees.",
     kNumber<&ConfSettings::EyepieceApparentFieldDeg, 0, 180>,
     kNumberOut<&ConfSettings::EyepieceApparentFieldDeg>},
    {"eyepiece_stop_mm", "The eyepiece's field stop in mm; 0 to use the apparent field.",
     kNumber<&ConfSettings::EyepieceFieldStopMm, 0, 100>,
     kNumberOut<&ConfSettings::EyepieceFieldStopMm>},
    {"show_camera_frame", "Draw the camera's rectangle on the chart: yes or no.",
     kYesNo<&ConfSettings::ShowCameraRectangle>, kYesNoOut<&ConfSettings::ShowCameraRectangle>},
    {"show_eyepiece_circle", "Draw the eyepiece's circle on the chart: yes or no.",
     kYesNo<&ConfSettings::ShowEyepieceCircle>, kYesNoOut<&ConfSettings::ShowEyepieceCircle>},
    {"night_mode", "Reds only on black, for use at the telescope: yes or no.",
     kYesNo<&ConfSettings::NightMode>, kYesNoOut<&ConfSettings::NightMode>},
    {"classic_colours", "The first version's label colours instead of legible ones: yes or no.",
     kYesNo<&ConfSettings::ClassicColours>, kYesNoOut<&ConfSettings::ClassicColours>},
    {"chart_window", "The chart window's place and size: x y width height, in pixels.",
     kText<&ConfSettings::ChartWindow>, kTextOut<&ConfSettings::ChartWindow>},
    {"telescope_host", "The INDI server that drives the telescope.",
     kText<&ConfSettings::TelescopeHost>, kTextOut<&ConfSettings::TelescopeHost>},
    {"telescope_port", "Its TCP port.", kWhole<&ConfSettings::TelescopePort, 1, 65535>,
     kWholeOut<&ConfSettings::TelescopePort>},
    {"telescope_mount", "The mount's device name; empty for the first mount of the server.",
     kText<&ConfSettings::TelescopeMount>, kTextOut<&ConfSettings::TelescopeMount>},
    {"telescope_camera", "The camera's device name; empty for the first camera of the server.",
     kText<&ConfSettings::TelescopeCamera>, kTextOut<&ConfSettings::TelescopeCamera>},
};

constexpr std::string_view kHeading =
    "# Kestrava's settings beside KESTRAV.INI: one \"key = value\" per line.";

// The file's text, or an empty text when there is none yet (as at a first
// start). A file that stands there but cannot be read, a loop of symbolic
// links among them, gives false and the system's words for the fault.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& reason) {
  text.clear();
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  if (error) {
    reason = error.message();
    return false;
  }
  if (!exists) return true;
  InputFile in;
  if (!OpenForReading(file, in, reason)) return false;
  std::ostringstream read;
  read << in.rdbuf();
  text = std::move(read).str();
  return true;
}

}  // namespace

ConfSettings ParseConfText(std::string_view text, std::string_view fileName,
                           MessageSink& messages) {
  const KeyValueText lines = KeyValueText::Parse(text);
  for (const size_t line : lines.MalformedLines()) {
    messages.Report(std::string(fileName) + ": line " + std::to_string(line) +
                    " is not of the form \"key = value\" and is ignored");
  }
  ConfSettings settings;
  for (const ConfKey& key : kKeys) {
    const auto value = lines.Value(key.Name);
    if (!value) continue;
    if (const auto wrong = key.Read(*value, settings)) {
      messages.Report(std::string(fileName) + ": the " + std::string(key.Name) + " \"" +
                      std::string(*value) + "\" " + *wrong + "; the default is used");
    }
  }
  return settings;
}

ConfSettings ReadConfFile(const std::filesystem::path& file, MessageSink& messages) {
  std::string text;
  std::string reason;
  if (!ReadWholeFile(file, text, reason)) {
    messages.Report(file.string() + ": cannot be read: " + reason + "; the defaults are used");
    return {};
  }
  return ParseConfText(text, file.string(), messages);
}

std::string ConfFileText(std::string_view existing, const ConfSettings& settings) {
  KeyValueText lines = KeyValueText::Parse(existing.empty() ? kHeading : existing);
  // A key the settings hold as the file reads it keeps the user's text, a
  // value that could not be read among them: only a change is written.
  CollectedMessages unused;
  const ConfSettings asRead = ParseConfText(existing, {}, unused);
  for (const ConfKey& key : kKeys) {
    const std::string value = key.Write(settings);
    if (lines.Value(key.Name) && value == key.Write(asRead)) continue;
    lines.Set(key.Name, value, key.Comment);
  }
  return lines.Text();
}

bool WriteConfFile(const std::filesystem::path& file, const ConfSettings& settings,
                   MessageSink& messages) {
  std::string existing;
  std::string reason;
  if (!ReadWholeFile(file, existing, reason)) {
    // Saving over a file that cannot be read would lose the keys it holds.
    messages.Report(file.string() + ": cannot be read, so it is not saved: " + reason);
    return false;
  }
  if (!ReplaceFileContents(file, ConfFileText(existing, settings), reason)) {
    messages.Report(file.string() + ": cannot be saved: " + reason +
                    ". The previous settings are kept as they were.");
    return false;
  }
  return true;
}

void StoreConfSettings(const ConfSettings& settings, SharedValues& shared) {
  shared.Place = {settings.PlaceName, settings.ElevationMetres, settings.Zone,
                  settings.HorizonDipDeg};
}

ConfSettings WithSharedPlace(ConfSettings settings, const SharedValues& shared) {
  settings.PlaceName = shared.Place.Name;
  settings.ElevationMetres = shared.Place.ElevationMetres;
  settings.HorizonDipDeg = shared.Place.HorizonDipDeg;
  settings.Zone = shared.Place.Zone;
  return settings;
}

}  // namespace kestrava
