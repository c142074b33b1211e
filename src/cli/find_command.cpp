#include "cli/find_command.h"

#include <array>
#include <cstdio>

#include "cli/angle_text.h"
#include "cli/command_line.h"
#include "cli/json_text.h"
#include "cli/planning_scene.h"
#include "observing/card_rows.h"
#include "observing/clock_text.h"
#include "search/name_index.h"
#include "search/object_card.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "find";

constexpr auto kOptions = WithSceneOptions(std::array<OptionDefinition, 3>{{
    {"limit", OptionKind::Value},
    {"json", OptionKind::Flag},
    {"help", OptionKind::Flag},
}});

constexpr const char* kUsage =
    "usage: kestrava-cli find TEXT [--limit N] [--json] [--date YYYY-MM-DD] [--time HH:MM:SS]\n"
    "                         [--longitude DEG] [--latitude DEG] [--dir DIR]\n"
    "\n"
    "The stars, deep-sky objects, constellations and bodies whose name or\n"
    "designation begins with TEXT, best first, each with its card for the instant\n"
    "and place: the places J2000 and of date, azimuth and altitude, rise, transit\n"
    "and set on the clock (for the Sun its twilights, for the Moon its phase). Any\n"
    "usual form works in any case: M31, \"M 31\", \"NGC 224\", \"Andromeda Galaxy\",\n"
    "Vega, \"alpha Lyr\", \"HIP 91262\", \"HD 172167\", Jupiter, Lyra. A misspelt name\n"
    "finds the names close to it.\n"
    "\n"
    "  --limit N          at most N matches, 1..100 (default: 5)\n"
    "  --json             an array of the matches instead of the cards\n"
    "  --date, --time     the instant on the clock of --zone, else of kestrava.conf's\n"
    "                     zone, else of the computer's (default: now)\n"
    "  --longitude, --latitude\n"
    "                     the place, degrees east and north (default: the settings')\n"
    "  --dir DIR          where the data files are (default: the window's folder,\n"
    "                     $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)\n";

std::string JsonOptionalString(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}

std::string JsonTime(const std::optional<double>& mjd, double offsetDays) {
  return mjd ? JsonString(IsoClockText(*mjd, offsetDays)) : "null";
}

void PrintCardJson(std::ostream& out, const ObjectCard& card, const ObjectNow& now,
                   double offsetDays) {
  out << "{\"name\":" << JsonString(card.Name) << ", \"designations\":[";
  for (size_t i = 0; i < card.Designations.size(); ++i) {
    out << (i == 0 ? "" : ", ") << JsonString(card.Designations[i]);
  }
  const std::optional<double> magnitude = card.Magnitude ? card.Magnitude : now.BodyMagnitude;
  out << "], \"type\":" << JsonString(card.Type)
      << ", \"constellation\":" << JsonOptionalString(card.Constellation)
      << ", \"magnitude\":" << JsonNumber(magnitude)
      << ", \"size\":" << JsonOptionalString(SizeText(card))
      << ", \"ra_j2000\":" << JsonNumber(card.RaJ2000Deg)
      << ", \"dec_j2000\":" << JsonNumber(card.DecJ2000Deg)
      << ", \"ra\":" << JsonNumber(now.RaOfDateDeg) << ", \"dec\":" << JsonNumber(now.DecOfDateDeg)
      << ", \"azimuth\":" << JsonNumber(now.AzimuthDeg)
      << ", \"altitude\":" << JsonNumber(now.AltitudeDeg)
      << ", \"rise\":" << JsonTime(now.Events.Rise, offsetDays)
      << ", \"transit\":" << JsonTime(now.Events.Transit, offsetDays)
      << ", \"set\":" << JsonTime(now.Events.Set, offsetDays);
  if (now.SunTwilights) {
    const std::pair<const char*, const TwilightEvents*> twilights[] = {
        {"civil", &now.SunTwilights->Civil},
        {"nautical", &now.SunTwilights->Nautical},
        {"astronomical", &now.SunTwilights->Astronomical}};
    for (const auto& [name, events] : twilights) {
      out << ", \"" << name << "_dusk\":" << JsonTime(events->Dusk, offsetDays) << ", \"" << name
          << "_dawn\":" << JsonTime(events->Dawn, offsetDays);
    }
  }
  if (now.MoonIlluminated) out << ", \"illuminated\":" << JsonNumber(now.MoonIlluminated);
  if (now.DistanceAu) out << ", \"distance_au\":" << JsonNumber(now.DistanceAu);
  out << "}";
}

void PrintCardText(std::ostream& out, const ObjectCard& card, const ObjectNow& now,
                   double offsetDays) {
  out << card.Name << '\n';
  for (const CardRow& row : CardRows(card, now, offsetDays)) {
    const size_t width = DisplayWidth(row.Label);
    out << "  " << row.Label << std::string(width < 22 ? 22 - width : 1, ' ') << row.Value << '\n';
  }
}

}  // namespace

int RunFindCommand(std::span<const std::string> args, const CommandContext& context) {
  // The text is every argument that is not an option or an option's value.
  const WordsAndOptions split = SplitWords(args, kOptions);
  const ParseResult parsed = ParseOptions(split.Options, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage;
    return 0;
  }
  std::string typed;
  for (const std::string& w : split.Words) typed += (typed.empty() ? "" : " ") + w;
  if (typed.empty()) return ReportUsageError(context, kCommand, "give a name to find");
  size_t limit = 5;
  if (const auto text = options.Value("limit")) {
    std::string error;
    const std::optional<double> n = ReadBoundedNumber("limit", *text, 1, 100, error);
    if (!n) return ReportUsageError(context, kCommand, error);
    limit = static_cast<size_t>(*n);
  }
  int status = 0;
  const std::optional<PlanningScene> scene = ReadPlanningScene(options, context, kCommand, status);
  if (!scene) return status;

  const NameIndex index(scene->Sky);
  const SearchAnswer answer = index.Find(typed, limit);
  if (answer.Matches.empty()) {
    CommandMessages(context.Err, kCommand).Report(NotFoundText(typed, answer));
    if (options.Has("json")) context.Out << "[]\n";
    return 1;
  }
  const double offset = scene->Moment.ZoneOffsetDays;
  if (options.Has("json")) context.Out << '[';
  for (size_t i = 0; i < answer.Matches.size(); ++i) {
    const ObjectRef object = answer.Matches[i].Object;
    const ObjectCard card = MakeObjectCard(scene->Sky, object);
    const ObjectNow now =
        ComputeObjectNow(scene->Sky, object, scene->Moment, scene->Place, *scene->Ephemeris);
    if (options.Has("json")) {
      if (i > 0) context.Out << ", ";
      PrintCardJson(context.Out, card, now, offset);
    } else {
      if (i > 0) context.Out << '\n';
      PrintCardText(context.Out, card, now, offset);
    }
  }
  if (options.Has("json")) context.Out << "]\n";
  return 0;
}

}  // namespace kestrava
