#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/data_files.h"
#include "common/messages.h"

namespace kestrava {

// The values an observing place may take, in degrees, in the file and in the
// dialog alike: east-positive longitude as far as 360 (a place west of
// Greenwich may be given either way, -74 or 286) and north-positive latitude.
struct PlaceRange {
  double Lowest;
  double Highest;
  bool Holds(double value) const { return value >= Lowest && value <= Highest; }
};
inline constexpr PlaceRange kLongitudeRange{-180, 360};
inline constexpr PlaceRange kLatitudeRange{-90, 90};

// The six items of the settings file, in file order.
struct Settings {
  double Longitude = 0;  // degrees, east positive
  double Latitude = 0;   // degrees, north positive
  std::string MarkFileName;
  double ZoomDownFactor = 0;  // clamped into 0.5..1 when read
  double CcdFrameWidth = 0;   // degrees
  float CcdFrameHeight = 0;   // degrees, single precision
};

// Reads the six items: each is either a double-quoted text or runs to the next
// comma or line end (blanks around it dropped); any line end is accepted.
// Items 1, 2, 4, 5, 6 must be numbers, the place within kLongitudeRange and
// kLatitudeRange. A UTF-8 byte-order mark before the first item is skipped.
// On a missing or unreadable file, a file that ends before the sixth item,
// an item that is not a number or a place out of its range it reports
// one message naming the file and what is wrong and returns nothing: the
// program then ends.
std::optional<Settings> ReadSettingsFile(const std::filesystem::path& file, MessageSink& messages);

// The same reading of a settings file's whole text; fileName names the file in
// the message.
std::optional<Settings> ParseSettingsText(std::string_view text, std::string_view fileName,
                                          MessageSink& messages);

// Writes the six items, one per line with CR LF, numbers in GeneralNumberText
// form (the height with 7 digits), the name in double quotes. The text goes to
// a temporary file in the same directory, which is flushed and renamed over the
// old one, so a failed save leaves the previous file as it was; a settings
// file the user has made read-only is not replaced, and a symbolic link has its
// target replaced. A mark file name that would not read back is refused before
// anything is written. Reports a message naming the file, and that the program
// ends, and returns false when the save fails: the caller then ends the
// program.
bool WriteSettingsFile(const std::filesystem::path& file, const Settings& settings,
                       MessageSink& messages);

// The text that WriteSettingsFile puts into the file. A mark file name holding
// a double quote cannot be quoted and is written bare: it then reads back whole
// only if it holds no comma or line break, does not start with the quote and
// has no blanks at its ends.
std::string SettingsFileText(const Settings& settings);

// Whether a mark file name, written into the settings file, reads back as the
// same name. When it does not, reports one message naming it and saying why,
// and returns false: nothing may then be saved.
bool CheckMarkFileName(const std::string& name, MessageSink& messages);

// The zoom step the chart's "+" shrinks the field by. The zoom buttons divide
// by it, so it is always held within the range the dialog offers.
inline constexpr double kSmallestZoomStep = 0.5;
inline constexpr double kLargestZoomStep = 1.0;
double ClampZoomStep(double step);

}  // namespace kestrava
