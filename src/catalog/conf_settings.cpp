#include "catalog/conf_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>
#include <type_traits>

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

// The field a key reads and writes: a member of the settings, or one of a
// group of them.
template <auto Field, auto Group>
constexpr auto& FieldIn(auto& settings) {
  if constexpr (std::is_null_pointer_v<decltype(Group)>) {
    return settings.*Field;
  } else {
    return (settings.*Group).*Field;
  }
}

template <auto Field, auto Group = nullptr>
constexpr auto kText = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  FieldIn<Field, Group>(s) = value;
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kTextOut = [](const ConfSettings& s) { return FieldIn<Field, Group>(s); };

// A number in plain decimal form whatever the locale ("34", "-2.5", "1e3").
template <auto Field, int Lowest, int Highest, auto Group = nullptr>
constexpr auto kNumber = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
    return "is not a number";
  }
  if (number < Lowest || number > Highest) {
    return "lies outside " + std::to_string(Lowest) + " to " + std::to_string(Highest);
  }
  FieldIn<Field, Group>(s) = number;
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kNumberOut = [](const ConfSettings& s) {
  std::array<char, 32> text{};
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), FieldIn<Field, Group>(s));
  return std::string(text.data(), error == std::errc() ? end : text.data());
};

// A whole number in plain decimal form.
template <auto Field, int Lowest, int Highest, auto Group = nullptr>
constexpr auto kWhole = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return "is not a whole number";
  if (number < Lowest || number > Highest) {
    return "lies outside " + std::to_string(Lowest) + " to " + std::to_string(Highest);
  }
  FieldIn<Field, Group>(s) = number;
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kWholeOut =
    [](const ConfSettings& s) { return std::to_string(FieldIn<Field, Group>(s)); };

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

template <auto Field, auto Group = nullptr>
constexpr auto kYesNo = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  if (value != "yes" && value != "no") return "is neither yes nor no";
  FieldIn<Field, Group>(s) = value == "yes";
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kYesNoOut =
    [](const ConfSettings& s) { return std::string(FieldIn<Field, Group>(s) ? "yes" : "no"); };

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
     kNumber<&OpticsSettings::TelescopeFocalMm, 0, 100000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::TelescopeFocalMm, &ConfSettings::Optics>},
    {"telescope_aperture_mm", "The telescope's aperture in mm.",
     kNumber<&OpticsSettings::TelescopeApertureMm, 0, 10000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::TelescopeApertureMm, &ConfSettings::Optics>},
    {"focal_factor", "A focal reducer (below 1) or Barlow lens (above 1); 1 for neither.",
     kNumber<&OpticsSettings::FocalFactor, 0, 10, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::FocalFactor, &ConfSettings::Optics>},
    {"sensor_width_mm", "The camera sensor's width in mm; 0 to take pixels times pixel size.",
     kNumber<&OpticsSettings::SensorWidthMm, 0, 1000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorWidthMm, &ConfSettings::Optics>},
    {"sensor_height_mm", "The camera sensor's height in mm.",
     kNumber<&OpticsSettings::SensorHeightMm, 0, 1000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorHeightMm, &ConfSettings::Optics>},
    {"sensor_pixels_wide", "The sensor's width in pixels.",
     kNumber<&OpticsSettings::SensorPixelsWide, 0, 100000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorPixelsWide, &ConfSettings::Optics>},
    {"sensor_pixels_high", "The sensor's height in pixels.",
     kNumber<&OpticsSettings::SensorPixelsHigh, 0, 100000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorPixelsHigh, &ConfSettings::Optics>},
    {"pixel_size_um", "The size of one pixel in micrometres.",
     kNumber<&OpticsSettings::PixelSizeUm, 0, 100, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::PixelSizeUm, &ConfSettings::Optics>},
    {"frame_rotation_deg", "The camera frame's position angle, degrees east of north.",
     kNumber<&OpticsSettings::FrameRotationDeg, -360, 360, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::FrameRotationDeg, &ConfSettings::Optics>},
    {"eyepiece_focal_mm", "The eyepiece's (or finder's) focal length in mm.",
     kNumber<&OpticsSettings::EyepieceFocalMm, 0, 1000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::EyepieceFocalMm, &ConfSettings::Optics>},
    {"eyepiece_field_deg", "The eyepiece's apparent field in degrees.",
     kNumber<&OpticsSettings::EyepieceApparentFieldDeg, 0, 180, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::EyepieceApparentFieldDeg, &ConfSettings::Optics>},
    {"eyepiece_stop_mm", "The eyepiece's field stop in mm; 0 to use the apparent field.",
     kNumber<&OpticsSettings::EyepieceFieldStopMm, 0, 100, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::EyepieceFieldStopMm, &ConfSettings::Optics>},
    {"show_camera_frame", "Draw the camera's rectangle on the chart: yes or no.",
     kYesNo<&OpticsSettings::ShowCameraRectangle, &ConfSettings::Optics>,
     kYesNoOut<&OpticsSettings::ShowCameraRectangle, &ConfSettings::Optics>},
    {"show_eyepiece_circle", "Draw the eyepiece's circle on the chart: yes or no.",
     kYesNo<&OpticsSettings::ShowEyepieceCircle, &ConfSettings::Optics>,
     kYesNoOut<&OpticsSettings::ShowEyepieceCircle, &ConfSettings::Optics>},
    {"night_mode", "Reds only on black, for use at the telescope: yes or no.",
     kYesNo<&ConfSettings::NightMode>, kYesNoOut<&ConfSettings::NightMode>},
    {"classic_colours", "The first version's label colours instead of legible ones: yes or no.",
     kYesNo<&ConfSettings::ClassicColours>, kYesNoOut<&ConfSettings::ClassicColours>},
    {"chart_window", "The chart window's place and size: x y width height, in pixels.",
     kText<&ConfSettings::ChartWindow>, kTextOut<&ConfSettings::ChartWindow>},
    {"telescope_host", "The INDI server that drives the telescope.",
     kText<&TelescopeServer::Host, &ConfSettings::Telescope>,
     kTextOut<&TelescopeServer::Host, &ConfSettings::Telescope>},
    {"telescope_port", "Its TCP port.",
     kWhole<&TelescopeServer::Port, 1, 65535, &ConfSettings::Telescope>,
     kWholeOut<&TelescopeServer::Port, &ConfSettings::Telescope>},
    {"telescope_mount", "The mount's device name; empty for the first mount of the server.",
     kText<&TelescopeServer::Mount, &ConfSettings::Telescope>,
     kTextOut<&TelescopeServer::Mount, &ConfSettings::Telescope>},
    {"telescope_camera", "The camera's device name; empty for the first camera of the server.",
     kText<&TelescopeServer::Camera, &ConfSettings::Telescope>,
     kTextOut<&TelescopeServer::Camera, &ConfSettings::Telescope>},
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

ConfSettings WithChangedKeys(ConfSettings onDisk, const ConfSettings& before,
                             const ConfSettings& after) {
  for (const ConfKey& key : kKeys) {
    const std::string value = key.Write(after);
    if (value != key.Write(before)) key.Read(value, onDisk);
  }
  return onDisk;
}

}  // namespace kestrava
