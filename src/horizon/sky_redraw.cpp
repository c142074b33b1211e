
#include "astro/compute_sky.h"
#include "catalog/mark_file.h"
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
#include "layers/name_layer.h"
#include "layers/sky_scene.h"

namespace kestrava {

namespace {

// Stars to magnitude 4 in the whole-sky view, one magnitude fainter zoomed.
constexpr double kWholeSkyLimit = 4;
constexpr double kZoomedLimit = 5;

}  // namespace

void MainView::RedrawSky(Surface& surface) {
  BusyScope busy(busy_);
  ReadDateTimeBoxes(Boxes(), Clocks(), messages_);
  if (Shown.Utc != clockMinute_) StopClock();
  const Instant at = InstantOfClockReading(Time, Shown.FromUtc);
  // Every view shows this instant from now on; the classic chart draws the
  // bodies of the last redraw that showed them.
  state_.Instant.At = at;
  if (ShowPlanets) state_.Instant.PlanetsShownAt = at;
  const SkyMethod method = state_.Method;
  // Without the file, or outside its years, the sky is the classic one.
  const bool isTrue = method == SkyMethod::True && ephemeris_;
  const Ephemeris* ephemeris = isTrue ? ephemeris_->At(workDir_, at, messages_) : nullptr;
  Sky = ComputeSkySnapshot(method, at, state_.Place, ephemeris,
                           isTrue ? imported_.In(workDir_, messages_) : nullptr);
  moonAge_.SetTrueAge(Sky, ephemeris);
  ZoneText = ZoneLabel(state_.Clock->OffsetAt(Shown.Utc));
  PlaceText = state_.Place.Name;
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

  SceneCatalogues catalogues;
  catalogues.BrightStars = StarTable;
  catalogues.ConstellationLines = ConstellationLines;
  const SkyScene scene = SceneOf(state_, Sky, catalogues, workDir_);
  const HorizonProjector sky(View, scene.Sky);
  // The labels of every layer are placed together at the end, so that none
  // covers another, the more important first (LabelRank), the names kept on
  // the sky disc.
  LabelSurface layers(surface, kLabelOffset, OnTheSky(sky, surface.Size()));
  const SkyNameChoices& names = state_.Display.Names;
  if (names.MilkyWay) DrawMilkyWay(sky, NameTables, layers);
  if (ShowGrid) DrawCelestialEquator(sky, layers);
  if (ShowConstellations) DrawConstellationLines(sky, scene.Catalogues.ConstellationLines, layers);
  if (ShowStars)
    DrawStars(sky, scene.Catalogues.BrightStars, StarMotions, MagnitudeLimit, Colour, layers);
  // Names down to a magnitude the disc has room for: more zoomed or on a
  // larger window.
  const double faintestNamed = FaintestNamedStar(View.ViewRadius / surface.TextExtent("M").height);
  const auto [firstMagnitude, fainter] = SplitAtFirstMagnitude(NameTables.Stars);
  layers.SetRank(LabelRank::kBrightStar, LabelPlaces::kAround);
  if (names.StarNames) DrawStarNames(sky, firstMagnitude, faintestNamed, layers);
  layers.SetRank(LabelRank::kGalaxy, LabelPlaces::kCentred);
  if (names.MilkyWay) DrawWideGalaxyNames(sky, NameTables, layers);
  layers.SetRank(LabelRank::kConstellation, LabelPlaces::kCentred);
  if (names.ConstellationNames) DrawConstellationNames(sky, NameTables.Constellations, layers);
  layers.SetRank(LabelRank::kStar, LabelPlaces::kAround);
  if (names.StarNames) DrawStarNames(sky, fainter, faintestNamed, layers);
  layers.SetRank(LabelRank::kNebula, LabelPlaces::kAround);
  if (names.DeepSkyNames)
    DrawDeepSkyNames(sky, NameTables.DeepSky, faintestNamed + kDeepSkyNameReach, layers);
  layers.SetRank(LabelRank::kNebula);
  if (ShowNebulae) {
    PlotMarksFrom(kNebulaFileName, scene.NebulaMarkFile(), sky, SkyMarkStyle(kYellow), layers);
  }
  layers.SetRank(LabelRank::kMark);
  if (ShowMarks)
    PlotMarksFrom(scene.MarkFileName, scene.MarkFile(), sky, SkyMarkStyle(kLightMagenta), layers);
  layers.SetRank(LabelRank::kBody);
  if (ShowPlanets) {
    BodyStyle bodies = kSkyBodyStyle;
    bodies.FaintestImported = MagnitudeLimit;
    bodies.OnlySunlitSatellites = true;
    DrawBodies(sky, scene.Sky, bodies, layers);
  }
  layers.Flush();
  if (scene.Mount) DrawMount(sky, *scene.Mount, kViewReticleRadius, surface);
}

void MainView::PlotMarksFrom(const std::string& name, const std::filesystem::path& file,
                             const Projector& sky, const MarkStyle& style, Surface& surface) const {
  const std::string message = MarkReadingMessage(DrawMarkFile(sky, file, style, surface), name);
  if (!message.empty() && reportedMarkFiles_.insert(name).second) messages_.Report(message);
}

}  // namespace kestrava
