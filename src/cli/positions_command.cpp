#include "cli/positions_command.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "astro/compute_sky.h"
#include "astro/horizontal.h"
#include "astro/time_base.h"
#include "cli/angle_text.h"
#include "cli/command_line.h"
#include "cli/instant_range.h"
#include "cli/local_clock_text.h"
#include "cli/observation_options.h"
#include "common/body_slots.h"
#include "common/c_number_scope.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "positions";

constexpr std::array<OptionDefinition, 14> kOptions{{
    kPlaceOption,
    kZoneOption,
    kElevationOption,
    {"date", OptionKind::Value},
    {"time", OptionKind::Value},
    {"from", OptionKind::Value},
    {"to", OptionKind::Value},
    {"step", OptionKind::Value},
    {"longitude", OptionKind::Value},
    {"latitude", OptionKind::Value},
    {"dir", OptionKind::Value},
    {"method", OptionKind::Value},
    {"json", OptionKind::Flag},
    {"help", OptionKind::Flag},
}};

constexpr const char* kUsage =
    "usage: kestrava-cli positions [--date YYYY-MM-DD] [--time HH:MM:SS]\n"
    "                              [--from DATE TIME --to DATE TIME --step STEP]\n"
    "                              [--longitude DEG] [--latitude DEG] [--method classic|true]\n"
    "                              [--json] [--dir DIR]\n"
    "\n"
    "Right ascension, declination, azimuth and altitude of the Sun, the Moon and the\n"
    "planets Mercury to Pluto for one instant and place, or for many.\n"
    "\n"
    "  --date YYYY-MM-DD  local date, 1900..2100 (default: today)\n"
    "  --time HH:MM:SS    local clock time (default: now)\n"
    "                     Both are on the clock of --zone (below).\n"
    "  --from DATE TIME   first instant of a table, on the clock of --zone (below)\n"
    "  --to DATE TIME     last instant of the table (kept when a step lands on it)\n"
    "  --step STEP        elapsed time between instants: 30s, 10m, 2h, 1d (the\n"
    "                     clock's jump at a change of summer time shows in the table)\n"
    "  --longitude DEG    east positive, -180..360 (default: from KESTRAV.INI)\n"
    "  --latitude DEG     north positive, -90..90 (default: from KESTRAV.INI)\n"
    "  --method M         true (default): apparent places of date, seen from the\n"
    "                     place, altitude refracted; classic: the first version's\n"
    "                     series, each in its own frame, no refraction\n"
    "  --dir DIR          where KESTRAV.INI and EPHEM.CHB are (default: the working\n"
    "                     directory)\n"
    "  --json             one JSON object a line instead of the table\n"
    "\n"
    "Azimuth counts from the north point through east (90 east, 180 south, 270 west).\n";

// The classic azimuth counts from the south through west; the north-based
// one is half a turn on.
double AzimuthFromNorth(const HorizontalPosition& p) {
  return std::fmod(static_cast<double>(p.Azimuth) + 180, 360);
}

struct BodyRow {
  int Slot = 0;
  double Ra = 0;        // degrees; geocentric apparent of date (classic: its own frame)
  double Dec = 0;       // degrees
  double Azimuth = 0;   // degrees from north through east
  double Altitude = 0;  // degrees, refracted for the true method
  const TrueBodyPlaces* True = nullptr;  // the true method's other numbers
};

// The rows of every body of the snapshot.
std::array<BodyRow, kBodyCount> RowsOf(const SkySnapshot& sky) {
  std::array<BodyRow, kBodyCount> rows;
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    BodyRow& row = rows[slot - 1];
    row.Slot = slot;
    if (sky.Method == SkyMethod::True) {
      const TrueBodyPlaces& t = sky.True[slot];
      row.Ra = t.Apparent.Ra;
      row.Dec = t.Apparent.Dec;
      row.Azimuth = t.Azimuth;
      row.Altitude = t.Altitude;
      row.True = &t;
    } else {
      row.Ra = sky.Bodies[slot].Ra;
      row.Dec = sky.Bodies[slot].Dec;
      const HorizontalPosition p = HorizontalOf(sky, sky.Bodies[slot]);
      row.Azimuth = AzimuthFromNorth(p);
      row.Altitude = p.Altitude;
    }
  }
  return rows;
}

std::string Format(const char* format, auto... values) {
  const CNumberScope cNumbers;
  std::string text(std::snprintf(nullptr, 0, format, values...), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

// "2026-01-15 21:00:00" (or with "T" between and "Z" after, for UTC) of a
// Modified Julian Date, to the nearest second.
std::string CalendarText(double mjd, bool iso) {
  using namespace std::chrono;
  const sys_seconds seconds = UtcSecondsOf(mjd);
  const auto day = floor<days>(seconds);
  const year_month_day date(day);
  const hh_mm_ss<std::chrono::seconds> clock(seconds - day);
  return Format(iso ? "%04d-%02u-%02uT%02ld:%02ld:%02ldZ" : "%04d-%02u-%02u %02ld:%02ld:%02ld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                static_cast<long>(clock.minutes().count()),
                static_cast<long>(clock.seconds().count()));
}

const char* MethodName(SkyMethod method) {
  return method == SkyMethod::True ? "true" : "classic";
}

// Pads on the left to width screen characters.
std::string RightAligned(const std::string& text, size_t width) {
  const size_t shown = DisplayWidth(text);
  return shown >= width ? text : std::string(width - shown, ' ') + text;
}

// The clock and the place head the table: "Instant    2026-01-15 22:00:00 CET
// (UTC+1)", "UTC        2026-01-15T21:00:00Z", "Place      Berlin, longitude
// 13.4105, latitude 52.5244, 43 m".
void PrintTable(std::ostream& out, const SkySnapshot& sky, const ClockReading& reading,
                const ObservationOptions& observation) {
  const bool isTrue = sky.Method == SkyMethod::True;
  const std::string name = observation.PlaceName.empty() ? "" : observation.PlaceName + ", ";
  out << Format("Method     %s\n", isTrue ? "true (apparent places of date, seen from the place, "
                                            "altitude refracted)"
                                          : "classic (each body in its own frame, no refraction)")
      << "Instant    " << ReadingText(reading.Local) << ' ' << ZoneLabel(reading.Offset) << '\n'
      << "UTC        " << CalendarText(sky.At.Mjd, true) << '\n'
      << Format("Place      %slongitude %.4f, latitude %.4f, %.0f m\n", name.c_str(),
                sky.Where.Longitude, sky.Where.Latitude, sky.Where.ElevationMetres)
      << Format("MJD        %.6f\n", sky.At.Mjd);
  if (isTrue) out << Format("\u0394T         %.1f s (TT - UT)\n", sky.DeltaTSeconds);
  out << Format("Sidereal   %.4f\u00b0 (%s)\n", sky.SiderealDeg,
                RightAscensionText(sky.SiderealDeg).c_str())
      << Format("Moon's age %.4f days", sky.MoonAge);
  if (isTrue) out << Format(", %.1f%% lit", sky.True[kMoon].Illuminated * 100);
  out << "\n\n";
  out << Format("%-4s %-8s", "Slot", "Body") << RightAligned("RA", 15)
      << RightAligned("RA\u00b0", 9) << RightAligned("Dec", 14) << RightAligned("Dec\u00b0", 9);
  if (isTrue) out << RightAligned("RA J2000\u00b0", 12) << RightAligned("Dec J2000\u00b0", 13);
  out << RightAligned("Azimuth", 9) << RightAligned("Altitude", 10);
  if (isTrue)
    out << RightAligned("Airless", 9) << RightAligned("Dist au", 12) << RightAligned("Mag", 7);
  out << '\n';
  for (const BodyRow& row : RowsOf(sky)) {
    out << Format("%4d %-8s", row.Slot, std::string(BodyName(row.Slot)).c_str())
        << RightAligned(RightAscensionText(row.Ra), 15) << RightAligned(Format("%.3f", row.Ra), 9)
        << RightAligned(DeclinationText(row.Dec), 14) << RightAligned(Format("%.3f", row.Dec), 9);
    if (row.True) {
      out << RightAligned(Format("%.3f", row.True->Astrometric.Ra), 12)
          << RightAligned(Format("%.3f", row.True->Astrometric.Dec), 13);
    }
    out << RightAligned(Format("%.2f", row.Azimuth), 9)
        << RightAligned(Format("%.2f", row.Altitude), 10);
    if (row.True) {
      out << RightAligned(Format("%.2f", row.True->AirlessAltitude), 9)
          << RightAligned(Format("%.6f", row.True->DistanceAu), 12)
          << RightAligned(Format("%.2f", row.True->Magnitude), 7);
    }
    out << (row.Altitude <= 0 ? "  below horizon" : "") << '\n';
  }
  out << "Azimuth from north through east.\n";
}

void PrintJson(std::ostream& out, const SkySnapshot& sky) {
  const bool isTrue = sky.Method == SkyMethod::True;
  out << Format("{\"mjd\":%.17g, \"sidereal_deg\":%.17g, \"moon_age\":%.17g, ", sky.At.Mjd,
                sky.SiderealDeg, sky.MoonAge)
      << Format("\"method\":\"%s\", \"utc\":\"%s\", ", MethodName(sky.Method),
                CalendarText(sky.At.Mjd, true).c_str())
      << (isTrue ? Format("\"delta_t\":%.17g, ", sky.DeltaTSeconds) : "\"delta_t\":null, ")
      << Format("\"place\":{\"longitude\":%.17g, \"latitude\":%.17g}, \"bodies\":[",
                sky.Where.Longitude, sky.Where.Latitude);
  for (const BodyRow& row : RowsOf(sky)) {
    out << (row.Slot == kFirstBody ? "" : ", ")
        << Format("{\"slot\":%d, \"name\":\"%s\", ", row.Slot,
                  std::string(BodyName(row.Slot)).c_str())
        << Format("\"ra\":%.17g, \"dec\":%.17g, \"azimuth\":%.17g, \"altitude\":%.17g", row.Ra,
                  row.Dec, row.Azimuth, row.Altitude);
    if (const TrueBodyPlaces* t = row.True) {
      out << Format(", \"ra_j2000\":%.17g, \"dec_j2000\":%.17g", t->Astrometric.Ra,
                    t->Astrometric.Dec)
          << Format(", \"ra_topo\":%.17g, \"dec_topo\":%.17g", t->Topocentric.Ra,
                    t->Topocentric.Dec)
          << Format(", \"altitude_airless\":%.17g, \"distance_au\":%.17g", t->AirlessAltitude,
                    t->DistanceAu)
          << Format(", \"magnitude\":%.17g, \"illuminated\":%.17g}", t->Magnitude, t->Illuminated);
    } else {
      out << ", \"ra_j2000\":null, \"dec_j2000\":null, \"ra_topo\":null, \"dec_topo\":null"
             ", \"altitude_airless\":null, \"distance_au\":null, \"magnitude\":null"
             ", \"illuminated\":null}";
    }
  }
  out << "]}\n";
}

}  // namespace

int RunPositionsCommand(std::span<const std::string> args, const CommandContext& context) {
  const std::vector<std::string> joined = WithJoinedInstants(args);
  const ParseResult parsed = ParseOptions(joined, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage << kPlaceOptionsUsage;
    return 0;
  }

  CommandMessages messages(context.Err, kCommand);
  ObservationOptions observation;
  std::optional<std::vector<Instant>> range;
  std::string error;
  if (!ReadObservationOptions(options, context, observation, messages, error) ||
      !ReadInstantRange(options, *observation.Zone, range, error)) {
    return ReportUsageError(context, kCommand, error);
  }
  if (range && (observation.Date || observation.Time)) {
    return ReportUsageError(context, kCommand, "--from cannot be given with --date or --time");
  }
  if (!LoadStateAsked(observation, SettingsFileNeed::ForThePlace, context.Now, messages)) return 1;
  const Observer& where = observation.Store.State().Place;
  const Ephemeris* ephemeris = observation.Method == SkyMethod::True
                                   ? context.Ephemeris.In(observation.Dir, messages)
                                   : nullptr;
  if (observation.Method == SkyMethod::True && !ephemeris) return 1;
  const std::vector<Instant> instants =
      range ? *range : std::vector<Instant>{InstantAsked(observation, context.Now)};
  for (size_t i = 0; i < instants.size(); ++i) {
    const SkySnapshot sky = ComputeSkySnapshot(observation.Method, instants[i], where, ephemeris);
    if (options.Has("json")) {
      PrintJson(context.Out, sky);
    } else {
      if (i > 0) context.Out << '\n';
      PrintTable(context.Out, sky,
                 range ? ReadClock(*observation.Zone, UtcSecondsOf(instants[i].Mjd))
                       : ReadingAsked(observation, context.Now),
                 observation);
    }
  }
  return 0;
}

}  // namespace kestrava
