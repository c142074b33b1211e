/*
 * Finds when the satellites kept in a folder pass through a rectangular camera frame during a span
 * of time. The frame's centre, the place and the clock's zone are read before the span, whose
 * dates need that zone; the stored settings follow, since they supply the optics where no camera
 * is typed. Each element set is then searched on its own, the crossings of all sets are sorted
 * together by entry, and the result goes out as text or as one JSON object. Times are kept as UTC
 * day numbers and get the zone's offset only when they are written.
 */
#include "cli/crossings_command.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "catalog/conf_settings.h"
#include "chart/frame_optics.h"
#include "cli/instant_range.h"
#include "cli/observation_options.h"
#include "cli/sensor_option.h"
#include "common/angle_text.h"
#include "common/angles.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "common/sexagesimal_text.h"
#include "observing/clock_text.h"
#include "satellites/frame_crossings.h"
#include "satellites/satellite_store.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "crossings";
constexpr std::string_view kHelp[] = {kDataFolderUsage, kPlaceOptionsUsage};

constexpr auto kOptions = JoinedOptions(
    kObservationOptions,
    OptionsOf(OptionKind::Value, "ra", "dec", "camera", "focal", "rotation", "from", "to"),
    OptionsOf(OptionKind::Flag, "of-date", "json"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli crossings --ra HHhMM.Mm --dec DEG [--of-date]
                         [--camera WxH --focal MM] [--rotation DEG]
                         --from YYYY-MM-DD HH:MM:SS --to YYYY-MM-DD HH:MM:SS
                         [--json] [--longitude DEG] [--latitude DEG] [--dir DIR]

The kept satellites that cross the camera frame centred on the place during
the span, over the observer's horizon: when each enters and leaves the frame,
where (degrees from the middle towards the frame's right side and its top, as
the chart shows it), its altitude, and whether it is sunlit. The frame is the
chart's, of kestrava.conf, or of --camera on --focal.

  --ra HHhMM.Mm      J2000 right ascension of the frame's centre, e.g. 05h35.3m,
                     5:35:17 or 5.588
  --dec DEG          J2000 declination of the centre, -90..90, e.g. -5:23:00
  --of-date          --ra and --dec are the place of date
  --camera WxH       the camera's sensor in mm, e.g. 17.3x13 (with --focal)
  --focal MM         the telescope's focal length in mm, 1..100000
  --rotation DEG     the frame's position angle, east of north, -360..360
  --from DATE TIME   the start of the span on the clock of --zone
  --to DATE TIME     its end, at most 10 days later
  --json             an object with the span, the frame and the crossings
)";

// MostWords keeps its default of 0: the command takes no words besides its options.
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, kHelp};
constexpr double kLongestSpanDays = 10;

struct FrameRequest {
  double RaDeg = 0, DecDeg = 0;
  bool OfDate = false;
  std::optional<Camera> Sensor;
  std::optional<double> FocalMm, RotationDeg;
};

// Fills request and returns false at the first option that cannot be used. Sensor, FocalMm and
// RotationDeg stay empty when they are not typed, so that FrameOf can tell an absent value from a
// typed 0.
bool ReadFrameRequest(const ParsedOptions& options, FrameRequest& request, std::string& error) {
  const auto ra = options.Value("ra");
  const auto dec = options.Value("dec");
  if (!ra || !dec) {
    error = "--ra and --dec are required";
    return false;
  }
  const auto raValue = ReadRightAscensionText(*ra);
  // The total is in hours: 0 passes and 24 is refused. 5:35:17 is 5.588 hours, which
  // HoursToDegrees below turns into about 83.82 degrees.
  if (!raValue || raValue->Total() < 0 || raValue->Total() >= 24) {
    error = "--ra: " + Quoted(*ra) + " is not a right ascension such as 05h35.3m or 5:35:17";
    return false;
  }
  const auto decValue = ReadDeclinationText(*dec);
  if (!decValue || std::fabs(decValue->Total()) > 90) {
    error = "--dec: " + Quoted(*dec) + " is not a declination -90..90 such as -5.4 or -5:23:00";
    return false;
  }
  request.RaDeg = HoursToDegrees(raValue->Total());
  request.DecDeg = decValue->Total();
  request.OfDate = options.Has("of-date");
  if (!ReadCameraOptions(options, request.Sensor, request.FocalMm, error)) return false;
  if (const auto text = options.Value("rotation")) {
    request.RotationDeg = ReadBoundedNumber("rotation", *text, -360, 360, error);
    // A typed rotation that cannot be read has to end here; left empty, it would pass for one not
    // typed and the settings' angle would be used.
    if (!request.RotationDeg) return false;
  }
  return true;
}

// The chart's frame of the settings with the options laid over it.
SkyFrame FrameOf(const FrameRequest& request, const OpticsChoice& chosen, double mjd) {
  FrameOptics optics = FrameOpticsOf(chosen);
  // A Sensor needs a FocalMm beside it, since the focal length is dereferenced without a test of
  // its own.
  if (request.Sensor) {
    optics.Sensor = *request.Sensor;
    optics.Scope.FocalLengthMm = *request.FocalMm;
    // A factor of 1 takes out the one from the settings, so the typed focal length counts as it
    // stands.
    optics.Scope.FocalFactor = 1;
  }
  if (request.RotationDeg) optics.PositionAngleDeg = *request.RotationDeg;
  const CameraField field = ChartCameraField(optics);
  SkyFrame frame;
  frame.WidthDeg = field.WidthDeg;
  frame.HeightDeg = field.HeightDeg;
  frame.PositionAngleDeg = optics.PositionAngleDeg;
  frame.CentreOfDate = TypedCentreOfDate(request.RaDeg, request.DecDeg, request.OfDate, mjd);
  return frame;
}

// Set points into the vector of element sets in Crossings, which must outlive the found crossings
// and must not grow or be reordered while they are in use.
struct FoundCrossing {
  const TwoLineElements* Set;
  FrameCrossing Crossing;
};

// "2018-01-21T23:17:05.3+01:00": a crossing lasts about a second, so tenths count.
std::string TenthsClockText(double mjd, double offsetDays) {
  // A day has 864000 tenths of a second. Rounding to tenths before splitting lets a carry reach
  // the seconds and minutes: 59.96 s becomes 600 tenths, so whole is 60 s and the digit is 0,
  // where rounding the fraction alone would give a tenth digit of 10.
  const double tenths = std::round(mjd * 864000);
  const double whole = std::floor(tenths / 10);
  std::string text = IsoClockText(whole / 86400, offsetDays);
  // The text up to the seconds, as in 2018-01-21T23:17:05, is 19 characters long, so the tenths
  // land between the seconds and the offset.
  text.insert(19, "." + std::to_string(static_cast<int>(tenths - whole * 10)));
  return text;
}

std::string SunlitText(const FrameCrossing& c) {
  const auto word = [](bool lit) { return lit ? "sunlit" : "in shadow"; };
  // Only the two ends are compared. One word serves when they agree; otherwise the order of the
  // words is the order of flight, such as "sunlit, then in shadow".
  if (c.Entry.Sunlit == c.Exit.Sunlit) return word(c.Entry.Sunlit);
  return std::string(word(c.Entry.Sunlit)) + ", then " + word(c.Exit.Sunlit);
}

void WritePoint(JsonWriter& json, std::string_view key, const FramePoint& p, double offset) {
  json.Key(key).BeginObject();
  json.Key("time").String(TenthsClockText(p.UtcMjd, offset));
  json.Key("right_deg").Fixed(p.RightDeg, 4);
  json.Key("up_deg").Fixed(p.UpDeg, 4);
  json.Key("altitude_deg").Fixed(p.AltitudeDeg, 2);
  json.Key("sunlit").Bool(p.Sunlit);
  json.EndObject();
}

std::string PointText(const FramePoint& p, double offset) {
  const auto signed_ = [](double v) { return (v >= 0 ? "+" : "") + FixedText(v, 2); };
  // Ten characters from position 11 are the clock time with its tenths:
  // 2018-01-21T23:17:05.3+01:00 gives 23:17:05.3, without date and offset.
  return TenthsClockText(p.UtcMjd, offset).substr(11, 10) + " at " + signed_(p.RightDeg) + "," +
         signed_(p.UpDeg) + "°";
}

int Crossings(const CommandLine& line, const CommandContext& context) {
  FrameRequest request;
  ObservationOptions observation;
  CommandMessages messages(context.Err, kCommand);
  std::string error;
  Instant from, to;
  // The order matters: ReadInstantSpan dereferences the zone that ReadObservationOptions fills in.
  // The chain stops at the first failure, so error holds the message of that one.
  if (!ReadFrameRequest(line.Options, request, error) ||
      !ReadObservationOptions(line.Options, context, observation, messages, error) ||
      !ReadInstantSpan(line.Options, *observation.Zone, from, to, error))
    return ReportUsageError(context, kCommand, error);
  if (to.Mjd - from.Mjd > kLongestSpanDays)
    return ReportUsageError(context, kCommand, "--to is more than 10 days after --from");
  if (!LoadStateAsked(observation, SettingsFileNeed::ForThePlace, context.Now, messages)) return 1;
  const ObservingState& state = observation.Store.State();
  // One frame serves the whole span. Taking the middle instant for its centre of date keeps that
  // date within 5 days of each moment of the longest span.
  const SkyFrame frame = FrameOf(request, state.Optics, (from.Mjd + to.Mjd) / 2);
  // The test is written as a negated "greater than" so that a width or height that is not a number
  // is refused along with zero.
  if (!(frame.WidthDeg > 0 && frame.HeightDeg > 0))
    return ReportUsageError(context, kCommand,
                            "no camera frame: give --camera and --focal, or set the chart's "
                            "optics in " + std::string(kConfFileName));
  const std::vector<TwoLineElements> sets =
      LatestSetOfEach(ReadSatelliteGroups(observation.Dir, messages));
  if (sets.empty()) {
    messages.Report("no satellite is kept (kestrava-cli satellites import FILE keeps them)");
    return 1;
  }
  std::vector<FoundCrossing> found;
  int stale = 0;
  for (const TwoLineElements& set : sets) {
    // The age is taken at the start of the span, and either sign of it counts. A stale set is
    // still searched; it only adds to the warning below.
    if (std::fabs(ElementAgeDays(set, from.Mjd)) > kStaleSatelliteElementDays) ++stale;
    const Sgp4Orbit orbit(set);
    for (const FrameCrossing& c :
         FindFrameCrossings(orbit, set, state.Place, frame, from.Mjd, to.Mjd))
      found.push_back({&set, c});
  }
  if (stale > 0)
    messages.Report(std::to_string(stale) + " of the " + std::to_string(sets.size()) +
                    " element sets are more than 14 days from their epoch: their places may "
                    "be kilometres off");
  // The crossings were gathered set by set, so they are brought into order of entry here. Two with
  // the same entry time may come out in either order.
  std::sort(found.begin(), found.end(), [](const FoundCrossing& a, const FoundCrossing& b) {
    return a.Crossing.Entry.UtcMjd < b.Crossing.Entry.UtcMjd;
  });
  // The offset at --from is used for each time written, also where the zone's clock changes within
  // the span.
  const double offset = from.ZoneOffsetDays;
  const CameraField field{frame.WidthDeg, frame.HeightDeg, std::nullopt};
  if (line.Options.Has("json")) {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    json.Key("from").String(IsoClockText(from.Mjd, offset));
    json.Key("to").String(IsoClockText(to.Mjd, offset));
    json.Key("frame").BeginObject();
    json.Key("width_deg").Fixed(frame.WidthDeg, 4);
    json.Key("height_deg").Fixed(frame.HeightDeg, 4);
    json.Key("position_angle_deg").Fixed(frame.PositionAngleDeg, 2);
    json.EndObject();
    json.Key("satellites_searched").Whole(static_cast<long long>(sets.size()));
    json.Key("crossings").BeginArray();
    for (const FoundCrossing& f : found) {
      json.BeginObject();
      json.Key("number").Whole(f.Set->CatalogNumber);
      json.Key("name").String(f.Set->Name);
      WritePoint(json, "entry", f.Crossing.Entry, offset);
      WritePoint(json, "exit", f.Crossing.Exit, offset);
      json.EndObject();
    }
    json.EndArray().EndObject();
    context.Out << text << '\n';
    return 0;
  }
  context.Out << "Frame " << FrameText(field, frame.PositionAngleDeg) << " at "
              << RightAscensionText(request.RaDeg) << " " << DeclinationText(request.DecDeg)
              << (request.OfDate ? " (of date)" : " (J2000)") << ", "
              << IsoClockText(from.Mjd, offset) << " to " << IsoClockText(to.Mjd, offset) << ": "
              << sets.size() << " satellites searched\n";
  // A search that finds nothing is a success with status 0, unlike an empty store of satellites,
  // which ended above with 1.
  if (found.empty()) context.Out << "  no crossing\n";
  for (const FoundCrossing& f : found) {
    context.Out << "  " << f.Set->Name << " (" << f.Set->CatalogNumber << ")  in "
                << PointText(f.Crossing.Entry, offset) << "  out "
                << PointText(f.Crossing.Exit, offset) << "  alt "
                << FixedText(f.Crossing.Entry.AltitudeDeg, 0) << "°  " << SunlitText(f.Crossing)
                << '\n';
  }
  return 0;
}

}  // namespace

int RunCrossingsCommand(std::span<const std::string> args, const CommandContext& context) {
  // The joining has to come before the parsing, because a date and a time typed after --from are
  // two arguments while the option takes one value. The joined vector lives until RunCommandLine
  // returns, so the span over it stays valid.
  return RunCommandLine(WithJoinedInstants(args), kSyntax, context, Crossings);
}

const CommandSyntax& CrossingsSyntax() { return kSyntax; }

}  // namespace kestrava
