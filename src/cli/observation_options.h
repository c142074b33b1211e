#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/observing_state.h"
#include "cli/command_context.h"
#include "cli/command_line.h"
#include "cli/local_clock_text.h"

namespace kestrava {

// The instant and place a sub-command is asked about and where its data
// files are; an instant or place left out means the observing state's.
struct ObservationOptions {
  std::optional<LocalClockDate> Date;
  std::optional<LocalClockTime> Time;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  std::optional<double> Elevation;  // metres
  // --dir taken from the working directory, else the folder the window uses.
  std::filesystem::path Dir;
  // The place's name and the clock --date and --time are read on: from
  // --place and --zone, else from kestrava.conf in Dir; no zone there is the
  // computer's own.
  std::string PlaceName;
  std::shared_ptr<const ClockZone> Zone;
  SkyMethod Method = SkyMethod::True;
  // The observing state of Dir, kestrava.conf read once for the run so that
  // each fault of it is told once; KESTRAV.INI and the options laid over it
  // by LoadStateAsked.
  ObservingStore Store;
  // Degrees below the standard horizon of rise and set: --horizon-dip, else
  // kestrava.conf's, else 0.
  double HorizonDipDeg = 0;
};

// The options of the instant, the place and the data folder that every
// command of a place and a time takes, read by ReadObservationOptions.
inline constexpr auto kObservationOptions =
    OptionsOf(OptionKind::Value, "date", "time", "longitude", "latitude", "elevation", "place",
              "zone", "dir");
// The two that ReadObservationOptions also reads, for the commands that use
// them: the method of the sky, and the horizon of rise and set.
inline constexpr auto kMethodOption = OptionsOf(OptionKind::Value, "method");
inline constexpr auto kHorizonDipOption = OptionsOf(OptionKind::Value, "horizon-dip");

// The help of --dir where it is the folder of every data file.
inline constexpr std::string_view kDataFolderUsage =
    R"(  --dir DIR          where the data files are (default: the window's folder,
                     $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)
)";

// The help of --place, --zone and --elevation, printed after a command's own.
inline constexpr std::string_view kPlaceOptionsUsage =
    R"(
Place and clock:
  --place NAME       the best match of the city list (places.txt in DIR), e.g.
                     "sao paulo" or "paris, us": its longitude, latitude,
                     elevation and zone, where no other option gives them
  --zone ZONE        the clock of --date and --time: an IANA zone such as
                     Europe/Berlin, or a fixed offset such as UTC+09:00
                     (default: the zone of kestrava.conf, else the computer's)
  --elevation M      metres above sea level, -500..9000 (default: kestrava.conf)
A time the clock skips at a change to summer time moves on by the change; a
time it shows twice is its first occurrence.
)";

// Reads --date (1900..2100), --time, --longitude (-180..360), --latitude
// (-90..90), --elevation (metres, -500..9000), --horizon-dip (degrees, 0..5), --dir (else the
// context's data folder), --method (classic or true), then --place (the best match of the city
// list in Dir, which gives the coordinates, elevation and zone that no option gives) and --zone,
// and kestrava.conf in Dir for the rest, its faults reported to messages as every command
// reports them. False with a one-line message in error.
bool ReadObservationOptions(const ParsedOptions& options, const CommandContext& context,
                            ObservationOptions& observation, MessageSink& messages,
                            std::string& error);

// The local clock reading asked for; `now` on the zone's clock for the date
// or time left out.
LocalClockDate DateAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now);
LocalClockTime TimeAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now);

// The instant at which the zone's clock shows a reading: a reading the clock
// skips moves forward by the gap, a repeated one is its first occurrence.
Instant InstantOnClock(const ClockZone& zone, LocalSeconds reading);

// The instant of the reading asked for, by InstantOnClock.
Instant InstantAsked(const ObservationOptions& observation,
                     std::chrono::system_clock::time_point now);

// The zone's clock at that instant: the reading as it was asked for, or moved
// on past a skipped hour, and the offset ("CET (UTC+1)" by ZoneLabel).
ClockReading ReadingAsked(const ObservationOptions& observation,
                          std::chrono::system_clock::time_point now);

// When a command reads KESTRAV.INI: for the place the options leave out, or
// whenever it is there (a picture takes its mark file, zoom step and frame).
enum class SettingsFileNeed { ForThePlace, WhenPresent };

// The store's state as the command sees it: KESTRAV.INI read as `need` says,
// and the options laid over it: the place's coordinates, elevation, name and
// zone, the clock, the method and the instant (`now` on the zone's clock for
// a date or time left out). False, with the message given, when KESTRAV.INI
// is needed and cannot be read.
bool LoadStateAsked(ObservationOptions& observation, SettingsFileNeed need,
                    std::chrono::system_clock::time_point now, MessageSink& messages);

}  // namespace kestrava
