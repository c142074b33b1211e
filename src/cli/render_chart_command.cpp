/*
 * Draws a map of the sky around a typed centre and writes it as a picture. RunRenderCommand is
 * given two functions: ReadChartRequest, which checks the options and gathers them in a
 * ChartRequest, and RenderChart, which draws from it. RenderChart loads the observing state, lays
 * the request over it, computes the sky and opens a ChartView on both. Field, frame, optics and
 * tracks are then set on the view, in that order, before the redraw that puts them in the picture.
 * The state lives in the request's own scene, and both functions work on it there.
 */
#include "cli/render_chart_command.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "astro/compute_sky.h"
#include "catalog/optics_sets.h"
#include "chart/chart_projection.h"
#include "chart/chart_sky.h"
#include "elements/element_store.h"
#include "satellites/satellite_track.h"
#include "chart/chart_view.h"
#include "cli/command_line.h"
#include "cli/layer_list.h"
#include "cli/render_common.h"
#include "cli/sensor_option.h"
#include "common/angles.h"
#include "common/busy_pointer.h"
#include "common/number_text.h"
#include "common/sexagesimal_text.h"
#include "horizon/main_view.h"
#include "horizon/zone_clock.h"
#include "render/qimage_surface.h"
#include "render/title_blocks.h"

namespace kestrava {
namespace {

constexpr const char* kChartCommand = "render chart";

// The chart window's surface, 7000 x 5500 twips, at 15 twips to the pixel.
constexpr ViewPicture kChartPicture{kChartSurfaceSize, QSize(467, 367)};

constexpr auto kChartOptions =
    JoinedOptions(kObservationOptions, kMethodOption, kPictureOptions,
                  OptionsOf(OptionKind::Value, "ra", "dec", "field", "projection", "camera",
                            "focal", "rotation", "optics", "layers", "tracks"),
                  OptionsOf(OptionKind::Flag, "ccd", "bw", "of-date"), kHelpOption);

constexpr std::string_view kChartUsage =
    R"(usage: kestrava-cli render chart -o FILE.png --ra HHhMM.Mm --dec DEG [--of-date]
                                 [--field DEG] [--projection true|classic] [--ccd]
                                 [--optics NAME] [--camera WxH] [--focal MM] [--rotation DEG]
                                 [--bw] [--layers LIST] [--tracks MINUTES]
                                 [--date YYYY-MM-DD]
                                 [--time HH:MM:SS] [--longitude DEG] [--latitude DEG]
                                 [--scale N] [--dir DIR] [--method classic|true]
                                 [--format F] [--paper] [--colours legible|classic]

The chart window's map of the sky as a picture: north at the top, east on
the left, the same scale on both axes.

  -o, --output FILE  the picture to write, in the format of its extension:
                     .png, .jpg or .jpeg, .pdf or .svg (PNG without one)
  --ra HHhMM.Mm      J2000 right ascension of the centre, e.g. 05h35.3m,
                     5h35m17s, 5:35:17 or 5.588 (the classic projection keeps it
                     to a tenth of a minute)
  --dec DEG          J2000 declination of the centre, -90..90, e.g. -5.4,
                     -5:23:00 (the classic projection: to 0.1)
  --of-date          --ra and --dec are the apparent place of date (true method)
  --field DEG        height of the chart on the sky, 1.7..50 (default: 40);
                     fainter stars are drawn below 10
  --projection P     true (default): the sky on the plane touching it at the
                     centre, as a camera records it; classic: right ascension
                     against declination
  --ccd              draw the camera frame in the middle: of KESTRAV.INI, or
                     of --camera on --focal (true projection)
  --optics NAME      the optics set saved under that name in the settings
                     (default: the optics in use there)
  --camera WxH       the camera's sensor in mm, e.g. 17.3x13 (with --focal)
  --focal MM         the telescope's focal length in mm, 1..100000
  --rotation DEG     the frame's position angle, east of north, -360..360
  --bw               black and white: every star light grey
  --layers LIST      comma list of planet, nebula, marks (default: planet);
                     marks are the mark file named in KESTRAV.INI
  --tracks MINUTES   the tracks of the kept satellites that cross the chart
                     (the camera frame with --ccd) over the minutes, 1..1440,
                     from the chart's instant, as an exposure starting then
  --date YYYY-MM-DD  local date of the bodies, 1900..2100 (default: today)
  --time HH:MM:SS    local clock time of the bodies (default: now)
                     Both are on the clock of --zone (below).
  --longitude DEG    east positive, -180..360 (default: from KESTRAV.INI)
  --latitude DEG     north positive, -90..90 (default: from KESTRAV.INI)
  --scale N          1..10, the picture N times 467 x 367 pixels (default: 1)
)";

constexpr CommandSyntax kChartSyntax{kChartCommand, kChartOptions, kChartUsage, kPictureSceneUsage};

// The options after checking. An empty optional means the option was not given, which leaves the
// state's own value or a default in force. The right ascension is kept both exact and rounded to a
// tenth of a minute, as the two projections open on different ones.
struct ChartRequest {
  RenderScene Scene;
  std::string RaBox;    // the classic right-ascension box in normal form
  double RaBoxDeg = 0;  // degrees, to a tenth of a minute as that box keeps it
  double Ra = 0;        // degrees, as typed
  double Dec = 0;       // degrees
  bool OfDate = false;  // --ra and --dec name the place of date, else J2000
  double Field = kOpeningChartField;
  bool Ccd = false;
  ChartProjection Projection = ChartProjection::True;
  // The sensor and the telescope of --camera and --focal, and the turn of
  // --rotation, each laid over the state's optics (those of --optics when
  // given) when given.
  std::optional<Camera> Sensor;
  std::optional<double> FocalMm;
  std::optional<double> RotationDeg;
  bool BlackAndWhite = false;
  std::optional<std::vector<std::string_view>> Layers;
  std::optional<double> TrackMinutes;
};

// The words of --layers and the switches they set.
constexpr std::array<LayerSwitch<DisplayChoices, bool>, 3> kChartLayers{{
    {"planet", &DisplayChoices::ShowPlanets},
    {"nebula", &DisplayChoices::ShowNebulae},
    {"marks", &DisplayChoices::ShowMarks},
}};
// The main window opens with its planets on and the other switches off.
const std::vector<std::string_view> kDefaultChartLayers = {"planet"};

// Minutes and seconds of an angle typed in fields stay below 60.
bool FieldsBelowSixty(const SexagesimalValue& value) {
  // The first field is left to the caller's range check. Without this test 5:60:00 would pass as
  // another way to write 6:00:00.
  return value.Fields[1] < 60 && value.Fields[2] < 60;
}

// Any form of the chart's right-ascension box ("05h35.3m", "5h35m17s",
// "5:35:17", decimal hours) from 0 h to below 24 h, kept to a tenth of a
// minute as the chart's box holds it.
bool ReadRightAscension(const std::string& text, ChartRequest& request, std::string& error) {
  // Written ahead of the checks so that each failure below can simply return false. It stays set
  // on success too, so callers must go by the returned value and not by an empty error.
  error = "--ra: " + Quoted(text) + " is not a right ascension such as 05h35.3m or 5:35:17";
  const std::optional<SexagesimalValue> ra = ReadRightAscensionText(text);
  // The total is in hours: 0 is accepted, 24 is not.
  if (!ra || !FieldsBelowSixty(*ra) || ra->Total() < 0 || ra->Total() >= 24) return false;
  // Tenths of a minute from 0 h; a value rounding to 24 h is 0 h.
  const long tenths = static_cast<long>(MakeWhole(ra->Total() * 600)) % (24 * 600);
  // For 5:35:17 the total is 5.58806 h, times 600 is 3352.8, rounded to 3353 tenths of a minute.
  // 3353 / 600 gives 5 hours, the rest of 353 gives 35 minutes, and the last digit is 3:
  // "05h35.3m".
  request.RaBox = TwoDigitField(static_cast<int>(tenths / 600)) + "h" +
                  TwoDigitField(static_cast<int>(tenths % 600 / 10)) + "." +
                  std::to_string(tenths % 10) + "m";
  // The rounded value in degrees: 3353 tenths are 5.58833 h or 83.825 degrees, where the exact
  // value on the next line is 83.8208.
  request.RaBoxDeg = HoursToDegrees(tenths / 10.0 / 60);
  request.Ra = NormalisedDegrees(HoursToDegrees(ra->Total()));
  return true;
}

// The saved set of --optics becomes the optics in use of the state read.
bool ChooseOpticsOption(const ParsedOptions& options, ChartRequest& request, std::string& error) {
  const auto name = options.Value("optics");
  if (!name) return true;
  // A reference, so the choice below changes the state kept in the request's scene, not a copy.
  OpticsChoice& optics = request.Scene.Store.State().Optics;
  if (ChooseOpticsSet(optics, *name)) return true;
  error = "--optics: " + Quoted(*name) + " is no optics set saved in " + kConfFileName;
  if (optics.Sets.empty()) {
    error += ", which holds none";
  } else {
    // Lists the saved names in quotes, separated by commas, so the user can pick one without
    // opening the settings.
    error += "; it holds";
    for (size_t i = 0; i < optics.Sets.size(); ++i) {
      error += (i == 0 ? " " : ", ") + Quoted(optics.Sets[i].Name);
    }
  }
  return false;
}

bool ReadFrameOptions(const ParsedOptions& options, ChartRequest& request, std::string& error) {
  // Acts on the state at once, while the camera, focal length and rotation read below are only
  // stored. TakeChartOptions lays those over the state later, so they win over the values of the
  // chosen set.
  if (!ChooseOpticsOption(options, request, error)) return false;
  if (!ReadOneOfTwoWords(options, "projection", {"true", ChartProjection::True},
                         {"classic", ChartProjection::Classic}, request.Projection, error)) {
    return false;
  }
  if (!ReadCameraOptions(options, request.Sensor, request.FocalMm, error)) return false;
  if (const auto text = options.Value("rotation")) {
    // Out of range or unreadable text leaves this empty with the error filled in, which the next
    // line turns into a refusal.
    request.RotationDeg = ReadBoundedNumber("rotation", *text, -360, 360, error);
    if (!request.RotationDeg) return false;
  }
  return true;
}

bool ReadChartRequest(const ParsedOptions& options, const CommandContext& context,
                      ChartRequest& request, MessageSink& messages, std::string& error) {
  // Comes first because --optics, further down, chooses among the sets held in this scene's state.
  if (!ReadRenderScene(options, context, request.Scene, messages, error)) return false;
  const std::optional<std::string> ra = options.Value("ra");
  const std::optional<std::string> dec = options.Value("dec");
  if (!ra || !dec) {
    error = "--ra and --dec are required";
    return false;
  }
  if (!ReadRightAscension(*ra, request, error)) return false;
  const std::optional<SexagesimalValue> declination = ReadDeclinationText(*dec);
  if (!declination || !FieldsBelowSixty(*declination)) {
    error = "--dec: " + Quoted(*dec) + " is not a declination such as -5.4, -5:23:00 or -5 23";
    return false;
  }
  // Tested on the whole angle and not on the degrees alone, so 90:00:00 is accepted and 90:00:01
  // is refused, north and south alike.
  if (std::fabs(declination->Total()) > 90) {
    error = "--dec: " + *dec + " is outside -90..90";
    return false;
  }
  request.Dec = declination->Total();
  if (const auto text = options.Value("field")) {
    const std::optional<double> field =
        ReadBoundedNumber("field", *text, kNarrowestChartField, kWidestChartField, error);
    if (!field) return false;
    request.Field = *field;
  }
  if (const auto text = options.Value("layers")) {
    request.Layers = ReadLayerList(*text, kChartLayers, error);
    if (!request.Layers) return false;
  }
  if (!ReadFrameOptions(options, request, error)) return false;
  if (const auto text = options.Value("tracks")) {
    request.TrackMinutes = ReadBoundedNumber("tracks", *text, 1, 1440, error);
    if (!request.TrackMinutes) return false;
  }
  request.Ccd = options.Has("ccd");
  request.BlackAndWhite = options.Has("bw");
  request.OfDate = options.Has("of-date");
  return true;
}

// The options laid over the state the chart is drawn from: the switches
// asked for, the colour, and the sensor, telescope and turn of the frame (a
// sensor or a telescope given replaces the one of the settings whole).
void TakeChartOptions(const ChartRequest& request, ObservingState& state) {
  ApplyLayerList(request.Layers.value_or(kDefaultChartLayers), kChartLayers, state.Display);
  // The option asks for black and white and the state stores the opposite, so without --bw the
  // chart is in colour whatever the settings say.
  state.Display.Colour = !request.BlackAndWhite;
  OpticsSettings& kit = state.Optics.Kit;
  // The saved pixel size belongs to the sensor being replaced, so it is cleared together with the
  // new width and height.
  if (request.Sensor) {
    kit.SensorWidthMm = request.Sensor->SensorWidthMm;
    kit.SensorHeightMm = request.Sensor->SensorHeightMm;
    kit.PixelSizeUm = 0;
  }
  // The typed focal length counts as it stands. A saved factor of 0.8 left in place would make 800
  // mm of a typed 1000.
  if (request.FocalMm) {
    kit.TelescopeFocalMm = *request.FocalMm;
    kit.FocalFactor = 1;
  }
  if (request.RotationDeg) kit.FrameRotationDeg = *request.RotationDeg;
}

// The tracks of the kept satellites that cross the camera frame (with --ccd)
// or the whole chart over the minutes of --tracks from the chart's instant.
std::vector<SkyTrack> ChartTracks(const ChartRequest& request, const ChartView& chart,
                                  const RenderScene& scene, MessageSink& messages) {
  // Without --tracks the satellites are not looked up at all.
  if (!request.TrackMinutes) return {};
  const ObservingState& state = scene.Store.State();
  const double from = state.Instant.At.Mjd;
  // Modified Julian Dates count days of 1440 minutes, so 30 minutes add 0.0208333.
  const double to = from + *request.TrackMinutes / 1440;
  SkyFrame frame;
  // Built from the exact right ascension, not the rounded one, and turned into the place of date
  // at the instant the tracks begin.
  frame.CentreOfDate = TypedCentreOfDate(request.Ra, request.Dec, request.OfDate, from);
  // Both branches take their size from the chart, so the caller must have set its Optics and
  // FieldHeight already. The whole chart sets no position angle, while the camera frame brings its
  // own turn.
  if (request.Ccd) {
    const CameraField field = ChartCameraField(chart.Optics);
    frame.WidthDeg = field.WidthDeg;
    frame.HeightDeg = field.HeightDeg;
    frame.PositionAngleDeg = chart.Optics.PositionAngleDeg;
  } else {
    frame.WidthDeg = chart.FieldWidthDeg();
    frame.HeightDeg = chart.FieldHeight;
  }
  return CrossingTracks(scene.Dir, messages, state.Place, frame, from, to);
}

int RenderChart(ChartRequest& request, const CommandContext& context, MessageSink& messages) {
  RenderScene& scene = request.Scene;
  if (!LoadStateAsked(scene, SettingsFileNeed::WhenPresent, context.Now, messages)) return 1;
  ObservingState& state = scene.Store.State();
  // Before the snapshot and the chart are made, as both are made from this state.
  TakeChartOptions(request, state);
  const bool isTrue = state.Method == SkyMethod::True;
  // Imported comets and asteroids are loaded for the true method only. The shared pointer holds
  // them while the plain pointer taken from it below is in use.
  const std::shared_ptr<const ImportedBodies> imported =
      isTrue ? LoadShownElements(scene.Dir, messages) : nullptr;
  ChartSkyKeeper kept;
  const SkySnapshot sky = ChartSkyOf(
      state, isTrue ? context.Ephemeris.At(scene.Dir, state.Instant.At, messages) : nullptr,
      imported.get(), kept);

  // Declared ahead of the surface and the chart, so it outlives both; Qt needs an application
  // object for drawing text.
  OffscreenApplication application;
  BusyPointer busy;
  QImageSurface surface = SceneSurface(kChartPicture, scene);
  ChartView chart(state, messages, busy, scene.Dir);
  chart.Projection = request.Projection;
  // The true projection opens on the centre exactly as typed, the classic one on the value rounded
  // to a tenth of a minute.
  if (request.Projection == ChartProjection::True) {
    chart.OpenOn({request.Ra, request.Dec, request.OfDate}, sky, surface);
  } else {
    // The classic boxes keep a tenth of a minute, which the opening would cut to whole minutes.
    chart.OpenOn({request.RaBoxDeg, request.Dec, request.OfDate}, sky, surface);
    // Has to follow OpenOn, which fills the box itself and would overwrite this text.
    chart.CentreRaBox = request.RaBox;
  }
  // This and the settings below come after the opening and before the redraw, so the picture shows
  // them and not what the chart opened with.
  chart.FieldHeight = request.Field;
  chart.ShowCameraFrame = request.Ccd;
  chart.LegibleStars = !scene.ClassicColours;

  // Taken from the state after TakeChartOptions has changed it, so --optics, --camera, --focal and
  // --rotation are all in it. It must stand before the tracks, which read the frame's size and
  // turn from the chart.
  chart.Optics = FrameOpticsOf(state.Optics);
  chart.Tracks = ChartTracks(request, chart, scene, messages);
  // The picture drawn at the opening knows nothing of the field, frame, optics and tracks set
  // since, so the surface is drawn anew.
  chart.RedrawChart(sky, surface);

  // The function lets the writer draw the finished chart on a page of its own. It holds the chart
  // by reference, which is good for the length of this call.
  if (!WriteScenePage(
          surface, [&chart](Surface& paper) { chart.Draw(paper); },
          ChartTitleBlock(chart, *state.Clock), scene, messages, context.Out)) {
    return 1;
  }
  // The time asked for on the zone's clock, printed with its offset, so the line shows which
  // instant the bodies stand at.
  const ClockReading bodiesAt = ReadingAsked(scene, context.Now);
  // The centre is read back from the chart's boxes rather than from the options, so the line tells
  // what the chart holds: under the classic projection 5:35:17 comes out as 05h35.3m.
  context.Out << chart.CentreRaBox << ' ' << chart.CentreDecBox << ',' << chart.FieldSizeLabel
              << ", " << chart.PlottedStarCount() << " stars, bodies at "
              << ReadingText(bodiesAt.Local) << ' ' << ZoneLabel(bodiesAt.Offset) << '\n';
  return 0;
}

}  // namespace

int RunRenderChartCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunRenderCommand(args, context, kChartSyntax, ReadChartRequest, RenderChart);
}

const CommandSyntax& RenderChartSyntax() { return kChartSyntax; }

}  // namespace kestrava
