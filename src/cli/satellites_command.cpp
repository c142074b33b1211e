/*
 * Imports element files, lists the kept sets and prints satellite passes, with one handler for
 * each: Import, List and Passes. RunCommandLine gets the arguments together with a syntax table
 * and one of these handlers. List and Passes both call ReadObservation, which fills the
 * ObservationOptions whose Store and Dir they use next, so it has to succeed before they touch
 * either. Import works on the data folder alone and needs no instant or place. Results go to
 * context.Out and messages to context.Err, so warnings do not mix with the JSON.
 */
#include "cli/satellites_command.h"

#include <array>
#include <cmath>

#include "cli/command_syntax.h"
#include "cli/observation_options.h"
#include "common/angles.h"
#include "common/column_text.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "observing/clock_text.h"
#include "satellites/satellite_passes.h"
#include "satellites/satellite_place.h"
#include "satellites/satellite_store.h"

namespace kestrava {
namespace {

// The shared help each command prints after its own.
constexpr std::string_view kFolderHelp[] = {kDataFolderUsage};
constexpr std::string_view kPassesHelp[] = {kDataFolderUsage, kPlaceOptionsUsage};

constexpr auto kImportOptions =
    JoinedOptions(OptionsOf(OptionKind::Value, "dir"), kHelpOption);
constexpr std::string_view kImportUsage =
    R"(usage: kestrava-cli satellites import FILE [--dir DIR]

Reads two-line element sets (TLE, or 3LE with a name line before each pair)
from FILE and keeps them as the group named after the file ("visual.txt" is
the group "visual"), replacing a group of that name. A line that does not read
(a wrong checksum, a short line, a field that is not a number) is reported
with its number and leaves out only its own set.
)";
constexpr CommandSyntax kImportSyntax{"satellites import", kImportOptions, kImportUsage,
                                      kFolderHelp, 1};

constexpr auto kListOptions =
    JoinedOptions(kObservationOptions, OptionsOf(OptionKind::Flag, "json"), kHelpOption);
constexpr std::string_view kListUsage =
    R"(usage: kestrava-cli satellites list [--json] [--date YYYY-MM-DD] [--time HH:MM]
                               [--zone ZONE] [--dir DIR]

Every kept element set by group: its catalogue number, name, epoch and age at
the instant (default: now); "old" marks a set older than 14 days, whose
places may be kilometres off.

  --json             an array of the sets
)";
constexpr CommandSyntax kListSyntax{"satellites list", kListOptions, kListUsage,
                                    kFolderHelp};

constexpr auto kPassesOptions = JoinedOptions(
    kObservationOptions, OptionsOf(OptionKind::Value, "days"),
    OptionsOf(OptionKind::Flag, "json", "all"), kHelpOption);
constexpr std::string_view kPassesUsage =
    R"(usage: kestrava-cli passes NAME|NUMBER [--days N] [--all] [--json]
                     [--date YYYY-MM-DD] [--time HH:MM] [--longitude DEG]
                     [--latitude DEG] [--dir DIR]

The passes over the place of the kept satellites a name (whole, its start, or
any part of it, in any case) or catalogue number finds, from the instant
(default: now) over the days: rise, culmination (with the distance then) and
set over the geometric horizon (azimuth from north through east), where it goes into and out of the
Earth's shadow, and the part that can be seen: the satellite sunlit and the
Sun below -6°. The magnitude is the brightest while seen, for satellites with
a standard magnitude (at 1000 km, half lit) in satellites/magnitudes.txt.

  --days N           how many days, 0..30 (default: 10)
  --all              also the passes that cannot be seen
  --json             an object with the satellites and their passes
)";
constexpr CommandSyntax kPassesSyntax{"passes", kPassesOptions, kPassesUsage,
                                      kPassesHelp, 1};

// A JSON instant: ISO on the zone's clock, or null.
void JsonTime(JsonWriter& json, std::string_view key, const std::optional<double>& mjd,
              double offset) {
  if (mjd) json.Key(key).String(IsoClockText(*mjd, offset));
  else json.Key(key).Null();
}

// The epoch as UTC text: the offset of 0 keeps it off the zone's clock, unlike the pass times.
// Element sets count the day of the year from 1 for 1 January with the time as a fraction, so
// added to the year's day zero a day of 32.5 is noon on 1 February.
std::string EpochText(const TwoLineElements& set) {
  return IsoClockText(EpochYearZeroMjd(set) + set.EpochDay, 0);
}

int Import(const CommandLine& line, const CommandContext& context) {
  if (line.Words.size() != 1)
    return ReportUsageError(context, "satellites import", "give one element file");
  // An absolute path in Words[0] replaces the working directory, as the / operator of
  // std::filesystem does; a relative one is taken from it.
  const std::filesystem::path file = context.WorkingDirectory / line.Words[0];
  ImportResult result;
  std::string error;
  const bool saved =
      ImportElementFile(context.FolderOf(line.Options.Value("dir")), file, result, error);
  CommandMessages messages(context.Err, "satellites import");
  // The bad lines are reported before saved is looked at, so a file from which nothing could be
  // kept still shows why, line by line.
  for (const TwoLineProblem& p : result.Problems)
    messages.Report(line.Words[0] + ":" + std::to_string(p.LineNumber) + ": " + p.Reason);
  if (!saved) {
    messages.Report(error);
    return 1;
  }
  // Lines left out do not change the exit status: once the group is saved the result is 0, with
  // their count added to this line.
  context.Out << "kept " << result.Kept << " element sets as the group \"" << result.Group << "\""
              << (result.Problems.empty()
                      ? ""
                      : "; lines left out: " + std::to_string(result.Problems.size()))
              << '\n';
  return 0;
}

// The instant, place and folder the options ask for; false once reported.
bool ReadObservation(const CommandLine& line, const CommandContext& context, const char* command,
                     SettingsFileNeed need, ObservationOptions& observation, int& status) {
  CommandMessages messages(context.Err, command);
  std::string error;
  if (!ReadObservationOptions(line.Options, context, observation, messages, error)) {
    status = ReportUsageError(context, command, error);
    return false;
  }
  // A failure from here on is one of data and not of usage, so it gives 1. The value stays 1 on
  // success too, so callers may use status only when this returns false.
  status = 1;
  // value_or keeps a coordinate that was given and puts 0 for a missing one, so both are set
  // before LoadStateAsked runs.
  if (need == SettingsFileNeed::WhenPresent) {
    // Only the instant matters: the settings are read for their clock when present.
    observation.Longitude = observation.Longitude.value_or(0);
    observation.Latitude = observation.Latitude.value_or(0);
  }
  return LoadStateAsked(observation, need, context.Now, messages);
}

int List(const CommandLine& line, const CommandContext& context) {
  ObservationOptions observation;
  int status = 0;
  if (!ReadObservation(line, context, "satellites list", SettingsFileNeed::WhenPresent,
                       observation, status)) return status;
  const Instant at = observation.Store.State().Instant.At;
  CommandMessages messages(context.Err, "satellites list");
  const auto groups = ReadSatelliteGroups(observation.Dir, messages);
  if (line.Options.Has("json")) {
    std::string text;
    // The writer appends to text, which is printed in one piece at the end; with no kept group the
    // output is still a valid empty array.
    JsonWriter json(text);
    json.BeginArray();
    for (const SatelliteGroup& group : groups) {
      for (const TwoLineElements& set : group.Sets) {
        const double age = ElementAgeDays(set, at.Mjd);
        json.BeginObject();
        json.Key("group").String(group.Name);
        json.Key("number").Whole(set.CatalogNumber);
        json.Key("name").String(set.Name);
        json.Key("epoch").String(EpochText(set));
        json.Key("age_days").Fixed(age, 3);
        // The comparison is strict: at exactly kStaleSatelliteElementDays a set is not yet old.
        // The table below uses the same test, so both outputs agree.
        json.Key("old").Bool(age > kStaleSatelliteElementDays);
        json.EndObject();
      }
    }
    json.EndArray();
    context.Out << text << '\n';
    return 0;
  }
  // The widths 12, 6, 24 and 19 are repeated in the rows below and have to change together. The
  // epoch is cut there to a date, a separator and a time to the second: 10 + 1 + 8 = 19
  // characters.
  context.Out << LeftAligned("group", 12) << "  " << RightAligned("number", 6) << "  "
              << LeftAligned("name", 24) << "  " << LeftAligned("epoch (UTC)", 19) << "  age\n";
  for (const SatelliteGroup& group : groups) {
    for (const TwoLineElements& set : group.Sets) {
      const double age = ElementAgeDays(set, at.Mjd);
      context.Out << LeftAligned(group.Name, 12) << "  "
                  << RightAligned(std::to_string(set.CatalogNumber), 6) << "  "
                  << LeftAligned(set.Name, 24) << "  " << EpochText(set).substr(0, 19) << "  "
                  << FixedText(age, 1) << " d" << (age > kStaleSatelliteElementDays ? "  old" : "")
                  << '\n';
    }
  }
  return 0;
}

// The satellite's distance at its culmination, km, as seen (with light time).
double CulminationRangeKm(const Sgp4Orbit& orbit, const Observer& place, const SatellitePass& pass) {
  // The place is computed again at the culmination's instant, so orbit and place have to be the
  // ones the pass was found with.
  return PlaceOfSatellite(orbit, place, pass.Culmination.UtcMjd).RangeKm;
}

// One line for each pass under a heading for the satellite. The date stands once, for the rise,
// and the other moments are clock times alone: a pass that rises at 23:58 and sets at 00:04 shows
// the rise's date, and its set falls on the next day. offset is the zone's, in days, and applies
// to all the times.
void PrintPassesText(std::ostream& out, const TwoLineElements& set, const Sgp4Orbit& orbit,
                     const Observer& place, const std::vector<SatellitePass>& passes,
                     double offset) {
  out << set.Name << " (" << set.CatalogNumber << ")\n";
  if (passes.empty()) out << "  no pass\n";
  const auto moment = [offset](const PassMoment& m, bool withAltitude) {
    return ClockTimeText(m.UtcMjd, offset) + " az " + FixedText(m.AzimuthDeg, 0) + "°" +
           (withAltitude ? " alt " + FixedText(m.AltitudeDeg, 0) + "°" : "");
  };
  for (const SatellitePass& p : passes) {
    out << "  " << IsoClockText(p.Rise.UtcMjd, offset).substr(0, 10) << "  rise "
        << moment(p.Rise, false) << "  highest " << moment(p.Culmination, true) << " "
        << FixedText(CulminationRangeKm(orbit, place, p), 0) << " km  set "
        << moment(p.Set, false);
    // VisibleToMjd is read without a test of its own: this relies on both ends of the visible part
    // being set together.
    if (p.VisibleFromMjd)
      out << "  seen " << ClockTimeText(*p.VisibleFromMjd, offset) << "–"
          << ClockTimeText(*p.VisibleToMjd, offset);
    if (p.ShadowEntryMjd) out << "  into shadow " << ClockTimeText(*p.ShadowEntryMjd, offset);
    if (p.ShadowExitMjd) out << "  out of shadow " << ClockTimeText(*p.ShadowExitMjd, offset);
    if (p.BrightestMagnitude) out << "  mag " << FixedText(*p.BrightestMagnitude, 1);
    out << '\n';
  }
}

// Times that do not apply go through JsonTime as null, so each pass object has the same keys,
// while the text form leaves such parts out. A satellite without passes gets an empty array.
void WritePassesJson(JsonWriter& json, const TwoLineElements& set, const Sgp4Orbit& orbit,
                     const Observer& place, const std::vector<SatellitePass>& passes,
                     double offset) {
  // Rise and set are on the horizon: only the culmination gives its altitude.
  const auto moment = [&](std::string_view key, const PassMoment& m, bool withAltitude) {
    json.Key(key).BeginObject();
    JsonTime(json, "time", m.UtcMjd, offset);
    json.Key("azimuth").Fixed(m.AzimuthDeg, 2);
    if (withAltitude) json.Key("altitude").Fixed(m.AltitudeDeg, 2);
    json.EndObject();
  };
  json.BeginObject();
  json.Key("number").Whole(set.CatalogNumber);
  json.Key("name").String(set.Name);
  json.Key("epoch").String(EpochText(set));
  json.Key("passes").BeginArray();
  for (const SatellitePass& p : passes) {
    json.BeginObject();
    moment("rise", p.Rise, false);
    moment("culmination", p.Culmination, true);
    json.Key("culmination_range_km").Fixed(CulminationRangeKm(orbit, place, p), 1);
    moment("set", p.Set, false);
    JsonTime(json, "visible_from", p.VisibleFromMjd, offset);
    JsonTime(json, "visible_to", p.VisibleToMjd, offset);
    JsonTime(json, "shadow_entry", p.ShadowEntryMjd, offset);
    JsonTime(json, "shadow_exit", p.ShadowExitMjd, offset);
    json.Key("magnitude").Number(p.BrightestMagnitude, 3);
    json.EndObject();
  }
  json.EndArray().EndObject();
}

// Finds the satellites the word matches, then computes and prints the passes of each in turn; one
// word may find several, and each gets its own heading or JSON object. An unknown satellite ends
// with 1, but a satellite without a pass is no failure and leaves the status at 0.
int Passes(const CommandLine& line, const CommandContext& context) {
  double days = 10;
  std::string error;
  // days keeps its 10 when the option is absent. Both checks of the command line come before the
  // element files are read.
  if (!ReadBoundedOption(line.Options, "days", 0, 30, days, error))
    return ReportUsageError(context, "passes", error);
  if (line.Words.size() != 1)
    return ReportUsageError(context, "passes", "give one satellite's name or catalogue number");
  ObservationOptions observation;
  int status = 0;
  if (!ReadObservation(line, context, "passes", SettingsFileNeed::ForThePlace, observation,
                       status)) return status;
  const ObservingState& state = observation.Store.State();
  const Instant at = state.Instant.At;
  CommandMessages messages(context.Err, "passes");
  const auto groups = ReadSatelliteGroups(observation.Dir, messages);
  const auto found = FindSatellites(groups, line.Words[0]);
  if (found.empty()) {
    messages.Report("no kept satellite is named or numbered \"" + line.Words[0] +
                    "\" (kestrava-cli satellites import FILE keeps them)");
    return 1;
  }
  const auto magnitudes = ReadStandardMagnitudes(observation.Dir, messages);
  const bool json = line.Options.Has("json");
  std::string text;
  // The writer exists in either mode, but text stays empty unless json is set. The array opened
  // below takes one object from each turn of the loop and is closed after it.
  JsonWriter writer(text);
  if (json) {
    writer.BeginObject();
    JsonTime(writer, "from", at.Mjd, at.ZoneOffsetDays);
    JsonTime(writer, "to", at.Mjd + days, at.ZoneOffsetDays);
    writer.Key("satellites").BeginArray();
  }
  for (const TwoLineElements& set : found) {
    const double age = ElementAgeDays(set, at.Mjd);
    // fabs makes the warning work in both directions: with a limit of 14, an age of -20 days warns
    // just like one of 20. The passes are still computed.
    if (std::fabs(age) > kStaleSatelliteElementDays)
      messages.Report(set.Name + "'s elements are " + FixedText(age, 0) +
                      " days from their epoch: its places may be kilometres off");
    const auto standard = magnitudes.find(set.CatalogNumber);
    const Sgp4Orbit orbit(set);
    // A satellite without a listed standard magnitude is passed on with nullopt, and its passes
    // are searched for all the same.
    std::vector<SatellitePass> passes =
        FindPasses(orbit, state.Place, at.Mjd, at.Mjd + days,
                   standard == magnitudes.end() ? std::nullopt : std::optional(standard->second));
    // A pass without VisibleFromMjd has no part that can be seen. When none remain, the satellite
    // is still printed, with "no pass" or an empty array.
    if (!line.Options.Has("all"))
      std::erase_if(passes, [](const SatellitePass& p) { return !p.VisibleFromMjd; });
    if (json) WritePassesJson(writer, set, orbit, state.Place, passes, at.ZoneOffsetDays);
    else PrintPassesText(context.Out, set, orbit, state.Place, passes, at.ZoneOffsetDays);
  }
  if (json) {
    writer.EndArray().EndObject();
    context.Out << text << '\n';
  }
  return 0;
}

}  // namespace

int RunSatellitesImportCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kImportSyntax, context, Import);
}

int RunSatellitesListCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kListSyntax, context, List);
}

int RunPassesCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kPassesSyntax, context, Passes);
}

}  // namespace kestrava
