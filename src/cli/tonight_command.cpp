#include "cli/tonight_command.h"

#include <array>
#include <cstdio>

#include "cli/angle_text.h"
#include "cli/json_text.h"
#include "cli/local_clock_text.h"
#include "cli/planning_scene.h"
#include "observing/clock_text.h"
#include "observing/tonight_list.h"
#include "planning/horizon_events.h"
#include "search/object_card.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "tonight";

constexpr auto kOptions = WithSceneOptions(std::array<OptionDefinition, 9>{{
    {"altitude", OptionKind::Value},
    {"magnitude", OptionKind::Value},
    {"type", OptionKind::Value},
    {"sort", OptionKind::Value},
    {"from", OptionKind::Value},
    {"to", OptionKind::Value},
    {"limit", OptionKind::Value},
    {"json", OptionKind::Flag},
    {"help", OptionKind::Flag},
}});

constexpr const char* kUsage =
    "usage: kestrava-cli tonight [--altitude DEG] [--magnitude M] [--type WORD]\n"
    "                            [--sort transit|altitude] [--from HH:MM --to HH:MM]\n"
    "                            [--limit N] [--json] [--date YYYY-MM-DD]\n"
    "                            [--longitude DEG] [--latitude DEG] [--dir DIR]\n"
    "\n"
    "The stars, deep-sky objects, the Moon and the planets that stand above an\n"
    "altitude during the night after the date: from the end of the evening's\n"
    "astronomical twilight to the beginning of the morning's (the 24 hours from\n"
    "noon in a polar night, when the Sun stays below -18° all day), or the span\n"
    "given, each with the time it stands highest.\n"
    "\n"
    "  --altitude DEG     at least this high, 0..89 (default: 30)\n"
    "  --magnitude M      at most this faint, -30..30 (default: 6)\n"
    "  --type WORD        of a type with this word: galaxy, cluster, nebula, star,\n"
    "                     planet ... (default: every type)\n"
    "  --sort ORDER       transit (default) or altitude\n"
    "  --from, --to       the span on the clock instead of the darkness\n"
    "  --limit N          at most N objects, 1..100000 (default: 30)\n"
    "  --json             an object with the span, whether it is dark all day, and\n"
    "                     the list\n"
    "  --date             the evening, on the clock of --zone, else of kestrava.conf's\n"
    "                     zone, else of the computer's (default: today)\n"
    "  --longitude, --latitude\n"
    "                     the place, degrees east and north (default: the settings')\n"
    "  --dir DIR          where the data files are (default: the window's folder,\n"
    "                     $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)\n";

// The span of --from and --to on the evening of the moment's day; the end
// is the next morning when it is not later than the start.
std::optional<NightSpan> GivenSpan(const ParsedOptions& options, const LookMoment& moment,
                                   std::string& error) {
  const auto from = options.Value("from"), to = options.Value("to");
  if (!from && !to) return std::nullopt;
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
  if (span.EndMjd <= span.StartMjd) span.EndMjd += 1;
  return span;
}

void PrintText(std::ostream& out, const SkyCatalogue& sky, const NightSpan& span, double offset,
               const std::vector<TonightEntry>& entries) {
  out << "From " << NightSpanText(span, offset, kAstronomicalTwilightDeg) << '\n';
  char line[160];
  std::snprintf(line, sizeof line, "%-26s %-20s %5s %5s %5s  %-11s  %s\n", "name", "type", "mag",
                "best", "alt", "above", "transit");
  out << '\n' << line;
  for (const TonightEntry& e : entries) {
    const ObjectCard card = MakeObjectCard(sky, e.Object);
    const auto pad = [](const std::string& text, size_t width) {
      const size_t shown = DisplayWidth(text);
      return shown >= width ? text : text + std::string(width - shown, ' ');
    };
    std::snprintf(line, sizeof line, " %5.1f %5s %4.0f°  %s–%s  %s\n", e.Magnitude,
                  ClockTimeText(e.BestMjd, offset).c_str(), e.BestAltitudeDeg,
                  ClockTimeText(e.UpFromMjd, offset).c_str(),
                  ClockTimeText(e.UpToMjd, offset).c_str(),
                  ClockTimeText(e.TransitMjd, offset).c_str());
    out << pad(card.Name, 26) << ' ' << pad(card.Type, 20) << line;
  }
}

void PrintJson(std::ostream& out, const SkyCatalogue& sky, const NightSpan& span, double offset,
               const std::vector<TonightEntry>& entries) {
  const auto time = [offset](double mjd) { return JsonString(IsoClockText(mjd, offset)); };
  out << "{\"start\":" << time(span.StartMjd) << ", \"end\":" << time(span.EndMjd)
      << ", \"dark_all_day\":" << (span.SunBelowAllDay ? "true" : "false") << ", \"objects\":[";
  for (size_t i = 0; i < entries.size(); ++i) {
    const TonightEntry& e = entries[i];
    const ObjectCard card = MakeObjectCard(sky, e.Object);
    out << (i == 0 ? "" : ", ") << "{\"name\":" << JsonString(card.Name)
        << ", \"type\":" << JsonString(card.Type) << ", \"magnitude\":" << JsonNumber(e.Magnitude)
        << ", \"best_time\":" << time(e.BestMjd)
        << ", \"best_altitude\":" << JsonNumber(e.BestAltitudeDeg)
        << ", \"above_from\":" << time(e.UpFromMjd) << ", \"above_to\":" << time(e.UpToMjd)
        << ", \"transit\":" << time(e.TransitMjd) << "}";
  }
  out << "]}\n";
}

}  // namespace

int RunTonightCommand(std::span<const std::string> args, const CommandContext& context) {
  const ParseResult parsed = ParseOptions(args, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage;
    return 0;
  }
  TonightFilter filter;
  size_t limit = 30;
  std::string error;
  const auto number = [&](const char* name, double low, double high, double& value) {
    const auto text = options.Value(name);
    if (!text) return true;
    const std::optional<double> n = ReadBoundedNumber(name, *text, low, high, error);
    if (n) value = *n;
    return n.has_value();
  };
  double limitNumber = static_cast<double>(limit);
  if (!number("altitude", 0, 89, filter.MinAltitudeDeg) ||
      !number("magnitude", -30, 30, filter.MagnitudeLimit) ||
      !number("limit", 1, 100000, limitNumber)) {
    return ReportUsageError(context, kCommand, error);
  }
  limit = static_cast<size_t>(limitNumber);
  filter.TypeWord = options.Value("type").value_or("");
  TonightOrder order = TonightOrder::Transit;
  if (const auto sort = options.Value("sort")) {
    if (*sort != "transit" && *sort != "altitude")
      return ReportUsageError(context, kCommand, "--sort takes transit or altitude");
    if (*sort == "altitude") order = TonightOrder::Altitude;
  }
  int status = 0;
  const std::optional<PlanningScene> scene = ReadPlanningScene(options, context, kCommand, status);
  if (!scene) return status;
  std::optional<NightSpan> span = GivenSpan(options, scene->Moment, error);
  if (!error.empty()) return ReportUsageError(context, kCommand, error);
  if (!span) {
    span = NightBelow(scene->Moment, scene->Place, *scene->Ephemeris, kAstronomicalTwilightDeg);
  }
  if (!span) {
    CommandMessages(context.Err, kCommand)
        .Report("the Sun stays above -18° tonight: no darkness; give --from and --to");
    return 1;
  }
  const std::vector<TonightEntry> entries =
      ListTonight(scene->Sky, *span, scene->Place, *scene->Ephemeris, filter, order, limit);
  const double offset = scene->Moment.ZoneOffsetDays;
  if (options.Has("json")) {
    PrintJson(context.Out, scene->Sky, *span, offset, entries);
  } else {
    PrintText(context.Out, scene->Sky, *span, offset, entries);
  }
  return 0;
}

}  // namespace kestrava
