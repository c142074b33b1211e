#pragma once

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_context.h"
#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "cli/local_clock_text.h"
#include "cli/observation_options.h"
#include "common/messages.h"
#include "common/surface.h"
#include "horizon/main_view.h"
#include "horizon/zone_clock.h"
#include "render/picture_export.h"
#include "render/qimage_surface.h"

namespace kestrava {

// What every picture of the render commands is drawn for and where it goes:
// the instant, place and data directory asked for, the picture's scale and
// the file.
struct RenderScene : ObservationOptions {
  double Scale = 1;
  std::filesystem::path Output;
  // PNG, JPEG, PDF or SVG: the output's extension, or --format.
  PictureFormat Format = PictureFormat::kPng;
  // White paper with dark stars and a title block, for printing.
  bool Paper = false;
  // The first version's label colours instead of legible ones.
  bool ClassicColours = false;
};

// The file a picture command writes.
inline constexpr auto kOutputOption = OptionsOf(OptionKind::Value, "output");
// The options of the render commands' pictures, read by ReadRenderScene.
inline constexpr auto kPictureOptions =
    JoinedOptions(kOutputOption, OptionsOf(OptionKind::Value, "scale", "format", "colours"),
                  OptionsOf(OptionKind::Flag, "paper"));

// The help of --method in the render commands' help, after kDataFolderUsage.
inline constexpr std::string_view kPictureMethodUsage =
    "  --method M         classic or true (default: true, apparent places of date)\n";

// The help of the picture's file and look in the render commands' help.
inline constexpr std::string_view kPictureFileUsage =
    R"(  --format F         png, jpeg, pdf or svg, for a name without an extension
                     (default: the extension of -o, else png)
  --paper            for printing: white paper with dark stars, and a title
                     block under the picture
  --colours C        legible (default): labels and stars lightened to be read
                     on black; classic: the sixteen colours of the first version
)";

// The help printed after each render command's own.
inline constexpr std::string_view kPictureSceneUsage[] = {
    kPictureFileUsage, kDataFolderUsage, kPictureMethodUsage, kPlaceOptionsUsage};

// Reads the observation options, --scale (1..10), -o/--output (required),
// --format png|jpeg|pdf|svg, --paper and --colours legible|classic;
// relative paths are taken from the working directory. False with a one-line
// message in error; the faults of kestrava.conf go to messages.
bool ReadRenderScene(const ParsedOptions& options, const CommandContext& context,
                     RenderScene& scene, MessageSink& messages, std::string& error);

// The main window's start-up up to its first redraw on the scene's state
// (LoadStateAsked), with its boxes at the scene's instant (the clock `now`
// for what is left out).
void StartMainViewAt(const RenderScene& scene, std::chrono::system_clock::time_point now,
                     MainView& view, Surface& surface);

// Text needs a GUI application; the offscreen platform needs no display.
class OffscreenApplication {
 public:
  OffscreenApplication();

 private:
  int argc_ = 1;
  char name_[13] = "kestrava-cli";
  char* argv_[2] = {name_, nullptr};
  std::optional<QGuiApplication> app_;
};

// The picture file of -o/--output (required) and its format, from its
// extension (PNG when it has none) and --format where the command has it: an
// extension that names no format, or one that disagrees with --format, is an
// error. Relative paths are taken from the working directory.
bool ReadPictureOutput(const ParsedOptions& options, const CommandContext& context,
                       RenderScene& scene, std::string& error);

// Writes the picture to the scene's file as a JPEG when the scene asks for
// one, else a PNG, through a temporary file renamed over it, then begins the
// line that names it on out: "FILE: W x H pixels, ". False when the file cannot be written; its message has been
// given and any old file is left as it was.
bool WriteScenePicture(const QImage& picture, const RenderScene& scene, MessageSink& messages,
                       std::ostream& out);

// A window's surface in its own units and its size on the screen, in
// pixels at scale 1.
struct ViewPicture {
  SurfaceSize Logical;
  QSize Pixels;
};

// The surface the scene's picture of a view is drawn on: the view's pixels
// times the scene's scale, in the scene's colours on the screen.
QImageSurface SceneSurface(const ViewPicture& view, const RenderScene& scene);

// Writes the scene's picture of what the surface shows: a PNG of it as drawn,
// unless the scene asks for paper (with the title block under the picture)
// or another format, which `draw` draws anew. Then begins the line that
// names it, as WriteScenePicture does.
bool WriteScenePage(const QImageSurface& screen, std::function<void(Surface&)> draw,
                    TitleBlock title, const RenderScene& scene, MessageSink& messages,
                    std::ostream& out);

// A render command from its command line to its picture: the options read by
// syntax, the request by `read` (whose error is a usage error), then drawn by
// `render`, which returns the exit status; the readers' and the views'
// messages go to the error stream.
template <typename Request>
int RunRenderCommand(std::span<const std::string> args, const CommandContext& context,
                     const CommandSyntax& syntax,
                     bool (*read)(const ParsedOptions&, const CommandContext&, Request&,
                                  MessageSink&, std::string&),
                     int (*render)(Request&, const CommandContext&, MessageSink&)) {
  int status = 0;
  const std::optional<CommandLine> line = ReadCommandLine(args, syntax, context, status);
  if (!line) return status;
  CommandMessages messages(context.Err, syntax.Name);
  Request request;
  std::string error;
  if (!read(line->Options, context, request, messages, error)) {
    return ReportUsageError(context, syntax.Name, error);
  }
  return render(request, context, messages);
}

}  // namespace kestrava
