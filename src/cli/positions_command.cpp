/*
 * Computes where the Sun, the Moon and the other bodies stand at one instant or at each instant of
 * a range, and prints a table block or a line of JSON for each. PrintPositions settles the
 * options, the place and the instants, then takes each instant through the same steps: compute the
 * snapshot, set the Moon's age, choose the rows, print. Rows are indices into the snapshot's
 * bodies, and both printers read them through RowOf, so table and JSON start from the same
 * numbers. The ephemeris, the imported bodies and the Moon's age keeper are shared by all
 * instants.
 */
#include "cli/positions_command.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "astro/compute_sky.h"
#include "astro/moon_age.h"
#include "astro/time_base.h"
#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "cli/instant_range.h"
#include "cli/local_clock_text.h"
#include "cli/observation_options.h"
#include "common/angle_text.h"
#include "common/column_text.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "elements/element_store.h"
#include "search/sky_object.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "positions";

constexpr auto kOptions = JoinedOptions(kObservationOptions, kMethodOption,
                                        OptionsOf(OptionKind::Value, "from", "to", "step"),
                                        OptionsOf(OptionKind::Flag, "json", "moons"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli positions [--date YYYY-MM-DD] [--time HH:MM:SS]
                              [--from DATE TIME --to DATE TIME --step STEP]
                              [--longitude DEG] [--latitude DEG] [--method classic|true]
                              [--moons] [--json] [--dir DIR]

Right ascension, declination, azimuth and altitude of the Sun, the Moon and the
planets Mercury to Pluto for one instant and place, or for many; under the
true method also of the comets and asteroids imported (kestrava-cli elements)
that can be bright enough to see.

  --date YYYY-MM-DD  local date, 1900..2100 (default: today)
  --time HH:MM:SS    local clock time (default: now)
                     Both are on the clock of --zone (below).
  --from DATE TIME   first instant of a table, on the clock of --zone (below)
  --to DATE TIME     last instant of the table (kept when a step lands on it)
  --step STEP        elapsed time between instants: 30s, 10m, 2h, 1d (the
                     clock's jump at a change of summer time shows in the table)
  --longitude DEG    east positive, -180..360 (default: from KESTRAV.INI)
  --latitude DEG     north positive, -90..90 (default: from KESTRAV.INI)
  --method M         true (default): apparent places of date, seen from the
                     place, altitude refracted; classic: the first version's
                     series, each in its own frame, no refraction
  --dir DIR          where KESTRAV.INI and EPHEM.CHB are (default: the window's
                     folder, $XDG_DATA_HOME/kestrava)
  --moons            also the moons of Jupiter and Saturn (true method),
                     after the planets, with their own slots
  --json             one JSON object a line instead of the table

Azimuth counts from the north point through east (90 east, 180 south, 270 west).
)";

constexpr std::string_view kSharedUsage[] = {kPlaceOptionsUsage};
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, kSharedUsage};

// Name is a view and True points into the snapshot the row was made from, so a row may be used
// only while that snapshot lives.
struct BodyRow {
  int Slot = 0;  // the object's place in the list, from 1: a number that stays with it
  std::string_view Name;
  double Ra = 0;        // degrees; geocentric apparent of date (classic: its own frame)
  double Dec = 0;       // degrees
  double Azimuth = 0;   // degrees from north through east
  double Altitude = 0;  // degrees, refracted for the true method
  const TrueBodyPlaces* True = nullptr;  // the true method's other numbers
};

// The row of the object `index` of the snapshot's list: its place as every
// consumer reads it, the true method's of date geocentric.
BodyRow RowOf(const SkySnapshot& sky, size_t index) {
  const SolarSystemObject& body = sky.Bodies[index];
  const SkyObjectPlace place = PlaceAt(sky, body);
  BodyRow row;
  // Counted over the snapshot's whole list, not over the rows listed: with the indices 0, 1 and 4
  // listed the slots are 1, 2 and 5. Hiding the moons thus renumbers nothing.
  row.Slot = static_cast<int>(index + 1);
  row.Name = body.Name;
  // A body without the true method's numbers falls back to the place it is drawn at. Azimuth and
  // altitude below come from the same place under both methods.
  row.Ra = body.True ? body.True->Apparent.Ra : place.Drawn.Ra;
  row.Dec = body.True ? body.True->Apparent.Dec : place.Drawn.Dec;
  row.Azimuth = place.AzimuthDeg;
  row.Altitude = place.AltitudeDeg;
  // The address of the value inside the optional, with null for a body that has none. Both
  // printers test this pointer before they write the extra numbers.
  row.True = body.True ? &*body.True : nullptr;
  return row;
}

// The rows a table lists: every object but the planets' moons, unless asked.
std::vector<size_t> ListedRows(const SkySnapshot& sky, bool moons) {
  // Holds indices rather than bodies, so that RowOf can still derive each slot from the position
  // in the full list.
  std::vector<size_t> rows;
  for (size_t i = 0; i < sky.Bodies.size(); ++i) {
    if (moons || sky.Bodies[i].Kind != BodyKind::PlanetMoon) rows.push_back(i);
  }
  return rows;
}

// The Moon of the snapshot's list: its age and lit fraction head the table.
const SolarSystemObject* MoonOf(const SkySnapshot& sky) {
  return FindBody(sky.Bodies, kMoonName);
}

// The Moon's age: the classic series' own, or by the true method the days
// since the new moon (MoonAgeKeeper).
double MoonAgeOf(const SkySnapshot& sky) {
  const SolarSystemObject* moon = MoonOf(sky);
  // A list without the Moon gives 0 rather than an error.
  return moon ? moon->AgeDays : 0;
}

// "2026-01-15T21:00:00Z" of a Modified Julian Date, to the nearest second.
std::string UtcText(double mjd) {
  // The UTC seconds are wrapped as a local clock reading only so that ReadingText can write them;
  // no zone offset is added. The blank between date and time then becomes a T: "2026-01-15
  // 21:00:00" turns into "2026-01-15T21:00:00Z". This relies on ReadingText writing that blank.
  const LocalSeconds clock{UtcSecondsOf(mjd).time_since_epoch()};
  std::string text = ReadingText(clock);
  text[text.find(' ')] = 'T';
  return text + 'Z';
}

const char* MethodName(SkyMethod method) {
  return method == SkyMethod::True ? "true" : "classic";
}

// The clock and the place head the table: "Instant    2026-01-15 22:00:00 CET
// (UTC+1)", "UTC        2026-01-15T21:00:00Z", "Place      Berlin, longitude
// 13.4105, latitude 52.5244, 43 m". The method, the place and the columns'
// names stand only in the first instant's block when `first`: they are the
// same for every instant of a table.
void PrintTable(std::ostream& out, const SkySnapshot& sky, std::span<const size_t> rows,
                double moonAge, const ClockReading& reading,
                const ObservationOptions& observation, bool first) {
  const bool isTrue = sky.Method == SkyMethod::True;
  // Carries its own comma, so a place without a name leaves no stray one in front of the
  // longitude.
  const std::string name = observation.PlaceName.empty() ? "" : observation.PlaceName + ", ";
  if (first) {
    out << "Method     "
        << (isTrue ? "true (apparent places of date, seen from the place, altitude refracted)"
                   : "classic (each body in its own frame, no refraction)")
        << '\n';
  }
  out << "Instant    " << ReadingText(reading.Local) << ' ' << ZoneLabel(reading.Offset)
      << "\nUTC        " << UtcText(sky.At.Mjd) << '\n';
  if (first) {
    out << "Place      " << name << "longitude " << FixedText(sky.Where.Longitude, 4)
        << ", latitude " << FixedText(sky.Where.Latitude, 4) << ", "
        << FixedText(sky.Where.ElevationMetres, 0) << " m\n";
  }
  out << "MJD        " << FixedText(sky.At.Mjd, 6) << '\n';
  if (isTrue) out << "\u0394T         " << FixedText(sky.DeltaTSeconds, 1) << " s (TT - UT)\n";
  out << "Sidereal   " << FixedText(sky.SiderealDeg, 4) << "\u00b0 ("
      << RightAscensionText(sky.SiderealDeg) << ")\nMoon's age " << FixedText(moonAge, 4)
      << " days";
  // The lit part is a fraction, so 0.253 prints as 25.3%. It belongs to the true method's numbers
  // and is left off where the Moon has none.
  if (const SolarSystemObject* moon = MoonOf(sky); moon && moon->True)
    out << ", " << FixedText(moon->True->Illuminated * 100, 1) << "% lit";
  out << "\n\n";
  // As wide as the longest name listed ("Enceladus"), at least 8.
  size_t nameWidth = 8;
  for (const size_t i : rows) nameWidth = std::max(nameWidth, sky.Bodies[i].Name.size());
  if (first) {
    // The widths repeat those of the rows below, column by column: 15, 9, 14 and 9, then 12 and 13
    // for J2000, 9 and 10, and last 9, 12 and 7. "Slot " stands over four digits and a blank.
    // Change a width in both places or the headings drift off their numbers.
    out << "Slot " << LeftAligned("Body", nameWidth) << RightAligned("RA", 15)
        << RightAligned("RA\u00b0", 9) << RightAligned("Dec", 14) << RightAligned("Dec\u00b0", 9);
    if (isTrue) out << RightAligned("RA J2000\u00b0", 12) << RightAligned("Dec J2000\u00b0", 13);
    out << RightAligned("Azimuth", 9) << RightAligned("Altitude", 10);
    if (isTrue)
      out << RightAligned("Airless", 9) << RightAligned("Dist au", 12) << RightAligned("Mag", 7);
    out << '\n';
  }
  for (const size_t i : rows) {
    const BodyRow row = RowOf(sky, i);
    out << RightAligned(std::to_string(row.Slot), 4) << ' '
        << LeftAligned(std::string(row.Name), nameWidth)
        << RightAligned(RightAscensionText(row.Ra), 15) << RightAligned(FixedText(row.Ra, 3), 9)
        << RightAligned(DeclinationText(row.Dec), 14) << RightAligned(FixedText(row.Dec, 3), 9);
    // The headings go by the snapshot's method and these cells by the body, so the columns rely on
    // each body of a true snapshot carrying its True numbers.
    if (row.True) {
      out << RightAligned(FixedText(row.True->Astrometric.Ra, 3), 12)
          << RightAligned(FixedText(row.True->Astrometric.Dec, 3), 13);
    }
    out << RightAligned(FixedText(row.Azimuth, 2), 9)
        << RightAligned(FixedText(row.Altitude, 2), 10);
    if (row.True) {
      out << RightAligned(FixedText(row.True->AirlessAltitude, 2), 9)
          << RightAligned(FixedText(row.True->DistanceAu, 6), 12)
          << RightAligned(FixedText(row.True->Magnitude, 2), 7);
    }
    // Exactly 0 counts as below. Under the true method the altitude tested is the refracted one,
    // so a body lifted into view by refraction is not marked even when its airless altitude is
    // negative.
    out << (row.Altitude <= 0 ? "  below horizon" : "") << '\n';
  }
}

// One line of JSON for the snapshot, appended to line.
void AppendJson(std::string& line, const SkySnapshot& sky, std::span<const size_t> rows,
                double moonAge) {
  // The writer adds to the string it is given, so the caller must empty the line between
  // snapshots.
  JsonWriter json(line);
  json.BeginObject();
  json.Key("mjd").Number(sky.At.Mjd);
  json.Key("sidereal_deg").Number(sky.SiderealDeg);
  json.Key("moon_age").Number(moonAge);
  json.Key("method").String(MethodName(sky.Method));
  json.Key("utc").String(UtcText(sky.At.Mjd));
  // The classic method writes null instead of dropping the key, so a reader finds the same keys
  // under both methods.
  if (sky.Method == SkyMethod::True) {
    json.Key("delta_t").Number(sky.DeltaTSeconds);
  } else {
    json.Key("delta_t").Null();
  }
  json.Key("place").BeginObject();
  json.Key("longitude").Number(sky.Where.Longitude);
  json.Key("latitude").Number(sky.Where.Latitude);
  json.EndObject();
  json.Key("bodies").BeginArray();
  for (const size_t i : rows) {
    const BodyRow row = RowOf(sky, i);
    json.BeginObject();
    json.Key("slot").Whole(row.Slot);
    json.Key("name").String(row.Name);
    json.Key("ra").Number(row.Ra);
    json.Key("dec").Number(row.Dec);
    json.Key("azimuth").Number(row.Azimuth);
    json.Key("altitude").Number(row.Altitude);
    if (const TrueBodyPlaces* t = row.True) {
      json.Key("ra_j2000").Number(t->Astrometric.Ra);
      json.Key("dec_j2000").Number(t->Astrometric.Dec);
      json.Key("ra_topo").Number(t->Topocentric.Ra);
      json.Key("dec_topo").Number(t->Topocentric.Dec);
      json.Key("altitude_airless").Number(t->AirlessAltitude);
      json.Key("distance_au").Number(t->DistanceAu);
      json.Key("magnitude").Number(t->Magnitude);
      json.Key("illuminated").Number(t->Illuminated);
    } else {
      // The same eight keys as in the branch above, in the same order. A key added there belongs
      // here too, or the objects of the two methods would differ in shape.
      for (const char* key : {"ra_j2000", "dec_j2000", "ra_topo", "dec_topo", "altitude_airless",
                              "distance_au", "magnitude", "illuminated"}) {
        json.Key(key).Null();
      }
    }
    json.EndObject();
  }
  json.EndArray().EndObject();
  line += '\n';
}

int PrintPositions(const CommandLine& commandLine, const CommandContext& context) {
  const ParsedOptions& options = commandLine.Options;

  CommandMessages messages(context.Err, kCommand);
  ObservationOptions observation;
  std::optional<std::vector<Instant>> range;
  std::string error;
  // The order matters: the range is read on the zone that the first call settles, and || runs the
  // second call only when the first has succeeded.
  if (!ReadObservationOptions(options, context, observation, messages, error) ||
      !ReadInstantRange(options, *observation.Zone, range, error)) {
    return ReportUsageError(context, kCommand, error);
  }
  // A range brings its own first instant, so a separate date or time would contradict it.
  if (range && (observation.Date || observation.Time)) {
    return ReportUsageError(context, kCommand, "--from cannot be given with --date or --time");
  }
  if (!LoadStateAsked(observation, SettingsFileNeed::ForThePlace, context.Now, messages)) return 1;
  // Refers into observation's store, which therefore has to stay as it is until the last snapshot
  // is computed.
  const Observer& where = observation.Store.State().Place;
  // Without a range the state's single instant becomes a list of one, so both cases run through
  // the same loop.
  const std::vector<Instant> instants =
      range ? *range : std::vector<Instant>{observation.Store.State().Instant.At};
  const Ephemeris* ephemeris = nullptr;
  if (observation.Method == SkyMethod::True) {
    // A table stops before its first line when the file lacks one of its instants.
    for (const Instant& at : instants) {
      // Asked for each instant before anything is printed. The pointer left from the last call is
      // the one that serves the whole loop below.
      ephemeris = context.Ephemeris.At(observation.Dir, at, messages);
      if (!ephemeris) return 1;
    }
  }
  // Loaded once for the whole table. This shared pointer keeps the bodies alive while the loop
  // passes them on as a plain pointer.
  const std::shared_ptr<const ImportedBodies> imported =
      LoadShownElements(observation.Dir, messages);
  std::string line;
  // Stands outside the loop so that one keeper serves all the instants of a table.
  MoonAgeKeeper moonAges;
  for (size_t i = 0; i < instants.size(); ++i) {
    SkySnapshot sky =
        ComputeSkySnapshot(observation.Method, instants[i], where, ephemeris, imported.get());
    // Has to come before MoonAgeOf, which reads the age out of the snapshot that this call is
    // given.
    moonAges.SetTrueAge(sky, ephemeris);
    const double moonAge = MoonAgeOf(sky);
    const std::vector<size_t> rows = ListedRows(sky, options.Has("moons"));
    if (options.Has("json")) {
      // AppendJson only adds to the string; without this the second line would repeat the first.
      line.clear();
      AppendJson(line, sky, rows, moonAge);
      context.Out.write(line.data(), static_cast<std::streamsize>(line.size()));
    } else {
      // A blank line between the blocks, with none before the first.
      if (i > 0) context.Out << '\n';
      // Each instant of a range is read on the zone's clock by itself, so the offset may change
      // within a table: an hour's step across the start of summer time can go from 01:30 CET to
      // 03:30 CEST.
      PrintTable(context.Out, sky, rows, moonAge,
                 range ? ReadClock(*observation.Zone, UtcSecondsOf(instants[i].Mjd))
                       : ReadingAsked(observation, context.Now),
                 observation, i == 0);
    }
  }
  // Kept out of the JSON, where a line that is no object would break a reader that takes one
  // object a line.
  if (!options.Has("json")) context.Out << "Azimuth from north through east.\n";
  return 0;
}

}  // namespace

// --from and --to are declared as options with one value but are typed as two words, a date and a
// time, so the arguments go through WithJoinedInstants before they are parsed.
int RunPositionsCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(WithJoinedInstants(args), kSyntax, context, PrintPositions);
}

const CommandSyntax& PositionsSyntax() { return kSyntax; }

}  // namespace kestrava
