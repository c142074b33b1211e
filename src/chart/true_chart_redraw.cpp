/*
 * Draws the true chart of the view in layers: background, camera and eyepiece frames, stars, then
 * bodies, nebulae, marks and mount. Places reach the chart through SkyToChart about the chart's
 * centre, while the sky snapshot's catalogue frame turns catalogue places into drawn ones and
 * back. The stars and later layers are drawn on one LabelSurface, whose rank has to be set before
 * each labelled group and which is flushed after the last. The star passes fill the Plotted result
 * that DrawTrueChart returns.
 */
#include <cmath>

#include "catalog/mark_file.h"
#include "catalog/star_files.h"
#include "chart/chart_bodies.h"
#include "chart/chart_colours.h"
#include "chart/chart_marks.h"
#include "chart/chart_mount.h"
#include "chart/chart_pen.h"
#include "chart/chart_view.h"
#include "chart/sky_outline.h"
#include "chart/true_chart_outlines.h"
#include "chart/true_chart_stars.h"
#include "common/label_layout.h"
#include "common/label_surface.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// The frame's size is written this far below its bottom left corner.
constexpr double kFrameLabelOffset = 40;
// How far the step of date moves places against each other across a field,
// degrees, at most: far more than it does.
constexpr double kStepSpreadDeg = 0.05;

// Gives nothing where SkyToChart has no point. The point is made whole here, before the callers
// ask OnChart, so that the edge test and the drawing use the same coordinates.
std::optional<ChartPoint> WholePoint(const GnomonicChart& chart, const DrawnPlace& place) {
  const auto point = SkyToChart(chart, {place.Ra, place.Dec});
  if (!point) return std::nullopt;
  return ChartPoint{MakeWhole(point->X), MakeWhole(point->Y)};
}

}  // namespace

ChartView::Plotted ChartView::DrawTrueChart(Surface& surface) const {
  surface.SetFillStyle(FillStyle::kTransparent);
  surface.FillBox(0, 0, kChartWidth, kChartHeight, kChartBackground);
  Plotted plotted = StartPlotted();
  const SkySnapshot& sky = Sky;
  // The frames go straight to the surface, so their size text takes no part in the label layout,
  // and what is drawn later lies over them.
  if (ShowCameraFrame) PlotTrueFrames(surface);
  // The labels are placed together at the end, so that none covers another:
  // bodies before nebulae before marks.
  LabelSurface layers(surface, kLabelOffset);
  PlotTrueStars(layers, plotted);
  layers.SetRank(LabelRank::kBody);
  if (ShowPlanets) {
    for (const SolarSystemObject& body : sky.Bodies) {
      const auto point = WholePoint(TrueChart, body.Drawn);
      if (point && OnChart(point->X, point->Y)) {
        PlotChartBody(body, point->X, point->Y, FieldHeight, layers);
      }
    }
  }
  layers.SetRank(LabelRank::kNebula);
  if (ShowNebulae) {
    // Only the objects about the catalogue place under the centre are looked at.
    const SkyPosition& centre = TrueChart.Plane.Centre();
    // The chart's centre is a drawn place but the index is searched by catalogue place, so the
    // centre is taken back to the catalogue first.
    const J2000Place around = sky.Catalogue.CatalogueOf(DrawnPlace{centre.Ra, centre.Dec});
    // The radius is widened by the step's spread: an object just outside the field in the
    // catalogue may be drawn just inside it.
    for (const auto objects :
         DeepSky().Near(around.Ra, around.Dec, ChartFieldRadius(TrueChart) + kStepSpreadDeg)) {
      PlotDeepSkyOutlines(objects, TrueChart, sky.Catalogue, layers);
    }
  }
  layers.SetRank(LabelRank::kMark);
  if (ShowMarks) PlotTrueMarkFile(MarkFilePath(), layers);
  if (state_.Mount) PlotTrueChartMount(*state_.Mount, TrueChart, sky.Catalogue, layers);
  layers.Flush();
  surface.SetPenWidth(1);
  return plotted;
}

// Both frames are laid out on the sky about the chart's centre and then projected, so their sides
// follow the projection.
void ChartView::PlotTrueFrames(Surface& surface) const {
  const SkyPosition& centre = TrueChart.Plane.Centre();
  if (Optics.ShowCamera) {
    const CameraField field = ChartCameraField(Optics);
    const auto corners =
        FrameCorners(centre, field.WidthDeg, field.HeightDeg, Optics.PositionAngleDeg);
    // DrawSkyRing joins the fourth corner to the first, so the four corners alone close the frame.
    DrawSkyRing(TrueChart, corners, kCameraFrameColour, surface);
    // The frame's size is written below its bottom left corner.
    if (const auto corner = SkyToChart(TrueChart, corners[3])) {
      surface.DrawText(corner->X, corner->Y + kFrameLabelOffset,
                       FrameText(field, Optics.PositionAngleDeg), kLabelColour);
    }
  }
  if (Optics.ShowEyepiece) {
    if (const std::optional<double> field = ChartEyepieceField(Optics)) {
      // SkyCircle takes the full width of the field, not its radius, just as the outlines pass it
      // an object's longest axis.
      DrawSkyRing(TrueChart, SkyCircle(centre, *field), kCameraFrameColour, surface);
    }
  }
}

void ChartView::PlotTrueStars(Surface& surface, Plotted& plotted) const {
  surface.SetPenWidth(1);
  // A field of exactly kFaintField counts as wide: it gets the wide base width and leaves the
  // Star3 file unread.
  const bool narrow = FieldHeight < kFaintField;
  auto plot = [&](const char* name, int recordSize, int baseWidth) {
    const std::filesystem::path file = workingDirectory_ / name;
    // Holding the shared pointer keeps the index alive until this file's pass is over.
    const std::shared_ptr<const SkyStarIndex> index = starIndexes_->Get(file, recordSize);
    if (!index->Opened()) {
      ReportUnreadStarFile(file, index->Fault());
    } else if (!index->WholeFile() || index->LeftOut() > 0) {
      // A file with both faults is reported as cut short. Its readable stars are still drawn
      // below.
      const char* fault = !index->WholeFile() ? "ends inside a record, so it has been cut short"
                                              : "holds records that are no place on the sky";
      // The path is the key of the message, so that redraws do not repeat it.
      ReportOnce(file.string(), "The star file \"" + file.string() + "\" " + fault +
                                    ": the chart may miss some of its stars.");
    }
    // Both files append to the same plotted.Stars, and their passes run one after the other
    // because they share the scratch lists.
    return PlotTrueChartStars(*index, TrueChart, Sky.Catalogue, baseWidth, Colour, surface,
                              plotted.Stars, trueStarScratch_)
        .RecordsRead;
  };
  plotted.RecordsRead.Star2 +=
      plot(kStar2FileName, kStar2RecordSize, narrow ? kNarrowFieldBaseWidth : kWideFieldBaseWidth);
  if (narrow) {
    plotted.RecordsRead.Star3 += plot(kStar3FileName, kStar3RecordSize, kNarrowFieldBaseWidth);
  }
}

void ChartView::PlotTrueMarkFile(const std::filesystem::path& file, Surface& surface) const {
  // Marks are drawn while the file is read, each taken from its catalogue place to its drawn
  // place; the outcome of the reading is reported afterwards.
  const MarkReading reading = ReadMarkFile(file, [&](const Mark& mark) {
    const DrawnPlace place = Sky.Catalogue.Drawn(J2000Place{mark.Ra, mark.Dec});
    const auto point = WholePoint(TrueChart, place);
    if (point && OnChart(point->X, point->Y)) {
      PlotChartMark(mark, point->X, point->Y, kUserMarkColour, surface);
    }
  });
  ReportMarkReading(file, reading);
}

const DeepSkyIndex& ChartView::DeepSky() const {
  // The file is loaded at the first call and the filled optional serves later ones, even when the
  // load gave no objects.
  if (!deepSky_)
    deepSky_.emplace(LoadDeepSkyObjects(workingDirectory_ / kDeepSkyFileName, messages_));
  return *deepSky_;
}

}  // namespace kestrava
