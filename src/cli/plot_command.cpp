#include "cli/plot_command.h"

#include <array>
#include <vector>

#include "cli/planning_scene.h"
#include "cli/render_common.h"
#include "observing/altitude_plot.h"
#include "render/qimage_surface.h"
#include "search/name_index.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "plot altitude";
constexpr SurfaceSize kPlotSize{800, 450};

constexpr auto kOptions = WithSceneOptions(std::array<OptionDefinition, 2>{{
    {"output", OptionKind::Value},
    {"help", OptionKind::Flag},
}});

constexpr const char* kUsage =
    "usage: kestrava-cli plot altitude NAME... -o FILE.png [--date YYYY-MM-DD]\n"
    "                                  [--longitude DEG] [--latitude DEG] [--dir DIR]\n"
    "\n"
    "The altitude of each named object (a name or designation, quoted when it has\n"
    "blanks: \"M 31\") against the clock, from sunset to sunrise of the night after\n"
    "the date, with the twilights shaded, the Moon's altitude dotted and the\n"
    "horizon, as a PNG picture.\n"
    "\n"
    "  -o, --output FILE  the picture to write\n"
    "  --date             the evening, on the clock of --zone, else of kestrava.conf's\n"
    "                     zone, else of the computer's (default: today)\n"
    "  --longitude, --latitude\n"
    "                     the place, degrees east and north (default: the settings')\n"
    "  --dir DIR          where the data files are (default: the window's folder,\n"
    "                     $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)\n";

}  // namespace

int RunPlotAltitudeCommand(std::span<const std::string> args, const CommandContext& context) {
  const std::vector<std::string> longArgs = WithLongOutput(args);
  const WordsAndOptions split = SplitWords(longArgs, kOptions);
  const ParseResult parsed = ParseOptions(split.Options, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage << kHorizonDipUsage;
    return 0;
  }
  if (split.Words.empty()) return ReportUsageError(context, kCommand, "give a name to plot");
  if (!options.Has("output")) return ReportUsageError(context, kCommand, "give -o FILE.png");
  int status = 0;
  const std::optional<PlanningScene> scene = ReadPlanningScene(options, context, kCommand, status);
  if (!scene) return status;

  CommandMessages messages(context.Err, kCommand);
  const NameIndex index(scene->Sky);
  std::vector<ObjectRef> objects;
  for (const std::string& name : split.Words) {
    const SearchAnswer answer = index.Find(name, 1);
    if (answer.Matches.empty()) {
      messages.Report(NotFoundText(name, answer));
      return 1;
    }
    objects.push_back(answer.Matches.front().Object);
  }
  const AltitudePlot plot =
      MakeAltitudePlot(scene->Sky, objects, scene->Moment, scene->Place, *scene->Ephemeris);
  OffscreenApplication application;
  QImageSurface surface(
      kPlotSize, QSize(static_cast<int>(kPlotSize.width), static_cast<int>(kPlotSize.height)));
  DrawAltitudePlot(plot, surface);
  RenderScene picture;
  picture.Output = context.WorkingDirectory / *options.Value("output");
  if (!WriteScenePicture(surface.Image(), picture, messages, context.Out)) return 1;
  context.Out << plot.Curves.size() << " objects\n";
  return 0;
}

}  // namespace kestrava
