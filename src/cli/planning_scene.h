#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "astro/chebyshev_ephemeris.h"
#include "astro/ephemeris_file.h"
#include "cli/command_context.h"
#include "cli/command_line.h"
#include "cli/observation_options.h"
#include "observing/object_now.h"
#include "search/sky_catalogue.h"

namespace kestrava {

// What find, tonight and plot look at: the moment and place asked for (the
// observation options, the settings' place for what is left out), the names
// and the ephemeris from the data directory.
struct PlanningScene {
  LookMoment Moment;
  Observer Place;
  SkyCatalogue Sky;
  const kestrava::Ephemeris* Ephemeris = nullptr;  // the command context's, read once
};

// The JSON of find and tonight gives magnitudes, places and altitudes to ten
// significant digits.
inline constexpr int kCardDigits = 10;

// The observation options every planning command takes.
inline constexpr auto kPlanningSceneOptions = JoinedOptions(kObservationOptions, kHorizonDipOption);

// The help of --date where it names the evening of the night.
inline constexpr std::string_view kEveningUsage =
    R"(  --date             the evening, on the clock of --zone, else of kestrava.conf's
                     zone, else of the computer's (default: today)
  --time HH:MM:SS    the clock time with --date (default: now); the night is
                     the one that follows the date's evening
)";

// The help of the place and of --horizon-dip.
inline constexpr std::string_view kPlanningPlaceUsage =
    R"(  --longitude, --latitude
                     the place, degrees east and north (default: the settings')
)";
inline constexpr std::string_view kHorizonDipUsage =
    R"(  --horizon-dip DEG  how far the horizon of rise and set lies below the standard
                     one, 0..5, for a place high above its surroundings: 1.76'
                     times the square root of the metres above them (default:
                     kestrava.conf's horizon_dip_deg, else 0; the elevation
                     alone moves no horizon)
)";

// The help printed after each planning command's own, with the evening's
// --date for the commands of a night.
inline constexpr std::string_view kPlanningSceneUsage[] = {kPlanningPlaceUsage, kDataFolderUsage,
                                                           kHorizonDipUsage, kPlaceOptionsUsage};
inline constexpr std::string_view kEveningSceneUsage[] = {
    kEveningUsage, kPlanningPlaceUsage, kDataFolderUsage, kHorizonDipUsage, kPlaceOptionsUsage};

// Reads the scene for command. Nothing, with the message given (a usage
// error's status in exitStatus, else 1), when an option, the settings or the
// ephemeris fails. A name file that cannot be read, wholly or in part, is
// reported and leaves only its own names out.
std::optional<PlanningScene> ReadPlanningScene(const ParsedOptions& options,
                                               const CommandContext& context, const char* command,
                                               int& exitStatus);

}  // namespace kestrava
