#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/command_context.h"
#include "cli/command_line.h"
#include "cli/local_clock_text.h"
#include "common/shared_values.h"

namespace kestrava {

// The instant and place a sub-command is asked about and where its data
// files are; an instant or place left out means the program's own default.
struct ObservationOptions {
  std::optional<LocalClockDate> Date;
  std::optional<LocalClockTime> Time;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  std::filesystem::path Dir;  // the working directory, or --dir taken from it
  SkyMethod Method = SkyMethod::True;
};

// Reads --date (1900..2100), --time, --longitude (-180..360), --latitude
// (-90..90), --dir and --method (classic or true). False with a one-line message in error.
bool ReadObservationOptions(const ParsedOptions& options, const CommandContext& context,
                            ObservationOptions& observation, std::string& error);

// The local clock reading asked for; `now` for the date or time left out.
LocalClockDate DateAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now);
LocalClockTime TimeAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now);

// The instant of that reading.
Instant InstantAsked(const ObservationOptions& observation,
                     std::chrono::system_clock::time_point now);

// The sky of the instant and place asked for, by the method asked for; the
// true method's ephemeris comes from the context, read from the data directory.
SkySnapshot SkyAsked(const ObservationOptions& observation, const Observer& where,
                     const CommandContext& context, MessageSink& messages);

// The place asked for, the settings' place for what is left out.
Observer ObserverAsked(const ObservationOptions& observation, const SharedSettings& settings);

}  // namespace kestrava
