/*
 * Looks up a typed name and writes a card for each match, with its places and its rise and set for
 * one instant and observer. FindNames checks the text and the limit, then reads the planning
 * scene, whose sky, moment, place and ephemeris serve all the matches. Each match gives an
 * ObjectCard and an ObjectNow with the values of the moment; these become rows of text, or a JSON
 * object that also holds the events of the clock's whole day.
 */
#include "cli/find_command.h"

#include <array>

#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "cli/planning_scene.h"
#include "common/column_text.h"
#include "common/imported_orbit.h"
#include "common/json_writer.h"
#include "observing/card_rows.h"
#include "observing/clock_text.h"
#include "observing/object_day.h"
#include "search/name_index.h"
#include "search/object_card.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "find";

constexpr auto kOptions =
    JoinedOptions(kPlanningSceneOptions, OptionsOf(OptionKind::Value, "limit"),
                  OptionsOf(OptionKind::Flag, "json"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli find TEXT [--limit N] [--json] [--date YYYY-MM-DD] [--time HH:MM:SS]
                         [--longitude DEG] [--latitude DEG] [--dir DIR]

The stars, deep-sky objects, constellations and bodies whose name or
designation begins with TEXT, best first, each with its card for the instant
and place: the places J2000 and of date, azimuth and altitude, the rise,
transit and set of the passage in progress (the next one when it is down),
dated when not today (for the Sun the twilights of the night in progress or
to come, for the Moon its phase). Any
usual form works in any case: M31, "M 31", "NGC 224", "Andromeda Galaxy",
Vega, "alpha Lyr", "HIP 91262", "HD 172167", Jupiter, Lyra. A misspelt name
finds the names close to it.

  --limit N          at most N matches, 1..100 (default: 5)
  --json             an array of the matches instead of the cards; rise,
                     transit and set as ISO times with the clock's offset,
                     circumpolar and never_rises true or false, and "day":
                     every rise, transit and set of the clock's day (for the
                     Sun every dawn and dusk of its twilights)
  --date, --time     the instant on the clock of --zone, else of kestrava.conf's
                     zone, else of the computer's (default: now)
)";

// The text is every argument that is not an option or an option's value.
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, kPlanningSceneUsage, kAnyNumberOfWords};

// Every event of the clock's day: "day": {"date", "rise", "transit", "set"
// (arrays of ISO times), and for the Sun "twilights" [{"twilight", "event",
// "time"}]} in time order.
void AppendDayJson(JsonWriter& json, const ObjectDay& day, double offsetDays) {
  // A day can hold no event of a kind or more than one, so the times go into an array; a list
  // without events is written as [] and its key stays.
  const auto times = [&json, offsetDays](std::string_view key, const std::vector<double>& mjds) {
    json.Key(key).BeginArray();
    for (double mjd : mjds) json.String(IsoClockText(mjd, offsetDays));
    json.EndArray();
  };
  json.Key("day").BeginObject();
  // The first ten characters are the date on the observer's clock. With an offset of +01:00 a day
  // that starts at 23:00 UTC on the 20th is dated the 21st.
  json.Key("date").String(IsoClockText(day.StartMjd, offsetDays).substr(0, 10));
  times("rise", day.Horizon.Rises);
  times("transit", day.Horizon.Transits);
  times("set", day.Horizon.Sets);
  if (!day.Twilights.empty()) {
    json.Key("twilights").BeginArray();
    for (const TwilightEvent& event : day.Twilights) {
      json.BeginObject();
      json.Key("twilight").String(event.Twilight);
      json.Key("event").String(event.Dawn ? "dawn" : "dusk");
      json.Key("time").String(IsoClockText(event.MjdUt, offsetDays));
      json.EndObject();
    }
    json.EndArray();
  }
  json.EndObject();
}

// Writes one match into the array that FindNames has opened. Missing values are shown in two ways:
// the constellation, the size and the times of the passage keep their keys and become null, while
// the twilights, the Moon's values, the distance and the element epoch are left out altogether.
void AppendCardJson(JsonWriter& json, const ObjectCard& card, const ObjectNow& now,
                    const ObjectDay& day) {
  const auto optionalText = [&json](std::string_view key, const std::string& text) {
    if (text.empty()) {
      json.Key(key).Null();
    } else {
      json.Key(key).String(text);
    }
  };
  const auto time = [&json, &now](std::string_view key, const std::optional<double>& mjd) {
    if (mjd) {
      json.Key(key).String(IsoClockText(*mjd, now.Moment.ZoneOffsetDays));
    } else {
      json.Key(key).Null();
    }
  };
  json.BeginObject();
  json.Key("name").String(card.Name);
  json.Key("designations").BeginArray();
  for (const std::string& designation : card.Designations) json.String(designation);
  json.EndArray();
  json.Key("type").String(card.Type);
  optionalText("constellation", card.Constellation);
  // The card's own magnitude goes first; the one computed for the moment fills in only when the
  // card has none.
  json.Key("magnitude").Number(card.Magnitude ? card.Magnitude : now.BodyMagnitude, kCardDigits);
  optionalText("size", SizeText(card));
  json.Key("ra_j2000").Number(card.RaJ2000Deg, kCardDigits);
  json.Key("dec_j2000").Number(card.DecJ2000Deg, kCardDigits);
  json.Key("ra").Number(now.RaOfDateDeg, kCardDigits);
  json.Key("dec").Number(now.DecOfDateDeg, kCardDigits);
  json.Key("azimuth").Number(now.AzimuthDeg, kCardDigits);
  json.Key("altitude").Number(now.AltitudeDeg, kCardDigits);
  time("rise", now.Passage.Rise);
  time("transit", now.Passage.Transit);
  time("set", now.Passage.Set);
  // Both flags test the same Kind, so at most one is true. They tell a missing rise or set of an
  // object that stays up from that of one that stays down.
  json.Key("circumpolar").Bool(now.Passage.Kind == DayKind::AlwaysUp);
  json.Key("never_rises").Bool(now.Passage.Kind == DayKind::AlwaysDown);
  if (now.SunTwilights) {
    // Each stay runs through the night, so its Start is the dusk and its End the dawn: Civil.Start
    // is written as civil_dusk. The pointers refer into now, which outlives the loop.
    const std::pair<std::string, const AltitudeStay*> twilights[] = {
        {"civil", &now.SunTwilights->Civil},
        {"nautical", &now.SunTwilights->Nautical},
        {"astronomical", &now.SunTwilights->Astronomical}};
    for (const auto& [name, events] : twilights) {
      time(name + "_dusk", events->Start);
      time(name + "_dawn", events->End);
    }
  }
  if (now.MoonIlluminated) json.Key("illuminated").Number(*now.MoonIlluminated, kCardDigits);
  if (now.MoonAgeDays) json.Key("moon_age").Number(*now.MoonAgeDays, kCardDigits);
  if (now.DistanceAu) json.Key("distance_au").Number(*now.DistanceAu, kCardDigits);
  AppendDayJson(json, day, now.Moment.ZoneOffsetDays);
  if (now.ElementEpochJd) json.Key("element_epoch").String(EpochDateText(*now.ElementEpochJd));
  json.EndObject();
}

void PrintCardText(std::ostream& out, const ObjectCard& card, const ObjectNow& now) {
  out << card.Name << '\n';
  for (const CardRow& row : CardRows(card, now)) {
    // The width is counted in columns of the display, not in bytes, so that labels with longer
    // characters still line up. A label 9 columns wide gets 13 blanks; one of 22 or more gets a
    // single blank. Testing the width first also keeps the unsigned subtraction from wrapping
    // round.
    const size_t width = DisplayWidth(row.Label);
    out << "  " << row.Label << std::string(width < 22 ? 22 - width : 1, ' ') << row.Value << '\n';
  }
}

int FindNames(const CommandLine& line, const CommandContext& context) {
  const ParsedOptions& options = line.Options;
  // M 31 typed as two arguments and "M 31" typed as one give the same text here.
  const std::string typed = line.JoinedWords();
  if (typed.empty()) return ReportUsageError(context, kCommand, "give a name to find");
  size_t limit = 5;
  if (const auto text = options.Value("limit")) {
    std::string error;
    const std::optional<double> n = ReadBoundedNumber("limit", *text, 1, 100, error);
    if (!n) return ReportUsageError(context, kCommand, error);
    // The cast cuts off any fraction, so 5.9 would become 5; the lower bound of 1 keeps the limit
    // from reaching 0.
    limit = static_cast<size_t>(*n);
  }
  int status = 0;
  // The scene is read after the text and the limit have passed, so a mistake in those is reported
  // without this work. When nothing comes back, status holds the exit status to return.
  const std::optional<PlanningScene> scene = ReadPlanningScene(options, context, kCommand, status);
  if (!scene) return status;

  const NameIndex index(scene->Sky);
  const SearchAnswer answer = index.Find(typed, limit);
  if (answer.Matches.empty()) {
    CommandMessages(context.Err, kCommand).Report(NotFoundText(typed, answer));
    // With --json the output is still a valid, empty array, while the message goes to the error
    // stream.
    if (options.Has("json")) context.Out << "[]\n";
    return 1;
  }
  // The JSON is gathered in text and written in one go after the loop. Text cards go straight to
  // the output, so this string stays empty without --json.
  std::string text;
  JsonWriter json(text);
  if (options.Has("json")) json.BeginArray();
  for (size_t i = 0; i < answer.Matches.size(); ++i) {
    const ObjectRef object = answer.Matches[i].Object;
    const ObjectCard card = MakeObjectCard(scene->Sky, object);
    const ObjectNow now =
        ComputeObjectNow(scene->Sky, object, scene->Moment, scene->Place, *scene->Ephemeris);
    if (options.Has("json")) {
      // The day's events are computed for JSON alone, since the text card is made without them.
      AppendCardJson(json, card, now,
                     ComputeObjectDay(scene->Sky, object, scene->Moment, scene->Place,
                                      *scene->Ephemeris));
    } else {
      if (i > 0) context.Out << '\n';
      PrintCardText(context.Out, card, now);
    }
  }
  if (options.Has("json")) {
    json.EndArray();
    context.Out << text << '\n';
  }
  return 0;
}

}  // namespace

int RunFindCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, FindNames);
}

const CommandSyntax& FindSyntax() { return kSyntax; }

}  // namespace kestrava
