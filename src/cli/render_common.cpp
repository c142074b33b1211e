/*
 * Holds the steps the render commands share around their own drawing. ReadRenderScene gathers the
 * options into a RenderScene, which the other functions then take as their description of the job.
 * SceneSurface and StartMainViewAt prepare the surface and the view, and WriteScenePage or
 * WriteScenePicture delivers the result. Both writers pass their bytes through WriteSceneBytes, so
 * failures are reported in one form and an old file is replaced in one way.
 */
#include "cli/render_common.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdlib>

#include "catalog/replace_file.h"
#include "common/number_text.h"
#include "render/qt_clock_zone.h"

namespace kestrava {

namespace {

// At this scale a view of 455 x 367 pixels becomes 4550 x 3670. The help texts state the same
// limit.
constexpr double kLargestScale = 10;

}  // namespace

// Stops at the first fault, with the scene filled only up to that point, so a caller must not use
// the scene after false.
bool ReadRenderScene(const ParsedOptions& options, const CommandContext& context,
                     RenderScene& scene, MessageSink& messages, std::string& error) {
  if (!ReadObservationOptions(options, context, scene, messages, error)) return false;
  if (const auto text = options.Value("scale")) {
    const std::optional<double> scale = ReadBoundedNumber("scale", *text, 1, kLargestScale, error);
    if (!scale) return false;
    scene.Scale = *scale;
  }
  if (!ReadPictureOutput(options, context, scene, error)) return false;
  scene.Paper = options.Has("paper");
  if (const auto colours = options.Value("colours")) {
    // The words are compared exactly, so "Classic" is refused.
    if (*colours != "legible" && *colours != "classic") {
      error = "--colours \"" + *colours + "\" is neither legible nor classic";
      return false;
    }
    scene.ClassicColours = *colours == "classic";
  }
  return true;
}

bool ReadPictureOutput(const ParsedOptions& options, const CommandContext& context,
                       RenderScene& scene, std::string& error) {
  const std::optional<std::string> output = options.Value("output");
  // An empty name is refused too, since joined to the working directory it would name the
  // directory itself.
  if (!output || output->empty()) {
    error = "-o FILE.png is required";
    return false;
  }
  scene.Output = context.WorkingDirectory / *output;
  const std::string extension = scene.Output.extension().string();
  const std::optional<PictureFormat> ofFile = PictureFormatOfFile(scene.Output.filename().string());
  if (!ofFile) {
    error = "-o " + *output + ": the extension \"" + extension +
            "\" is none of .png, .jpg, .jpeg, .pdf and .svg";
    return false;
  }
  // The extension's format stands unless --format replaces it below. For example, "sky" with
  // --format pdf becomes a PDF, and "sky.jpg" with jpeg agrees because formats are compared, not
  // spellings, while "sky.png" with pdf is an error.
  scene.Format = *ofFile;
  const std::optional<std::string> format = options.Value("format");
  if (!format) return true;
  const std::optional<PictureFormat> named = PictureFormatNamed(*format);
  if (!named) {
    error = "--format \"" + *format + "\" is none of png, jpeg, pdf and svg";
    return false;
  }
  // A name without an extension takes the format it is given.
  if (!extension.empty() && *named != *ofFile) {
    error = "--format " + *format + " and the extension of -o " + *output + " disagree";
    return false;
  }
  scene.Format = *named;
  return true;
}

void StartMainViewAt(const RenderScene& scene, std::chrono::system_clock::time_point now,
                     MainView& view, Surface& surface) {
  view.ResetControls(surface);
  view.MarkFileBox = view.State().Display.MarkFileName;
  // The zone is set before the boxes are filled, because now has to be written on that zone's
  // clock.
  view.SetClockZone(scene.Zone);
  view.FillClockBoxes(now);
  // Date and time are replaced separately: with --date alone the date box takes the given day and
  // the time box keeps the time of now.
  ZoneClock clock;
  if (scene.Date) {
    clock.Year = scene.Date->Year;
    clock.Month = scene.Date->Month;
    clock.Day = scene.Date->Day;
    view.DateBox = DateBoxText(clock);
  }
  if (scene.Time) {
    clock.Hour = scene.Time->Hour;
    clock.Minute = scene.Time->Minute;
    clock.Second = scene.Time->Second;
    view.TimeBox = TimeBoxText(clock);
  }
}

OffscreenApplication::OffscreenApplication() {
  // Set before the application is built, since Qt picks its platform then. A platform already
  // named in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt allows one application object at a time, so an existing one is used and app_ stays empty.
  // The arguments are members declared before app_ because Qt keeps referring to them for as long
  // as the application lives.
  if (!QGuiApplication::instance()) app_.emplace(argc_, argv_);
}

namespace {

// Encoded whole first, then put in place like the settings: a full disk or
// another render of the same file never leaves a cut picture, a name that
// holds no regular file is left as it was, and the name's bytes are used as
// they are, whatever their encoding. Empty bytes could not be made, for the
// reason given.
bool WriteSceneBytes(const QByteArray& bytes, const RenderScene& scene, MessageSink& messages,
                     std::string reason) {
  // The test for empty bytes comes first, so a failed encoding never replaces an old picture and
  // the caller's reason is the one reported.
  if (bytes.isEmpty() ||
      !ReplaceFileContents(scene.Output, std::string_view(bytes.constData(), bytes.size()),
                           reason)) {
    messages.Report("cannot write the picture " + scene.Output.string() + ": " + reason);
    return false;
  }
  return true;
}

// The colours the scene's pictures are drawn in on the screen.
ColourStyle SceneColours(const RenderScene& scene) {
  return scene.ClassicColours ? ClassicColours() : LegibleColours();
}

}  // namespace

bool WriteScenePicture(const QImage& picture, const RenderScene& scene, MessageSink& messages,
                       std::ostream& out) {
  // A pixel image can go out here as JPEG or PNG only, so any other format in the scene falls back
  // to PNG.
  const PictureFormat format =
      scene.Format == PictureFormat::kJpeg ? PictureFormat::kJpeg : PictureFormat::kPng;
  // A failed encoding becomes empty bytes, which WriteSceneBytes turns into the error message.
  const QByteArray bytes = EncodeImage(picture, format).value_or(QByteArray());
  if (!WriteSceneBytes(bytes, scene, messages, "the picture cannot be encoded")) return false;
  out << scene.Output.string() << ": " << picture.width() << " x " << picture.height()
      << " pixels, ";
  return true;
}

QImageSurface SceneSurface(const ViewPicture& view, const RenderScene& scene) {
  return QImageSurface(view.Logical, view.Pixels, scene.Scale, SceneColours(scene));
}

bool WriteScenePage(const QImageSurface& screen, std::function<void(Surface&)> draw,
                    TitleBlock title, const RenderScene& scene, MessageSink& messages,
                    std::ostream& out) {
  // The screen's image already is the picture here, so draw and title go unused.
  if (IsPixelFormat(scene.Format) && !scene.Paper) {
    return WriteScenePicture(screen.Image(), scene, messages, out);
  }
  PicturePage page;
  page.logical = screen.Size();
  // Scale enlarges the pixels while the logical size stays, so draw works in the same units as on
  // the screen.
  page.pixels = screen.PixelSize() * scene.Scale;
  page.draw = std::move(draw);
  // Paper colours are derived from the screen style, so --colours still has its effect with
  // --paper.
  page.style = scene.Paper ? PaperColours(SceneColours(scene)) : SceneColours(scene);
  if (scene.Paper) page.title = std::move(title);
  if (!WriteSceneBytes(RenderPicture(page, scene.Format), scene, messages,
                       "the picture cannot be drawn")) {
    return false;
  }
  out << scene.Output.string() << ": " << PictureFormatName(scene.Format)
      << (scene.Paper ? " for paper" : "") << ", ";
  return true;
}

}  // namespace kestrava
