/*
 * Lists what stands above an altitude during one night, as a table or a JSON object.
 * RunTonightCommand hands the arguments to RunCommandLine together with PrintTonight, which checks
 * the options, reads the scene, settles the span and passes it to ListTonight; PrintText or
 * PrintJson then writes the entries. The numbers and the sort word are checked before the scene is
 * read, but --from and --to only after it, since their times count from the scene's day. Times
 * travel as Modified Julian Dates and become clock text only when printed.
 */
#include "cli/tonight_command.h"

#include <array>

#include "cli/command_syntax.h"
#include "cli/local_clock_text.h"
#include "cli/planning_scene.h"
#include "common/column_text.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "observing/clock_text.h"
#include "observing/tonight_list.h"
#include "planning/horizon_events.h"
#include "search/sky_object.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "tonight";

// PrintTonight and GivenSpan look these options up by the same names, so a name changed here must
// change there too.
constexpr auto kOptions = JoinedOptions(
    kPlanningSceneOptions,
    OptionsOf(OptionKind::Value, "altitude", "magnitude", "type", "sort", "from", "to", "limit"),
    OptionsOf(OptionKind::Flag, "json"), kHelpOption);

// The ranges and defaults below are plain text: the bounds and the starting limit in PrintTonight
// have to be kept in step with them by hand.
constexpr std::string_view kUsage =
    R"(usage: kestrava-cli tonight [--altitude DEG] [--magnitude M] [--type WORD]
                            [--sort best|transit|altitude] [--from HH:MM --to HH:MM]
                            [--limit N] [--json] [--date YYYY-MM-DD]
                            [--longitude DEG] [--latitude DEG] [--dir DIR]

The stars, deep-sky objects, the Moon and the planets that stand above an
altitude during the night after the date: from the end of the evening's
astronomical twilight to the beginning of the morning's (the 24 hours from
noon in a polar night, when the Sun stays below -18° all day), or the span
given, each with the time it stands highest and its rise and set around
then, as its card gives them.

  --altitude DEG     at least this high, 0..89 (default: 20)
  --magnitude M      at most this faint, -30..30 (default: by type, what a
                     newcomer would look at: stars to 2, clusters to 6,
                     galaxies and nebulae to 8.5, the Moon and the planets
                     to 6)
  --type WORD        of a type with this word: galaxy, cluster, nebula, star,
                     planet ... (default: every type)
  --sort ORDER       best (default: the Moon, the planets, the named stars,
                     Messier's objects and the common-named deep-sky objects
                     brighter than 5 first, each group by the time it stands
                     highest), transit or altitude
  --from, --to       the span on the clock instead of the darkness
  --limit N          at most N objects, 1..100000 (default: 100)
  --json             an object with the span, whether it is dark all day, and
                     the list
)";

constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, kEveningSceneUsage};

// The span of --from and --to on the evening of the moment's day; the end
// is the next morning when it is not later than the start.
std::optional<NightSpan> GivenSpan(const ParsedOptions& options, const LookMoment& moment,
                                   std::string& error) {
  const auto from = options.Value("from"), to = options.Value("to");
  if (!from && !to) return std::nullopt;
  // No span given and a faulty one both return nothing; only a filled error tells the caller which
  // it was.
  if (!from || !to) {
    error = "give both --from and --to";
    return std::nullopt;
  }
  const auto start = ReadTimeText(*from), end = ReadTimeText(*to);
  if (!start || !end) {
    error = "--from and --to take a time (HH:MM)";
    return std::nullopt;
  }
  const double day = moment.DayStartMjd();
  NightSpan span{day + DayFraction(*start), day + DayFraction(*end)};
  // From 22:00 to 02:30 starts as day + 0.917 and day + 0.104, and the end moves on to day +
  // 1.104. Equal times give a span of 24 hours.
  if (span.EndMjd <= span.StartMjd) span.EndMjd += 1;
  return span;
}

// The rise and set dated when not on the evening's date, as the card's.
void PrintText(std::ostream& out, const SkyCatalogue& sky, const NightSpan& span,
               const LookMoment& moment, const std::vector<TonightEntry>& entries) {
  const double offset = moment.ZoneOffsetDays;
  // Wide enough for "2027-01-04 03:12".
  constexpr int kEventWidth = 16;
  // The heading repeats the widths of the row below it, so both must change together; the 11 of
  // "above" holds two five-character times and the dash between them.
  out << "From " << NightSpanText(span, offset, kAstronomicalTwilightDeg) << "\n\n"
      << LeftAligned("name", 26) << ' ' << LeftAligned("type", 20) << "   mag  best   alt  "
      << LeftAligned("above", 11) << "  " << LeftAligned("transit", 7) << "  "
      << LeftAligned("rise", kEventWidth) << "  set\n";
  for (const TonightEntry& e : entries) {
    const SkyObject object = SkyObjectOf(sky, e.Object);
    out << LeftAligned(object.Name, 26) << ' ' << LeftAligned(object.Type, 20) << ' '
        << RightAligned(FixedText(e.Magnitude, 1), 5) << ' '
        << RightAligned(ClockTimeText(e.BestMjd, offset), 5) << ' '
        << RightAligned(FixedText(e.BestAltitudeDeg, 0), 4) << "°  "
        << ClockTimeText(e.UpFromMjd, offset) << "–" << ClockTimeText(e.UpToMjd, offset) << "  "
        << LeftAligned(ClockTimeText(e.TransitMjd, offset), 7) << "  "
        << LeftAligned(moment.EventText(e.RiseMjd), kEventWidth) << "  "
        << moment.EventText(e.SetMjd) << '\n';
  }
}

// Takes only the zone offset, not the whole moment, because each time is written with IsoClockText
// and needs no dating relative to the evening.
void PrintJson(std::ostream& out, const SkyCatalogue& sky, const NightSpan& span, double offset,
               const std::vector<TonightEntry>& entries) {
  std::string text;
  JsonWriter json(text);
  const auto time = [&json, offset](std::string_view key, double mjd) {
    json.Key(key).String(IsoClockText(mjd, offset));
  };
  // An entry without a rise or a set still gets the key, with null as its value, so every object
  // in the list has the same keys.
  const auto event = [&json, &time](std::string_view key, const std::optional<double>& mjd) {
    if (mjd) {
      time(key, *mjd);
    } else {
      json.Key(key).Null();
    }
  };
  json.BeginObject();
  time("start", span.StartMjd);
  time("end", span.EndMjd);
  json.Key("dark_all_day").Bool(span.SunBelowAllDay);
  json.Key("objects").BeginArray();
  for (const TonightEntry& e : entries) {
    const SkyObject object = SkyObjectOf(sky, e.Object);
    json.BeginObject();
    json.Key("name").String(object.Name);
    json.Key("type").String(object.Type);
    json.Key("magnitude").Number(e.Magnitude, kCardDigits);
    time("best_time", e.BestMjd);
    json.Key("best_altitude").Number(e.BestAltitudeDeg, kCardDigits);
    time("above_from", e.UpFromMjd);
    time("above_to", e.UpToMjd);
    time("transit", e.TransitMjd);
    event("rise", e.RiseMjd);
    event("set", e.SetMjd);
    json.EndObject();
  }
  json.EndArray().EndObject();
  // The object is built whole in memory and goes out in one write, ended by a newline.
  out << text << '\n';
}

// Returns the exit status: that of a usage error for bad options, the scene's own when it cannot
// be read, 1 when there is no darkness, otherwise 0. An empty list still counts as success.
int PrintTonight(const CommandLine& line, const CommandContext& context) {
  const ParsedOptions& options = line.Options;
  TonightFilter filter;
  size_t limit = 100;
  std::string error;
  const auto number = [&](const char* name, double low, double high, double& value) {
    return ReadBoundedOption(options, name, low, high, value, error);
  };
  // The limit passes through a double because the shared reader works on doubles. The cast back
  // cuts off any fraction, and the lower bound of 1 keeps the result from reaching 0.
  double limitNumber = static_cast<double>(limit);
  double magnitude = 0;
  // The chain stops at the first option that fails, so error describes that one when it is
  // reported.
  if (!number("altitude", 0, 89, filter.MinAltitudeDeg) ||
      !number("magnitude", -30, 30, magnitude) || !number("limit", 1, 100000, limitNumber)) {
    return ReportUsageError(context, kCommand, error);
  }
  // Set only when the option was given: 0 is a valid limit, so the number alone could not tell
  // "not given" from "--magnitude 0". Without it the filter's limits by type stay in force.
  if (options.Value("magnitude")) filter.MagnitudeLimit = magnitude;
  limit = static_cast<size_t>(limitNumber);
  filter.TypeWord = options.Value("type").value_or("");
  TonightOrder order = TonightOrder::BestTime;
  if (const auto sort = options.Value("sort")) {
    if (*sort == "transit") {
      order = TonightOrder::Transit;
    } else if (*sort == "altitude") {
      // The word "best" passes through this chain without a branch of its own and keeps the order
      // set above; any other unknown word is refused.
      order = TonightOrder::Altitude;
    } else if (*sort != "best") {
      return ReportUsageError(context, kCommand, "--sort takes best, transit or altitude");
    }
  }
  int status = 0;
  // On failure the scene is empty and status holds what to return.
  const std::optional<PlanningScene> scene = ReadPlanningScene(options, context, kCommand, status);
  if (!scene) return status;
  std::optional<NightSpan> span = GivenSpan(options, scene->Moment, error);
  // This test has to come before the one for an empty span; otherwise a mistyped --from would
  // quietly be replaced by the night's darkness.
  if (!error.empty()) return ReportUsageError(context, kCommand, error);
  if (!span) {
    span = NightBelow(scene->Moment, scene->Place, *scene->Ephemeris, kAstronomicalTwilightDeg);
  }
  // Still empty only when neither time was given and NightBelow found no span. The arguments were
  // usable, so this returns 1 and not the usage status.
  if (!span) {
    CommandMessages(context.Err, kCommand)
        .Report("the Sun stays above -18° tonight: no darkness; give --from and --to");
    return 1;
  }
  const std::vector<TonightEntry> entries =
      ListTonight(scene->Sky, *span, scene->Place, *scene->Ephemeris, filter, order, limit);
  if (options.Has("json")) {
    PrintJson(context.Out, scene->Sky, *span, scene->Moment.ZoneOffsetDays, entries);
  } else {
    PrintText(context.Out, scene->Sky, *span, scene->Moment, entries);
  }
  return 0;
}

}  // namespace

// The span of arguments is only passed on; parsing happens in RunCommandLine, which calls
// PrintTonight with the result.
int RunTonightCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, PrintTonight);
}

// The reference stays valid for the whole run, since kSyntax is a constant at namespace scope.
const CommandSyntax& TonightSyntax() { return kSyntax; }

}  // namespace kestrava
