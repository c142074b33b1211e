/*
 * Redraws the chart: RedrawChart copies the snapshot and the optics into the view and builds the
 * geometry of both projections, and only then does DrawChart read that state to paint the surface.
 * The projection is chosen once there; PlotPieces and the overloads below it work on the concrete
 * projector, one piece of sky at a time. Stars and record counts gather in a Plotted value, which
 * DrawChart returns and RedrawChart keeps. A star file that does not open leads to a message or to
 * other files, and the remaining layers still follow.
 */
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "catalog/mark_file.h"
#include "catalog/star_files.h"
#include "chart/chart_colours.h"
#include "chart/chart_pen.h"
#include "chart/chart_styles.h"
#include "chart/chart_view.h"
#include "chart/classic_chart_projector.h"
#include "chart/solved_frame_layer.h"
#include "chart/true_chart_projector.h"
#include "common/label_surface.h"
#include "common/number_text.h"
#include "layers/body_layer.h"
#include "layers/deep_sky_layer.h"
#include "layers/line_layer.h"
#include "layers/mark_layer.h"
#include "layers/mount_layer.h"
#include "layers/sky_outline.h"
#include "layers/sky_scene.h"
#include "layers/track_layer.h"

namespace kestrava {

namespace {

// The frame's size is written this far below its bottom left corner.
constexpr double kFrameLabelOffset = 40;
// How far the step of date moves places against each other across a field,
// degrees, at most: far more than it does.
constexpr double kStepSpreadDeg = 0.05;

// " 50.9 x 40deg": the field's width, cut to 0.1 degree, and its height.
std::string FieldSizeText(double widthInTenths, double fieldHeight) {
  // The number text brings its own leading space, so " x" has none after it. A 40 degree classic
  // field arrives as 509.09 tenths, is cut to 509 and shows as 50.9.
  return GeneralNumberText(std::floor(widthInTenths) / 10) + " x" + GeneralNumberText(fieldHeight) +
         "deg";
}

// A ring of places of the drawn frame, projected and drawn.
void DrawDrawnRing(const Projector& chart, const std::vector<SkyPosition>& ring, int colour,
                   Surface& surface) {
  std::vector<DrawnPlace> places;
  // The ring is already in the drawn frame; typing its places as DrawnPlace keeps the catalogue
  // step from being applied to them again.
  for (const SkyPosition& p : ring) places.push_back({p.Ra, p.Dec});
  std::vector<Projected> points;
  ProjectRing(chart, places, points);
  DrawRing(points, colour, surface);
}

}  // namespace

void ChartView::RedrawChart(const SkySnapshot& sky, Surface& surface) {
  BusyScope busy(busy_);
  Sky = sky;
  Optics = FrameOpticsOf(state_.Optics);
  // The classic width is 70/55 of the height, in the published arithmetic.
  FieldSizeLabel = FieldSizeText(
      Projection == ChartProjection::True ? FieldWidthDeg() * 10 : FieldHeight * 700 / 55,
      FieldHeight);
  // The true chart's readout names a turned frame's position angle.
  if (Projection == ChartProjection::True && ShowCameraFrame && Optics.PositionAngleDeg != 0) {
    FieldSizeLabel += " PA" + GeneralNumberText(Optics.PositionAngleDeg);
  }
  TakeCentre(sky.Catalogue);
  const DrawnPlace centre = Given.DrawnIn(sky.Catalogue);
  Frame = MakeChartFrame(centre.Ra, centre.Dec, FieldHeight);
  TrueChart = MakeGnomonicChart({centre.Ra, centre.Dec}, FieldHeight);
  // Only the classic chart reads its star files by zone; the true chart takes its stars from
  // starIndexes_.
  if (Projection == ChartProjection::Classic) RefreshZoneIndex();
  KeepPlotted(DrawChart(surface));
}

ChartView::Plotted ChartView::DrawChart(Surface& surface) const {
  surface.SetFillStyle(FillStyle::kTransparent);
  surface.FillBox(0, 0, kChartWidth, kChartHeight, kChartBackground);
  Plotted plotted = StartPlotted();
  const bool isTrue = Projection == ChartProjection::True;
  // PlotStars picks these by position, so STAR2 has to stay first and STAR3 second.
  const std::array<ZonedStarFile, 2> starFiles = {
      ZonedStarFile{workingDirectory_ / kStar2FileName, kStar2RecordSize, Star2ZoneStart,
                    Star2EndRecord},
      ZonedStarFile{workingDirectory_ / kStar3FileName, kStar3RecordSize, Star3ZoneStart,
                    Star3EndRecord}};
  SceneCatalogues catalogues;
  catalogues.ChartStars = starFiles;
  catalogues.SkyStarIndexes = starIndexes_;
  // PlotNebulae follows this pointer without a test; it is set under the same two conditions that
  // lead there, the true chart and ShowNebulae.
  if (isTrue && ShowNebulae) catalogues.DeepSky = &DeepSky();
  const SkyScene scene = SceneOf(state_, Sky, catalogues, workingDirectory_);
  if (isTrue) {
    PlotPieces(TrueChartProjector(TrueChart, scene.Sky.Catalogue), scene, surface, plotted);
  } else {
    PlotPieces(ClassicChartProjector(Frame, scene.Sky.Catalogue), scene, surface, plotted);
  }
  return plotted;
}

// A template, so that the piece keeps its concrete type: passed as a plain Projector, it would
// match neither the overloads for the two charts nor the type test in PlotStars.
template <typename Chart>
void ChartView::PlotPieces(const Chart& chart, const SkyScene& scene, Surface& surface,
                           Plotted& plotted) const {
  // Goes to the surface itself and not to the label layer, so the frame lies under the stars and
  // its size text takes no part in the label placing.
  if (ShowCameraFrame) PlotCameraFrame(chart, surface);
  // The labels of every piece are placed together at the end, so that none
  // covers another: bodies before nebulae before marks.
  LabelSurface layers(surface, kLabelOffset);
  for (int i = 0; i < chart.PieceCount(); ++i) {
    const auto& piece = chart.Piece(i);
    PlotStars(piece, scene, layers, plotted);
    layers.SetRank(LabelRank::kBody);
    if (ShowPlanets) DrawBodies(piece, scene.Sky, ChartBodyStyle(FieldHeight), layers);
    layers.SetRank(LabelRank::kNebula);
    if (ShowNebulae) PlotNebulae(piece, scene, layers);
    layers.SetRank(LabelRank::kMark);
    if (ShowMarks) PlotMarkFile(scene.MarkFile(), piece, ChartMarkStyle(kUserMarkColour), layers);
    if (scene.Mount) DrawMount(piece, *scene.Mount, kChartReticleRadius, layers);
    if (scene.Solved) DrawSolvedFrame(piece, *scene.Solved, layers);
    DrawTracks(piece, Tracks, kSatelliteTrackColour, layers);
  }
  layers.Flush();
  surface.SetPenWidth(1);
}

void ChartView::PlotCameraFrame(const ClassicChartProjector&, Surface& surface) const {
  // The camera's field at the chart's scale, centred on the chart.
  const CameraField field = ChartCameraField(Optics);
  // Both sides are scaled by the height, as the scale is the same on both axes: 2 degrees in a 40
  // degree field reach 137.5 units either side of the centre.
  const double halfWidth = field.WidthDeg / FieldHeight * kChartHeight / 2;
  const double halfHeight = field.HeightDeg / FieldHeight * kChartHeight / 2;
  surface.SetPenWidth(1);
  surface.DrawBox(kChartCentreX - halfWidth, kChartCentreY - halfHeight, kChartCentreX + halfWidth,
                  kChartCentreY + halfHeight, kCameraFrameColour);
}

void ChartView::PlotCameraFrame(const TrueChartProjector& chart, Surface& surface) const {
  const SkyPosition& centre = chart.Chart().Plane.Centre();
  if (Optics.ShowCamera) {
    const CameraField field = ChartCameraField(Optics);
    const auto corners =
        FrameCorners(centre, field.WidthDeg, field.HeightDeg, Optics.PositionAngleDeg);
    DrawDrawnRing(chart, {corners.begin(), corners.end()}, kCameraFrameColour, surface);
    // The frame's size is written below its bottom left corner.
    const Projected corner = chart.Forward(DrawnPlace{corners[3].Ra, corners[3].Dec});
    // A corner the projection cannot place has no point to write at, so the text is left out.
    if (corner.Placed) {
      surface.DrawText(corner.Point.X, corner.Point.Y + kFrameLabelOffset,
                       FrameText(field, Optics.PositionAngleDeg), kLabelColour);
    }
  }
  if (Optics.ShowEyepiece) {
    if (const std::optional<double> field = ChartEyepieceField(Optics)) {
      DrawDrawnRing(chart, SkyCircle(centre, *field), kCameraFrameColour, surface);
    }
  }
}

template <typename Piece>
void ChartView::PlotStars(const Piece& piece, const SkyScene& scene, Surface& surface,
                          Plotted& plotted) const {
  surface.SetPenWidth(1);
  const StarStyle style = ChartStarStyle(FieldHeight, Colour, LegibleStars);
  if constexpr (std::is_same_v<Piece, TrueChartProjector>) {
    // When the deep file is drawn, both classic files are skipped; false means it did not open,
    // and they are read after all.
    if (PlotDeepStars(piece, scene, style, surface, plotted)) return;
  }
  // Added, not assigned, since the counts of all pieces gather here.
  plotted.RecordsRead.Star2 +=
      PlotStarFile(piece, scene, scene.Catalogues.ChartStars[0], style, surface, plotted);
  if (FieldHeight < kFaintField) {
    plotted.RecordsRead.Star3 +=
        PlotStarFile(piece, scene, scene.Catalogues.ChartStars[1], style, surface, plotted);
  }
}

std::int64_t ChartView::PlotStarFile(const ClassicChartProjector& pass, const SkyScene&,
                                     const ZonedStarFile& file, const StarStyle& style,
                                     Surface& surface, Plotted& plotted) const {
  const StarPassResult result =
      PlotZoneStars(file, pass, style, surface, plotted.Stars, starScratch_.Batch);
  if (!result.Opened) {
    ReportOnce(file.File.string(), "Cannot open the star file \"" + file.File.string() +
                                       "\": the chart is drawn without its stars.");
  }
  return result.RecordsRead;
}

std::int64_t ChartView::PlotStarFile(const TrueChartProjector& chart, const SkyScene& scene,
                                     const ZonedStarFile& zoned, const StarStyle& style,
                                     Surface& surface, Plotted& plotted) const {
  const std::filesystem::path& file = zoned.File;
  const std::shared_ptr<const SkyStarIndex> index =
      scene.Catalogues.SkyStarIndexes->Get(file, zoned.RecordSize);
  // A fault is only reported: the method goes on to draw the stars the index does hold. A file cut
  // short is named first when bad records are found as well.
  if (!index->Opened()) {
    ReportUnreadStarFile(file, index->Fault());
  } else if (!index->WholeFile() || index->LeftOut() > 0) {
    const char* fault = !index->WholeFile() ? "ends inside a record, so it has been cut short"
                                            : "holds records that are no place on the sky";
    ReportOnce(file.string(), "The star file \"" + file.string() + "\" " + fault +
                                  ": the chart may miss some of its stars.");
  }
  // Infinity means no magnitude limit, so these files are drawn down to their faintest star,
  // whereas the deep file is cut by field.
  return PlotTrueChartStars(*index, chart, std::numeric_limits<double>::infinity(), style, surface,
                            plotted.Stars, starScratch_)
      .RecordsRead;
}

bool ChartView::PlotDeepStars(const TrueChartProjector& chart, const SkyScene& scene,
                              const StarStyle& style, Surface& surface, Plotted& plotted) const {
  const std::filesystem::path file = scene.Folder / kDeepStarFileName;
  const std::shared_ptr<const SkyStarIndex> index =
      scene.Catalogues.SkyStarIndexes->Get(file, kDeepStarRecordSize);
  if (!index->Opened()) {
    // A folder made before the file was shipped has none: its chart draws the classic files.
    std::error_code error;
    // A missing file passes in silence, while a present one that does not open is reported; both
    // send PlotStars to the classic files. This form of exists returns false instead of throwing
    // when the path cannot be examined.
    if (std::filesystem::exists(file, error)) ReportUnreadStarFile(file, index->Fault());
    return false;
  }
  // The limit follows the field: 5 degrees gives 10 + log2(10 / 5) = 11.
  plotted.RecordsRead.Deep += PlotTrueChartStars(*index, chart, FaintestTrueChartStar(FieldHeight),
                                                 style, surface, plotted.Stars, starScratch_)
                                  .RecordsRead;
  // True even when no star fell on the chart, so an empty field does not bring the classic files
  // back.
  return true;
}

void ChartView::PlotNebulae(const ClassicChartProjector& pass, const SkyScene& scene,
                            Surface& surface) const {
  PlotMarkFile(scene.NebulaMarkFile(), pass, ChartMarkStyle(kNebulaColour), surface);
}

void ChartView::PlotNebulae(const TrueChartProjector& chart, const SkyScene& scene,
                            Surface& surface) const {
  // Only the objects about the catalogue place under the centre are looked at.
  const SkyPosition& centre = chart.Chart().Plane.Centre();
  // The index is searched by catalogue place, whereas the chart's centre is a drawn one, so the
  // centre is taken back first.
  const J2000Place around = chart.Catalogue().CatalogueOf(DrawnPlace{centre.Ra, centre.Dec});
  const double faintest = FaintestOutlineShown(FieldHeight);
  // The step back is worked out for the centre alone, and an object at the rim can move slightly
  // differently; without the margin it might be missed.
  for (const auto objects : scene.Catalogues.DeepSky->Near(
           around.Ra, around.Dec, ChartFieldRadius(chart.Chart()) + kStepSpreadDeg)) {
    DrawDeepSkyOutlines(chart, objects, faintest, surface);
  }
}

void ChartView::PlotMarkFile(const std::filesystem::path& file, const Projector& piece,
                             const MarkStyle& style, Surface& surface) const {
  ReportMarkReading(file, DrawMarkFile(piece, file, style, surface));
}

const DeepSkyIndex& ChartView::DeepSky() const {
  // Read at the first call and kept: later redraws use the same index and do not see a file
  // changed since.
  if (!deepSky_) {
    deepSky_.emplace(LoadDeepSkyObjects(workingDirectory_ / kDeepSkyFileName, messages_));
  }
  return *deepSky_;
}

}  // namespace kestrava
