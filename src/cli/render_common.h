#pragma once

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_context.h"
#include "cli/command_line.h"
#include "cli/local_clock_text.h"
#include "cli/observation_options.h"
#include "common/messages.h"
#include "common/surface.h"
#include "horizon/main_view.h"
#include "horizon/zone_clock.h"
#include "render/picture_export.h"

namespace kestrava {

// What every picture of the render commands is drawn for and where it goes:
// the instant, place and data directory asked for, the picture's scale and
// the file.
struct RenderScene : ObservationOptions {
  double Scale = 1;
  std::filesystem::path Output;
  // PNG, PDF or SVG: --format, else the output's extension.
  std::string Format = "png";
  // White paper with dark stars and a title block, for printing.
  bool Paper = false;
  // The first version's label colours instead of legible ones.
  bool ClassicColours = false;
};

// The picture options every render command takes besides its own.
inline constexpr OptionDefinition kPictureOptions[] = {
    {"format", OptionKind::Value}, {"paper", OptionKind::Flag}, {"colours", OptionKind::Value}};

// "-o FILE" is the one short option; it is read as --output.
std::vector<std::string> WithLongOutput(std::span<const std::string> args);

// Reads the observation options, --scale (1..10), -o/--output (required),
// --format png|pdf|svg, --paper and --colours legible|classic;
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

// Writes the picture as a PNG to the scene's file, through a temporary file
// renamed over it, then begins the line that names it on out: "FILE: W x H
// pixels, ". False when the file cannot be written; its message has been
// given and any old file is left as it was.
bool WriteScenePicture(const QImage& picture, const RenderScene& scene, MessageSink& messages,
                       std::ostream& out);

// The colours the scene's pictures are drawn in on the screen.
ColourStyle SceneColours(const RenderScene& scene);

// Writes the scene's picture: a PNG of `screen` as drawn, unless the scene
// asks for paper or another format, which draw the page anew. Then begins the
// line that names it, as WriteScenePicture does.
bool WriteScenePage(const QImage& screen, PicturePage page, const RenderScene& scene,
                    MessageSink& messages, std::ostream& out);

}  // namespace kestrava
