#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The settings that KESTRAV.INI has no line for live in this file beside it,
// so that KESTRAV.INI keeps its six lines as every version reads them.
inline constexpr const char* kConfFileName = "kestrava.conf";

// The elevations a place may have, metres above sea level: the shores of the
// Dead Sea to the highest summits.
inline constexpr int kLowestElevation = -500;
inline constexpr int kHighestElevation = 9000;

// The dips a horizon may have below the standard one, degrees: none, to the
// sea horizon seen from a summit 9 km above it (2.8 degrees) and some more.
inline constexpr int kHighestHorizonDip = 5;

// The optics the chart frames a shot with, as the user gives them; 0 where
// not known.
struct OpticsSettings {
  double TelescopeFocalMm = 0;
  double TelescopeApertureMm = 0;
  double FocalFactor = 1;    // a reducer below 1, a Barlow above 1
  double SensorWidthMm = 0;  // or, when 0, pixels times the pixel size
  double SensorHeightMm = 0;
  double SensorPixelsWide = 0;
  double SensorPixelsHigh = 0;
  double PixelSizeUm = 0;
  double FrameRotationDeg = 0;  // the frame's position angle, east of north
  double EyepieceFocalMm = 0;
  double EyepieceApparentFieldDeg = 0;
  double EyepieceFieldStopMm = 0;
  bool ShowCameraRectangle = true;
  bool ShowEyepieceCircle = false;
};

// Optics the user kept under a name, to choose among.
struct NamedOptics {
  std::string Name;  // one IsOpticsSetName takes
  OpticsSettings Optics;
};

// The INDI server of the telescope, and the devices chosen on it.
struct TelescopeServer {
  std::string Host = "localhost";
  int Port = 7624;     // 1..65535
  std::string Mount;   // empty: the first mount of the server
  std::string Camera;  // empty: the first camera of the server
};

// The settings of kestrava.conf, each with the value a missing key takes.
struct ConfSettings {
  std::string PlaceName;       // the city or site the coordinates belong to; empty: unnamed
  double ElevationMetres = 0;  // of the place above sea level, kLowestElevation..kHighestElevation
  std::string Zone;            // the clock's zone: IANA id, "UTC+09:00"; empty: the computer's own
  double HorizonDipDeg = 0;    // degrees below the standard horizon, 0..kHighestHorizonDip
  SkyMethod Method = SkyMethod::True;   // how positions are computed
  OpticsSettings Optics;                // the optics in use
  std::string OpticsName;               // the saved set they are; empty: none
  std::vector<NamedOptics> OpticsSets;  // the saved sets, in the file's order
  bool NightMode = false;               // both views and the windows in reds, for the telescope
  bool ClassicColours = false;          // the palette's own label colours instead of legible ones
  // The horizon view's groups of names as the user last switched them; a
  // group never switched shows as the colours above have it.
  std::optional<bool> StarNames;
  std::optional<bool> ConstellationNames;
  std::optional<bool> DeepSkyNames;
  std::optional<bool> MilkyWay;
  std::string ChartWindow;  // the chart window's last place and size, "x y width height"
  TelescopeServer Telescope;
  // Where satellites update downloads an element group from: {group} stands
  // for the group's name.
  std::string SatelliteUpdateUrl = "https://celestrak.org/NORAD/elements/gp.php?GROUP={group}&FORMAT=tle";
};

// Reads kestrava.conf: one "key = value" per line, "#" comment lines, any line
// end; keys missing (or the whole file missing, as at a first start) take their
// defaults. A value that cannot be read, or a line of no such form, gets one
// message naming the file, its line and what is wrong, and the key keeps
// its default. A saved optics set is a line "optics_set.NAME = " of the optics
// keys, each with its value ("telescope_focal_mm 400, sensor_width_mm 23.5,
// ..."); one it lacks takes its default.
ConfSettings ReadConfFile(const std::filesystem::path& file, MessageSink& messages);

// The same reading of a whole text; fileName names it in messages.
ConfSettings ParseConfText(std::string_view text, std::string_view fileName, MessageSink& messages);

// Saves the change from `before` to `after` over the file as it stands, read
// once: the text of ConfFileText replaces the file safely as KESTRAV.INI is
// replaced (a temporary file renamed over it). Reports a message naming the
// file and returns false when the save fails; the old file is then as it was.
bool WriteConfFile(const std::filesystem::path& file, const ConfSettings& before,
                   const ConfSettings& after, MessageSink& messages);
// The same with `before` as the file reads: every setting that differs from
// the file is written.
bool WriteConfFile(const std::filesystem::path& file, const ConfSettings& settings,
                   MessageSink& messages);

// The file's text `existing` with each key whose value differs between
// `before` and `after` written from `after`, each key it lacks added with its
// comment and each saved optics set that `after` no longer holds dropped.
// Every other line keeps its text: comments, keys of other versions and
// values the settings leave as they were, a value the reader refused among
// them.
std::string ConfFileText(std::string_view existing, const ConfSettings& before,
                         const ConfSettings& after);

// A name an optics set can be kept under: not empty, no blank at either end,
// no "=" and no line end.
bool IsOpticsSetName(std::string_view name);

}  // namespace kestrava
