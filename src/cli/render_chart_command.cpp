#include "cli/render_chart_command.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "astro/compute_sky.h"
#include "chart/chart_projection.h"
#include "chart/chart_view.h"
#include "cli/command_line.h"
#include "cli/layer_list.h"
#include "cli/render_common.h"
#include "common/busy_pointer.h"
#include "common/number_text.h"
#include "common/sexagesimal_text.h"
#include "common/shared_values.h"
#include "horizon/main_view.h"
#include "horizon/zone_clock.h"
#include "render/qimage_surface.h"
#include "render/title_blocks.h"

namespace kestrava {
namespace {

constexpr const char* kChartCommand = "render chart";

// The chart window's surface, 7000 x 5500 twips, at 15 twips to the pixel.
constexpr int kChartPixelsWide = 467;
constexpr int kChartPixelsHigh = 367;

constexpr std::array<OptionDefinition, 22> kChartOptions{{
    kPlaceOption,
    kZoneOption,
    kElevationOption,
    {"ra", OptionKind::Value},
    {"dec", OptionKind::Value},
    {"field", OptionKind::Value},
    {"projection", OptionKind::Value},
    {"ccd", OptionKind::Flag},
    {"camera", OptionKind::Value},
    {"focal", OptionKind::Value},
    {"rotation", OptionKind::Value},
    {"bw", OptionKind::Flag},
    {"layers", OptionKind::Value},
    {"date", OptionKind::Value},
    {"time", OptionKind::Value},
    {"longitude", OptionKind::Value},
    {"latitude", OptionKind::Value},
    {"scale", OptionKind::Value},
    {"output", OptionKind::Value},
    {"dir", OptionKind::Value},
    {"method", OptionKind::Value},
    {"help", OptionKind::Flag},
}};

constexpr const char* kChartUsage =
    "usage: kestrava-cli render chart -o FILE.png --ra HHhMM.Mm --dec DEG [--field DEG]\n"
    "                                 [--projection true|classic] [--ccd] [--camera WxH]\n"
    "                                 [--focal MM] [--rotation DEG]\n"
    "                                 [--bw] [--layers LIST] [--date YYYY-MM-DD]\n"
    "                                 [--time HH:MM:SS] [--longitude DEG] [--latitude DEG]\n"
    "                                 [--scale N] [--dir DIR] [--method classic|true]\n"
    "\n"
    "The chart window's map of the sky as a PNG picture: north at the top, east on\n"
    "the left, the same scale on both axes.\n"
    "\n"
    "  -o, --output FILE  the picture to write\n"
    "  --ra HHhMM.Mm      right ascension of the centre, e.g. 05h35.3m, 5h35m17s,\n"
    "                     5:35:17 or 5.588\n"
    "  --dec DEG          declination of the centre, -90..90, e.g. -5.4, -5:23:00\n"
    "  --field DEG        height of the chart, 1.7..50 (default: 40); fainter stars\n"
    "                     are drawn below 10\n"
    "  --projection P     true (default): the sky on the plane touching it at the\n"
    "                     centre, as a camera records it; classic: right ascension\n"
    "                     against declination\n"
    "  --ccd              draw the camera frame in the middle: of KESTRAV.INI, or\n"
    "                     of --camera on --focal (true projection)\n"
    "  --camera WxH       the camera's sensor in mm, e.g. 17.3x13 (with --focal)\n"
    "  --focal MM         the telescope's focal length in mm, 1..100000\n"
    "  --rotation DEG     the frame's position angle, east of north, -360..360\n"
    "  --bw               black and white: every star light grey\n"
    "  --layers LIST      comma list of planet, nebula, marks (default: planet);\n"
    "                     marks are the mark file named in KESTRAV.INI\n"
    "  --date YYYY-MM-DD  local date of the bodies, 1900..2100 (default: today)\n"
    "  --time HH:MM:SS    local clock time of the bodies (default: now)\n"
    "                     Both are on the clock of --zone (below).\n"
    "  --longitude DEG    east positive, -180..360 (default: from KESTRAV.INI)\n"
    "  --latitude DEG     north positive, -90..90 (default: from KESTRAV.INI)\n"
    "  --scale N          1..10, the picture N times 467 x 367 pixels (default: 1)\n"
    "  --dir DIR          where the data files are (default: the working directory)\n"
    "  --method M         classic or true (default: true, apparent places of date)\n";

constexpr std::array<LayerSwitch<DisplaySwitches, int>, 3> kChartLayers{{
    {"planet", &DisplaySwitches::ShowPlanets},
    {"nebula", &DisplaySwitches::ShowNebulae},
    {"marks", &DisplaySwitches::ShowMarks},
}};
// The main window opens with its planets on and the other switches off.
const std::vector<std::string_view> kDefaultChartLayers = {"planet"};

struct ChartRequest {
  RenderScene Scene;
  std::string RaBox;  // the right-ascension box in normal form
  double Ra = 0;      // degrees
  double Dec = 0;     // degrees
  double Field = kOpeningChartField;
  bool Ccd = false;
  ChartProjection Projection = ChartProjection::True;
  FrameOptics Optics;
  bool BlackAndWhite = false;
  std::optional<std::vector<std::string_view>> Layers;
};

// Minutes and seconds of an angle typed in fields stay below 60.
bool FieldsBelowSixty(const SexagesimalValue& value) {
  return value.Fields[1] < 60 && value.Fields[2] < 60;
}

// Any form of the chart's right-ascension box ("05h35.3m", "5h35m17s",
// "5:35:17", decimal hours) from 0 h to below 24 h, kept to a tenth of a
// minute as the chart's box holds it.
bool ReadRightAscension(const std::string& text, ChartRequest& request, std::string& error) {
  error = "--ra: " + Quoted(text) + " is not a right ascension such as 05h35.3m or 5:35:17";
  const std::optional<SexagesimalValue> ra = ReadRightAscensionText(text);
  if (!ra || !FieldsBelowSixty(*ra) || ra->Total() < 0 || ra->Total() >= 24) return false;
  // Tenths of a minute from 0 h; a value rounding to 24 h is 0 h.
  const long tenths = static_cast<long>(MakeWhole(ra->Total() * 600)) % (24 * 600);
  request.RaBox = TwoDigitField(static_cast<int>(tenths / 600)) + "h" +
                  TwoDigitField(static_cast<int>(tenths % 600 / 10)) + "." +
                  std::to_string(tenths % 10) + "m";
  request.Ra = tenths / 10.0 / 60 * 15;
  return true;
}

// "17.3x13": the sensor's width and height in mm.
bool ReadSensor(const std::string& text, Camera& sensor, std::string& error) {
  error = "--camera: " + Quoted(text) + " is not a sensor size in mm such as 17.3x13";
  const size_t by = text.find_first_of("xX");
  if (by == std::string::npos) return false;
  std::string ignored;
  const auto width = ReadBoundedNumber("camera", text.substr(0, by), 0.01, 1000, ignored);
  const auto height = ReadBoundedNumber("camera", text.substr(by + 1), 0.01, 1000, ignored);
  if (!width || !height) return false;
  sensor.SensorWidthMm = *width;
  sensor.SensorHeightMm = *height;
  return true;
}

bool ReadFrameOptions(const ParsedOptions& options, ChartRequest& request, std::string& error) {
  if (const auto text = options.Value("projection")) {
    if (*text == "true") {
      request.Projection = ChartProjection::True;
    } else if (*text == "classic") {
      request.Projection = ChartProjection::Classic;
    } else {
      error = "--projection: " + Quoted(*text) + " is neither true nor classic";
      return false;
    }
  }
  const auto camera = options.Value("camera");
  const auto focal = options.Value("focal");
  if (camera.has_value() != focal.has_value()) {
    error = "--camera and --focal go together";
    return false;
  }
  if (camera && !ReadSensor(*camera, request.Optics.Sensor, error)) return false;
  if (focal) {
    const auto length = ReadBoundedNumber("focal", *focal, 1, 100000, error);
    if (!length) return false;
    request.Optics.Scope.FocalLengthMm = *length;
  }
  if (const auto text = options.Value("rotation")) {
    const auto angle = ReadBoundedNumber("rotation", *text, -360, 360, error);
    if (!angle) return false;
    request.Optics.PositionAngleDeg = *angle;
  }
  return true;
}

bool ReadChartRequest(const ParsedOptions& options, const CommandContext& context,
                      ChartRequest& request, MessageSink& messages, std::string& error) {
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
  request.Ccd = options.Has("ccd");
  request.BlackAndWhite = options.Has("bw");
  return true;
}

// What opening the chart from the main window hands over: the settings (the
// mark file the main view shows with them), the switches asked for, the
// centre, and the sky of the instant and place.
bool HandOver(const ChartRequest& request, const CommandContext& context, MainView& main,
              SharedValues& shared, MessageSink& messages) {
  if (!LoadSceneSettings(request.Scene, main)) return false;
  shared.Settings.MarkFileName = main.MarkFileBox;
  shared.HandOver.CentreRa = request.Ra;
  shared.HandOver.CentreDec = request.Dec;
  shared.HandOver.Sky =
      SkyAsked(request.Scene, ObserverAsked(request.Scene, shared.Settings), context, messages);
  ApplyLayerList(request.Layers.value_or(kDefaultChartLayers), kChartLayers, shared.Switches);
  shared.Switches.ColourMode = request.BlackAndWhite ? 1 : 0;
  return true;
}

int RenderChart(const ChartRequest& request, const CommandContext& context, MessageSink& messages) {
  SharedValues shared;
  BusyPointer busy;
  MainView main(shared, messages, busy, request.Scene.Dir);
  if (!HandOver(request, context, main, shared, messages)) return 1;

  OffscreenApplication application;
  QImageSurface surface(kChartSurfaceSize, QSize(kChartPixelsWide, kChartPixelsHigh),
                        request.Scene.Scale, SceneColours(request.Scene));
  ChartView chart(shared, messages, busy, request.Scene.Dir);
  chart.Projection = request.Projection;
  chart.Optics = request.Optics;
  chart.Open(surface);
  chart.CentreRaBox = request.RaBox;
  chart.FieldHeight = request.Field;
  chart.ShowCameraFrame = request.Ccd ? 1 : 0;

  chart.RedrawChart(surface);

  PicturePage page;
  page.logical = kChartSurfaceSize;
  page.pixels = QSize(kChartPixelsWide, kChartPixelsHigh) * request.Scene.Scale;
  page.draw = [&chart](Surface& paper) { chart.Draw(paper); };
  page.title = ChartTitleBlock(chart, shared);
  if (!WriteScenePage(surface.Image(), page, request.Scene, messages, context.Out)) return 1;
  const ClockReading bodiesAt = ReadingAsked(request.Scene, context.Now);
  context.Out << chart.CentreRaBox << ' ' << chart.CentreDecBox << ',' << chart.FieldSizeLabel
              << ", " << chart.PlottedStarCount() << " stars, bodies at "
              << ReadingText(bodiesAt.Local) << ' ' << ZoneLabel(bodiesAt.Offset) << '\n';
  return 0;
}

}  // namespace

int RunRenderChartCommand(std::span<const std::string> args, const CommandContext& context) {
  const std::vector<std::string> longArgs = WithLongOutput(args);
  const ParseResult parsed = ParseOptions(longArgs, JoinedOptions(kChartOptions, kPictureOptions));
  if (!parsed.Ok()) return ReportUsageError(context, kChartCommand, parsed.Error);
  if (parsed.Options.Has("help")) {
    context.Out << kChartUsage << kPlaceOptionsUsage;
    return 0;
  }
  CommandMessages messages(context.Err, kChartCommand);
  ChartRequest request;
  std::string error;
  if (!ReadChartRequest(parsed.Options, context, request, messages, error)) {
    return ReportUsageError(context, kChartCommand, error);
  }
  return RenderChart(request, context, messages);
}

}  // namespace kestrava
