#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
inline constexpr std::array<OptionDefinition, 9> kPlanningSceneOptions{{
    kPlaceOption,
    kZoneOption,
    kElevationOption,
    {"horizon-dip", OptionKind::Value},
    {"date", OptionKind::Value},
    {"time", OptionKind::Value},
    {"longitude", OptionKind::Value},
    {"latitude", OptionKind::Value},
    {"dir", OptionKind::Value},
}};

// The help of --horizon-dip, printed after each planning command's own.
inline constexpr const char* kHorizonDipUsage =
    "  --horizon-dip DEG  how far the horizon of rise and set lies below the standard\n"
    "                     one, 0..5, for a place high above its surroundings: 1.76'\n"
    "                     times the square root of the metres above them (default:\n"
    "                     kestrava.conf's horizon_dip_deg, else 0; the elevation\n"
    "                     alone moves no horizon)\n";

// A command's own options followed by the scene's.
template <size_t N>
constexpr std::array<OptionDefinition, N + kPlanningSceneOptions.size()> WithSceneOptions(
    const std::array<OptionDefinition, N>& own) {
  std::array<OptionDefinition, N + kPlanningSceneOptions.size()> all{};
  for (size_t i = 0; i < N; ++i) all[i] = own[i];
  for (size_t i = 0; i < kPlanningSceneOptions.size(); ++i) all[N + i] = kPlanningSceneOptions[i];
  return all;
}

// The words of a command line apart from its options and their values
// (valueOptions lists the options that take one, without "--").
struct WordsAndOptions {
  std::vector<std::string> Words;
  std::vector<std::string> Options;
};
WordsAndOptions SplitWords(std::span<const std::string> args,
                           std::span<const OptionDefinition> definitions);

// Reads the scene for command. Nothing, with the message given (a usage
// error's status in exitStatus, else 1), when an option, the settings or the
// ephemeris fails. A name file that cannot be read, wholly or in part, is
// reported and leaves only its own names out.
std::optional<PlanningScene> ReadPlanningScene(const ParsedOptions& options,
                                               const CommandContext& context, const char* command,
                                               int& exitStatus);

}  // namespace kestrava
