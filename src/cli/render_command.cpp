/*
 * Turns the arguments of render sky into a picture of the main window's horizon view.
 * RunRenderCommand parses them against kSkySyntax, ReadSkyRequest checks the parsed options into a
 * SkyRequest, and RenderSky drives a MainView on an offscreen surface with it. The view is handled
 * as the window would be: started, given its tables, its controls changed, drawn, then pressed.
 * What the request holds has been checked before RenderSky loads the settings, so a bad option
 * ends as a usage error with no picture begun.
 */
#include "cli/render_command.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "cli/command_line.h"
#include "cli/layer_list.h"
#include "cli/render_common.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "horizon/main_view.h"
#include "horizon/view_press.h"
#include "horizon/zone_clock.h"
#include "render/qimage_surface.h"
#include "render/title_blocks.h"

namespace kestrava {
namespace {

constexpr const char* kSkyCommand = "render sky";

// The main window's surface, 6825 x 5505 twips, at 15 twips to the pixel.
constexpr ViewPicture kSkyPicture{kSkySurfaceSize, QSize(455, 367)};

// These words are the ones ReadSkyRequest and the scene readers look up, and kSkyUsage describes
// them, so a new option needs all three changed together.
constexpr auto kSkyOptions = JoinedOptions(kObservationOptions, kMethodOption, kPictureOptions,
                                           OptionsOf(OptionKind::Value, "layers", "names", "marks"),
                                           OptionsOf(OptionKind::Flag, "bw"),
                                           OptionsOf(OptionKind::Repeated, "click"), kHelpOption);

constexpr std::string_view kSkyUsage =
    R"(usage: kestrava-cli render sky -o FILE.png [--date YYYY-MM-DD] [--time HH:MM:SS]
                               [--longitude DEG] [--latitude DEG] [--layers LIST]
                               [--names LIST] [--marks FILE] [--bw] [--click X,Y]...
                               [--scale N] [--dir DIR] [--method classic|true]
                               [--format F] [--paper] [--colours legible|classic]

The main window's horizon view as a picture: south at the bottom, east on
the left, the zenith in the middle.

  -o, --output FILE  the picture to write, in the format of its extension:
                     .png, .jpg or .jpeg, .pdf or .svg (PNG without one)
  --date YYYY-MM-DD  local date, 1900..2100 (default: today)
  --time HH:MM:SS    local clock time (default: now)
                     Both are on the clock of --zone (below).
  --longitude DEG    east positive, -180..360 (default: from KESTRAV.INI)
  --latitude DEG     north positive, -90..90 (default: from KESTRAV.INI)
  --layers LIST      comma list of star, constellation, planet, nebula, marks,
                     grid (default: star,constellation,planet)
  --names LIST       comma list of star, constellation, milky-way, deep-sky:
                     the names of bright stars, constellations, clusters,
                     nebulae and galaxies, and the Milky Way's band (default:
                     all, none with --colours classic)
  --marks FILE       the mark file, and show it; a relative name is taken from
                     the working directory (default: the one named in
                     KESTRAV.INI)
  --bw               black and white: every star light grey, the grid light blue
  --click X,Y        a press on the view in its 1200 x 1000 units, as the left
                     mouse button; repeat it to zoom and then turn the view
  --scale N          1..10, the picture N times 455 x 367 pixels (default: 1)
)";

constexpr CommandSyntax kSkySyntax{kSkyCommand, kSkyOptions, kSkyUsage, kPictureSceneUsage};

// Everything the command line asks for, checked.
struct SkyRequest {
  RenderScene Scene;
  // Unset means the option was not given, and the view then keeps the switches it starts with.
  std::optional<std::vector<std::string_view>> Layers;
  // Unset leaves the name groups to the colour style alone.
  std::optional<std::vector<std::string_view>> Names;
  std::optional<std::string> Marks;
  bool BlackAndWhite = false;
  // In the order typed, which matters because each press acts on the view the one before it left.
  std::vector<ViewPoint> Clicks;
};

// The words of --layers and the switches they set.
constexpr std::array<LayerSwitch<MainView, bool>, 6> kLayers{{
    {"star", &MainView::ShowStars},
    {"constellation", &MainView::ShowConstellations},
    {"planet", &MainView::ShowPlanets},
    {"nebula", &MainView::ShowNebulae},
    {"marks", &MainView::ShowMarks},
    {"grid", &MainView::ShowGrid},
}};

// The words of --names and the groups they show.
constexpr std::array<LayerSwitch<SkyNameChoices, bool>, 4> kNameGroups{{
    {"star", &SkyNameChoices::StarNames},
    {"constellation", &SkyNameChoices::ConstellationNames},
    {"milky-way", &SkyNameChoices::MilkyWay},
    {"deep-sky", &SkyNameChoices::DeepSkyNames},
}};

// Splits at the first comma and takes a point on the edge as inside: "600,500" gives X 600 and Y
// 500, "1200,0" is accepted, "1201,0" is refused. The bounds come from kSkySurfaceSize, while the
// message spells them out, so the two must change together.
std::optional<ViewPoint> ReadClick(const std::string& text, std::string& error) {
  const size_t comma = text.find(',');
  if (comma != std::string::npos) {
    const std::optional<double> x = ReadDecimalArgument(std::string_view(text).substr(0, comma));
    const std::optional<double> y = ReadDecimalArgument(std::string_view(text).substr(comma + 1));
    if (x && y && *x >= 0 && *x <= kSkySurfaceSize.width && *y >= 0 &&
        *y <= kSkySurfaceSize.height) {
      return ViewPoint{*x, *y};
    }
  }
  // Reached for a missing comma, a part that is no number and a point outside the view alike.
  error = "--click: " + Quoted(text) + " is not a point X,Y within 0..1200, 0..1000";
  return std::nullopt;
}

// Reads the command line into a request; false with the message in error.
bool ReadSkyRequest(const ParsedOptions& options, const CommandContext& context,
                    SkyRequest& request, MessageSink& messages, std::string& error) {
  if (!ReadRenderScene(options, context, request.Scene, messages, error)) return false;
  if (const auto text = options.Value("layers")) {
    request.Layers = ReadLayerList(*text, kLayers, error);
    if (!request.Layers) return false;
  }
  if (const auto text = options.Value("names")) {
    request.Names = ReadLayerList(*text, kNameGroups, error, "--names");
    if (!request.Names) return false;
  }
  // A name typed on the command line is where the user stands.
  if (const auto marks = options.Value("marks")) {
    // An absolute name replaces the working directory under the path's / operator. The name is
    // joined here because --dir must not affect it.
    request.Marks = (context.WorkingDirectory / *marks).string();
  }
  request.BlackAndWhite = options.Has("bw");
  for (const std::string& text : options.Values("click")) {
    const std::optional<ViewPoint> click = ReadClick(text, error);
    if (!click) return false;
    request.Clicks.push_back(*click);
  }
  return true;
}

// The controls of the main window after start-up, changed as the request says.
void ApplyRequest(const SkyRequest& request, MainView& view) {
  // Runs before the marks are handled, so --marks shows its file even when --layers leaves the
  // word marks out.
  if (request.Layers) ApplyLayerList(*request.Layers, kLayers, view);
  if (request.Marks) {
    view.MarkFileBox = *request.Marks;
    view.ShowMarks = 1;
  }
  if (request.BlackAndWhite) view.ClickBlackAndWhite();
}

int RenderSky(SkyRequest& request, const CommandContext& context, MessageSink& messages) {
  RenderScene& scene = request.Scene;
  // Settings that cannot be loaded end the command with status 1 before a view or a picture
  // exists.
  if (!LoadStateAsked(scene, SettingsFileNeed::WhenPresent, context.Now, messages)) return 1;
  // A reference into the store the view is built on below, so the groups chosen here are in place
  // before the first drawing.
  SkyNameChoices& names = scene.Store.State().Display.Names;
  names = SkyNamesOfStyle(scene.ClassicColours);
  // Applied over the style's own choice, so a typed list counts even with --colours classic, which
  // by itself shows no names.
  if (request.Names) ApplyLayerList(*request.Names, kNameGroups, names);
  BusyPointer busy;
  MainView view(scene.Store, messages, busy, &context.Ephemeris);
  // Must exist before text is drawn. Being declared ahead of the surface, it is also destroyed
  // after it.
  OffscreenApplication application;
  QImageSurface surface = SceneSurface(kSkyPicture, scene);
  StartMainViewAt(scene, context.Now, view, surface);
  view.LoadTables();
  // Has to follow StartMainViewAt, which fills MarkFileBox from the settings and would overwrite
  // the name given with --marks.
  ApplyRequest(request, view);
  // The sky is drawn once before the presses, so the first click meets a finished view, as a
  // user's would.
  view.RedrawSky(surface);
  for (const ViewPoint& click : request.Clicks) {
    view.Press(kLeftButton, 0, click.X, click.Y, surface);
  }
  // The lambda draws the view again as the presses left it, for paper, PDF and SVG. It holds the
  // view by reference, which is enough because it is used up within this call.
  if (!WriteScenePage(
          surface, [&view](Surface& paper) { view.DrawSky(paper); },
          SkyTitleBlock(view.Sky, *view.State().Clock), scene, messages, context.Out)) {
    return 1;
  }
  // Ends the line WriteScenePage began, so the whole reads like "FILE: 455 x 367 pixels, "
  // followed by date, time and zone.
  context.Out << view.DateBox << ' ' << view.TimeBox << ' ' << view.ZoneText << '\n';
  return 0;
}

}  // namespace

// The request type is deduced from the two functions passed, which must therefore agree on
// SkyRequest. RenderSky's result becomes the exit status.
int RunRenderSkyCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunRenderCommand(args, context, kSkySyntax, ReadSkyRequest, RenderSky);
}

const CommandSyntax& RenderSkySyntax() { return kSkySyntax; }

}  // namespace kestrava
