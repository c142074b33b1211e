/*
 * Draws the altitudes of named objects over one night into a picture file. PlotAltitudes checks
 * the words and the output options, reads the planning scene, looks each name up in an index of
 * the scene's sky, and computes the plot once. The plot is then drawn on a surface and handed to
 * WriteScenePage with a function that can draw it again.
 */
#include "cli/plot_command.h"

#include <array>
#include <vector>

#include "cli/command_syntax.h"
#include "cli/planning_scene.h"
#include "cli/render_common.h"
#include "observing/altitude_plot.h"
#include "render/qimage_surface.h"
#include "search/name_index.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "plot altitude";
constexpr SurfaceSize kPlotSize{800, 450};

constexpr auto kOptions = JoinedOptions(kPlanningSceneOptions, kOutputOption, kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli plot altitude NAME... -o FILE.png [--date YYYY-MM-DD]
                                  [--longitude DEG] [--latitude DEG] [--dir DIR]

The altitude of each named object (a name or designation, quoted when it has
blanks: "M 31") against the clock, from sunset to sunrise of the night after
the date, with the twilights shaded, the Moon's altitude dotted and the
horizon, as a picture.

  -o, --output FILE  the picture to write, in the format of its extension:
                     .png, .jpg or .jpeg, .pdf or .svg (PNG without one)
)";

// The names are every argument that is not an option or an option's value.
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, kEveningSceneUsage, kAnyNumberOfWords};

int PlotAltitudes(const CommandLine& line, const CommandContext& context) {
  const ParsedOptions& options = line.Options;
  if (line.Words.empty()) return ReportUsageError(context, kCommand, "give a name to plot");
  RenderScene picture;
  std::string error;
  if (!ReadPictureOutput(options, context, picture, error)) {
    return ReportUsageError(context, kCommand, error);
  }
  int status = 0;
  const std::optional<PlanningScene> scene = ReadPlanningScene(options, context, kCommand, status);
  if (!scene) return status;

  CommandMessages messages(context.Err, kCommand);
  const NameIndex index(scene->Sky);
  std::vector<ObjectRef> objects;
  for (const std::string& name : line.Words) {
    // Asks for one match, so a name that fits several objects plots the first the index gives.
    const SearchAnswer answer = index.Find(name, 1);
    if (answer.Matches.empty()) {
      // One unknown name ends the command before anything is drawn, so no picture is written with
      // a curve missing.
      messages.Report(NotFoundText(name, answer));
      return 1;
    }
    objects.push_back(answer.Matches.front().Object);
  }
  const AltitudePlot plot =
      MakeAltitudePlot(scene->Sky, objects, scene->Moment, scene->Place, *scene->Ephemeris);
  // Made before the surface and kept to the end of the function, since Qt needs a living
  // application object to draw text.
  OffscreenApplication application;
  // In the colours its other formats are drawn in.
  QImageSurface surface = SceneSurface(
      {kPlotSize, QSize(static_cast<int>(kPlotSize.width), static_cast<int>(kPlotSize.height))},
      picture);
  DrawAltitudePlot(plot, surface);
  // The function draws the same computed plot on the page it is given, so a page of another size
  // or format needs no second calculation.
  if (!WriteScenePage(
          surface, [&plot](Surface& page) { DrawAltitudePlot(plot, page); }, {}, picture, messages,
          context.Out)) {
    return 1;
  }
  // Reached only once the picture is written, so the count also tells of success.
  context.Out << plot.Curves.size() << " objects\n";
  return 0;
}

}  // namespace

int RunPlotAltitudeCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, PlotAltitudes);
}

const CommandSyntax& PlotAltitudeSyntax() { return kSyntax; }

}  // namespace kestrava
