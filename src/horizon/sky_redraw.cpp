
#include "astro/compute_sky.h"
#include "catalog/mark_file.h"
#include "catalog/text_input.h"
#include "common/busy_pointer.h"
#include "common/kept_layer.h"
#include "common/label_surface.h"
#include "common/palette.h"
#include "horizon/backdrop.h"
#include "horizon/horizon_projector.h"
#include "horizon/main_view.h"
#include "horizon/sky_grid.h"
#include "horizon/sky_layers.h"
#include "layers/body_layer.h"
#include "layers/mark_layer.h"
#include "layers/mount_layer.h"

namespace kestrava {

namespace {

// Stars to magnitude 4 in the whole-sky view, one magnitude fainter zoomed.
constexpr double kWholeSkyLimit = 4;
constexpr double kZoomedLimit = 5;

}  // namespace

void MainView::RedrawSky(Surface& surface) {
  BusyScope busy(busy_);
  ReadDateTimeBoxes(Boxes(), Clocks(), messages_);
  const SkyMethod method = shared_.Settings.Method;
  Sky = ComputeSkySnapshot(
      method, InstantOfClockReading(Time, Shown.FromUtc),
      Observer{shared_.Settings.Longitude, shared_.Settings.Latitude,
               shared_.Place.ElevationMetres},
      method == SkyMethod::True && ephemeris_ ? ephemeris_->In(workDir_, messages_) : nullptr);
  ZoneText = ZoneLabel(zone_->OffsetAt(Shown.Utc));
  PlaceText = shared_.Place.Name;
  // The chart draws the bodies of the last redraw that showed them, and the
  // mark file this redraw shows.
  if (ShowPlanets) shared_.HandOver.Sky = Sky;
  HandOnMarkFile();
  MagnitudeLimit = View.ZoomMode == 0 ? kWholeSkyLimit : kZoomedLimit;
  DrawSky(surface);
}

void MainView::DrawSky(Surface& surface) const {
  const int gridColour = Colour ? kBlue : kLightBlue;
  // The backdrop, the sky disc and the grid's circles and spokes change with
  // the view alone: a surface may keep their picture from one redraw to the next.
  surface.DrawLayer(RecordLayer(surface, [&](Surface& layer) {
    // Every circle of the view, the sky disc, grid rings and marks, is filled,
    // also on a surface made anew for a larger window or a print.
    layer.SetFillStyle(FillStyle::kSolid);
    DrawBackdropAndCompass(View, layer);
    layer.SetPenWidth(1);
    DrawSkyDisc(View, layer);
    if (ShowGrid) DrawAltitudeAzimuthGrid(View, gridColour, layer);
  }));

  const HorizonProjector sky(View, Sky);
  // The labels of every layer are placed together at the end, so that none
  // covers another: bodies before nebulae before marks.
  LabelSurface layers(surface, kLabelOffset);
  if (ShowGrid) DrawCelestialEquator(sky, layers);
  if (ShowConstellations) DrawConstellationLines(sky, ConstellationLines, layers);
  if (ShowStars) DrawStars(sky, StarTable, MagnitudeLimit, Colour, layers);
  layers.SetRank(LabelRank::kNebula);
  if (ShowNebulae) {
    PlotMarksFrom(kNebulaFileName, workDir_ / kNebulaFileName, sky, SkyMarkStyle(kYellow), layers);
  }
  layers.SetRank(LabelRank::kMark);
  if (ShowMarks)
    PlotMarksFrom(MarkFileBox, MarkFilePath(), sky, SkyMarkStyle(kLightMagenta), layers);
  layers.SetRank(LabelRank::kBody);
  if (ShowPlanets) DrawBodies(sky, Sky, kSkyBodyStyle, layers);
  layers.Flush();
  if (shared_.Mount) DrawMount(sky, *shared_.Mount, kViewReticleRadius, surface);
}

void MainView::PlotMarksFrom(const std::string& name, const std::filesystem::path& file,
                             const Projector& sky, const MarkStyle& style, Surface& surface) const {
  InputFile in;
  std::string reason;
  if (!OpenForReading(file, in, reason)) {
    if (reportedMarkFiles_.insert(name).second) {
      messages_.Report("Mark file \"" + name + "\" cannot be read: " + reason +
                       "; its marks are not drawn");
    }
    return;
  }
  DrawMarks(sky, in, style, surface);
}

}  // namespace kestrava
