#include "cli/positions_command.h"

#include <array>
#include <cstdio>
#include <optional>

#include "astro/compute_sky.h"
#include "astro/horizontal.h"
#include "astro/time_base.h"
#include "catalog/settings_file.h"
#include "cli/angle_text.h"
#include "cli/command_line.h"
#include "cli/local_clock_text.h"
#include "cli/observation_options.h"
#include "common/body_slots.h"
#include "common/c_number_scope.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "positions";

constexpr std::array<OptionDefinition, 10> kOptions{{
    kPlaceOption,
    kZoneOption,
    kElevationOption,
    {"date", OptionKind::Value},
    {"time", OptionKind::Value},
    {"longitude", OptionKind::Value},
    {"latitude", OptionKind::Value},
    {"dir", OptionKind::Value},
    {"json", OptionKind::Flag},
    {"help", OptionKind::Flag},
}};

constexpr const char* kUsage =
    "usage: kestrava-cli positions [--date YYYY-MM-DD] [--time HH:MM:SS]\n"
    "                              [--longitude DEG] [--latitude DEG] [--json] [--dir DIR]\n"
    "\n"
    "Right ascension, declination, azimuth and altitude of the Sun, the Moon and the\n"
    "planets Mercury to Pluto for one instant and place.\n"
    "\n"
    "  --date YYYY-MM-DD  local date, 1900..2100 (default: today)\n"
    "  --time HH:MM:SS    local clock time (default: now)\n"
    "                     Both are on the clock of --zone (below).\n"
    "  --longitude DEG    east positive, -180..360 (default: from KESTRAV.INI)\n"
    "  --latitude DEG     north positive, -90..90 (default: from KESTRAV.INI)\n"
    "  --dir DIR          where KESTRAV.INI is (default: the working directory)\n"
    "  --json             one JSON object instead of the table\n"
    "\n"
    "Azimuth counts from the south point through west (90 west, 180 north, 270 east).\n";

struct BodyRow {
  int Slot = 0;
  double Ra = 0;   // degrees
  double Dec = 0;  // degrees
  HorizontalPosition Sky;
};

struct Positions {
  double Mjd = 0;
  double SiderealDeg = 0;
  double MoonAge = 0;
  std::array<BodyRow, kBodyCount> Bodies;
};

// What the main view shows for the snapshot with the bodies switched on.
Positions PositionsOf(const SkySnapshot& sky) {
  Positions p;
  p.Mjd = sky.At.Mjd;
  p.SiderealDeg = sky.SiderealDeg;
  p.MoonAge = sky.MoonAge;
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    BodyRow& row = p.Bodies[slot - 1];
    row.Slot = slot;
    row.Ra = sky.Bodies[slot].Ra;
    row.Dec = sky.Bodies[slot].Dec;
    row.Sky = HorizontalOf(sky, sky.Bodies[slot]);
  }
  return p;
}

std::string Format(const char* format, auto... values) {
  const CNumberScope cNumbers;
  std::string text(std::snprintf(nullptr, 0, format, values...), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

// Pads on the left to width screen characters.
std::string RightAligned(const std::string& text, size_t width) {
  const size_t shown = DisplayWidth(text);
  return shown >= width ? text : std::string(width - shown, ' ') + text;
}

// The clock and the place head the table: "Instant    2026-01-15 22:00:00 CET
// (UTC+1)", "Place      Berlin, longitude 13.4105, latitude 52.5244, 43 m".
void PrintTable(std::ostream& out, const Positions& p, const ClockReading& reading,
                const ObservationOptions& observation, const Observer& where) {
  const std::string name = observation.PlaceName.empty() ? "" : observation.PlaceName + ", ";
  out << "Instant    " << ReadingText(reading.Local) << ' ' << ZoneLabel(reading.Offset) << '\n'

      << Format("Place      %slongitude %.4f, latitude %.4f, %.0f m\n", name.c_str(),
                where.Longitude, where.Latitude, observation.Elevation.value_or(0))
      << Format("MJD        %.6f\n", p.Mjd)
      << Format("Sidereal   %.4f\u00b0 (%s)\n", p.SiderealDeg,
                RightAscensionText(p.SiderealDeg).c_str())
      << Format("Moon's age %.4f days\n", p.MoonAge) << '\n';
  out << Format("%-4s %-8s", "Slot", "Body") << RightAligned("RA", 15)
      << RightAligned("RA\u00b0", 9) << RightAligned("Dec", 14) << RightAligned("Dec\u00b0", 9)
      << RightAligned("Azimuth", 9) << RightAligned("Altitude", 10) << '\n';
  for (const BodyRow& row : p.Bodies) {
    out << Format("%4d %-8s", row.Slot, std::string(BodyName(row.Slot)).c_str())
        << RightAligned(RightAscensionText(row.Ra), 15) << RightAligned(Format("%.3f", row.Ra), 9)
        << RightAligned(DeclinationText(row.Dec), 14) << RightAligned(Format("%.3f", row.Dec), 9)
        << RightAligned(Format("%.2f", static_cast<double>(row.Sky.Azimuth)), 9)
        << RightAligned(Format("%.2f", row.Sky.Altitude), 10)
        << (row.Sky.Altitude <= 0 ? "  below horizon" : "") << '\n';
  }
}

void PrintJson(std::ostream& out, const Positions& p) {
  out << Format("{\"mjd\":%.17g, \"sidereal_deg\":%.17g, \"moon_age\":%.17g, \"bodies\":[", p.Mjd,
                p.SiderealDeg, p.MoonAge);
  for (const BodyRow& row : p.Bodies) {
    out << (row.Slot == kFirstBody ? "" : ", ")
        << Format("{\"slot\":%d, \"name\":\"%s\", ", row.Slot,
                  std::string(BodyName(row.Slot)).c_str())
        << Format("\"ra\":%.17g, \"dec\":%.17g, \"azimuth\":%.17g, \"altitude\":%.17g}", row.Ra,
                  row.Dec, static_cast<double>(row.Sky.Azimuth), row.Sky.Altitude);
  }
  out << "]}\n";
}

}  // namespace

int RunPositionsCommand(std::span<const std::string> args, const CommandContext& context) {
  const ParseResult parsed = ParseOptions(args, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage << kPlaceOptionsUsage;
    return 0;
  }

  ObservationOptions observation;
  std::string error;
  if (!ReadObservationOptions(options, context, observation, error)) {
    return ReportUsageError(context, kCommand, error);
  }
  SharedValues shared;
  if (!observation.Longitude || !observation.Latitude) {
    CommandMessages messages(context.Err, kCommand);
    const std::optional<Settings> settings =
        ReadSettingsFile(observation.Dir / kSettingsFileName, messages);
    if (!settings) return 1;
    StoreSettings(*settings, shared);
  }
  const Observer where = ObserverAsked(observation, shared.Settings);
  const Positions positions = PositionsOf(
      ComputeSkySnapshot(SkyMethod::Classic, InstantAsked(observation, context.Now), where));
  if (options.Has("json")) {
    PrintJson(context.Out, positions);
  } else {
    PrintTable(context.Out, positions, ReadingAsked(observation, context.Now), observation, where);
  }
  return 0;
}

}  // namespace kestrava
