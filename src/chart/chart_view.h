#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalog/deep_sky_index.h"
#include "catalog/mark_file.h"
#include "catalog/name_files.h"
#include "catalog/observing_state.h"
#include "catalog/star_index_cache.h"
#include "chart/centre_boxes.h"
#include "chart/chart_frame.h"
#include "chart/chart_opening.h"
#include "chart/chart_pointing.h"
#include "chart/chart_projection.h"
#include "chart/frame_optics.h"
#include "chart/given_centre.h"
#include "chart/gnomonic_chart.h"
#include "chart/true_chart_stars.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/regular_file.h"
#include "common/sky_snapshot.h"
#include "common/sky_track.h"
#include "common/surface.h"
#include "layers/mark_layer.h"
#include "layers/projector.h"
#include "layers/sky_scene.h"
#include "layers/star_layer.h"

namespace kestrava {

class ClassicChartProjector;
class TrueChartProjector;

// Records read from each star file by one redraw.
struct StarRecordsRead {
  std::int64_t Star2 = 0;
  std::int64_t Star3 = 0;
  std::int64_t Deep = 0;  // STAR4.BIN, the true chart's
};

// The chart window's record and handlers. The window copies its widgets'
// values into the public fields before a handler runs and shows the changed
// texts afterwards; a handler that draws is given the sky it draws, the one
// of the chart's own instant (ChartSkyOf). The star and mark files are read
// from the working directory; a relative mark file name is taken from there
// too. The optics, the mark file, the zoom step and the switches it opens with
// come from the observing state, as they stand at each redraw.
class ChartView {
 public:
  ChartView(ObservingState& state, MessageSink& messages, BusyPointer& busy,
            std::filesystem::path workingDirectory);

  // What the window shows: the centre boxes, the field size, the readout, the
  // switches.
  std::string CentreRaBox;         // centre right ascension, "05h07m18s" ("05h07.3m" classic)
  std::string CentreDecBox;        // centre declination, "+05°18'00\"" ("+05.3deg" classic)
  std::string FieldSizeLabel;      // field size, " 50.9 x 40deg"
  std::string StarPositionLabel;   // identified star's position
  std::string StarOfDateLabel;     // and its place of date under the true sky
  std::string StarMagnitudeLabel;  // identified star's magnitude and class
  bool ShowPlanets = false;
  bool ShowNebulae = false;
  bool ShowMarks = false;
  bool ShowCameraFrame = false;  // the camera's field in the middle
  // The paths drawn over the chart: the satellites that cross it during a span.
  std::vector<SkyTrack> Tracks;
  bool Colour = true;            // "Color" rather than "B/W"
  // Stars in the legible style's inks and widths rather than the classic ones.
  bool LegibleStars = true;
  ChartProjection Projection = ChartProjection::True;
  // The camera and eyepiece the last redraw framed with, from the state.
  FrameOptics Optics;
  // The sky the last redraw drew.
  SkySnapshot Sky;

  double FieldHeight = kOpeningChartField;  // degrees, 1.7..50
  // The boxes name places of date ("of date") rather than J2000; under the
  // classic sky the two are one.
  bool CentreOfDate = false;
  // The centre as given, in the boxes' frame: unrounded under the true
  // projection, as the boxes keep it under the classic one.
  GivenCentre Given;
  // The classic projection's box values.
  CentreValues Centre;
  // The frame of the last redraw.
  ChartFrame Frame;
  // The true chart of the last redraw.
  GnomonicChart TrueChart;

  // First record of each degree of right ascension in the star files, and the
  // record at which reading stops (the record count + 1).
  std::array<std::int32_t, 361> Star2ZoneStart{};
  std::int32_t Star2EndRecord = 1;
  std::array<std::int32_t, 361> Star3ZoneStart{};
  std::int32_t Star3EndRecord = 1;
  // The star files as they were when indexed.
  FileStamp Star2Stamp;
  FileStamp Star3Stamp;

  // Every star the last redraw drew, in drawing order.
  std::vector<PlottedStar> PlottedStars;
  // The frame they were drawn in (of date under the true method), so that
  // the readout and the telescope's target say where they were drawn.
  CatalogueFrame PlottedFrame;
  StarRecordsRead LastRedrawRecordsRead;

  int PlottedStarCount() const { return static_cast<int>(PlottedStars.size()); }

  // The true chart reads its stars through the sky indexes of `cache`, which
  // outlives the view and keeps them across openings; without one the view
  // keeps its own.
  void ShareStarIndexCache(StarIndexCache& cache) { starIndexes_ = &cache; }

  // The window opens on `centre` (in the frame of the sky it is given), named
  // in the boxes' frame: the opening's field (40 degrees unless it frames an
  // object), switches from the state, the
  // centre as it is under the true projection, in whole minutes and tenths of
  // a degree under the classic one, the zone index of both star files, then
  // the first redraw.
  void Open(DrawnPlace centre, const SkySnapshot& sky, Surface& surface,
            const ChartOpening& opening = {});
  // The same on a centre given in a frame, which the boxes then name.
  void OpenOn(const GivenCentre& centre, const SkySnapshot& sky, Surface& surface,
              const ChartOpening& opening = {});

  // The chart's width and height on the sky, degrees, through the centre.
  double FieldWidthDeg() const;

  // "of date" switched: the boxes name the same centre in the other frame
  // at the redraw.
  void ClickOfDate(const SkySnapshot& sky, Surface& surface) { RedrawChart(sky, surface); }

  // Paints the whole chart of `sky` from the boxes, the field, the switches
  // and the state's optics and mark file.
  void RedrawChart(const SkySnapshot& sky, Surface& surface);

  // "Display", and Enter (key code 13) in either box; other keys only edit.
  void Display(const SkySnapshot& sky, Surface& surface) { RedrawChart(sky, surface); }
  void BoxKeyPress(int keyCode, const SkySnapshot& sky, Surface& surface);

  // "+" and "-": the field by the state's zoom step (held within 0.5..1), to
  // 0.1 degree and kept within 1.7..50, then a redraw.
  void ZoomIn(const SkySnapshot& sky, Surface& surface);
  void ZoomOut(const SkySnapshot& sky, Surface& surface);

  // A press on the chart (button 1 left, 2 right, 4 middle; modifiers Shift 1,
  // Ctrl 2, Alt 4 added): the right button or any modifier identifies the
  // nearest star of the last redraw, any other press recentres on the point
  // and redraws.
  void Press(int button, int modifiers, double x, double y, const SkySnapshot& sky,
             Surface& surface);

  // The telescope has moved: the chart is centred on it and redrawn when it
  // follows the mount, else painted again on the frame and sky of the last
  // redraw without reading the boxes.
  void MountMoved(bool follow, const SkySnapshot& sky, Surface& surface);

  // What the chart shows, for the names of its pictures: the object it was
  // opened on while its centre stays there, else "Chart 00h42.7m +41.3deg".
  std::string Subject() const;

  // What a press at (x, y) on the last redraw points a telescope at.
  ChartTarget TargetAt(double x, double y) const;

  // The switches are kept in the state for the next opening; the chart
  // changes at the next redraw.
  void ClickPlanet() { state_.Display.ShowPlanets = ShowPlanets; }
  void ClickNebula() { state_.Display.ShowNebulae = ShowNebulae; }
  void ClickMarkFile() { state_.Display.ShowMarks = ShowMarks; }
  void ClickColour();
  void ClickBlackAndWhite();

  // Paints the chart as the last redraw framed it, computing nothing: for a
  // window grown to a new size, a print or an export.
  void Draw(Surface& surface) const { DrawChart(surface); }

 private:
  // The object the chart opened on and the boxes of its centre.
  std::string openedOn_;
  std::string openingRaBox_, openingDecBox_;
  // What one drawing of the chart plotted, for the readout.
  struct Plotted {
    std::vector<PlottedStar> Stars;
    StarRecordsRead RecordsRead;
  };
  // An empty list of plotted stars for a drawing to fill, in the memory of the
  // list the last redraw replaced, so that a redraw seldom allocates.
  Plotted StartPlotted() const;
  // Keeps a redraw's stars for the readout, and the list they replace.
  void KeepPlotted(Plotted plotted);
  // Paints the chart of Frame or TrueChart, as the projection chooses, from
  // the switches and Sky.
  Plotted DrawChart(Surface& surface) const;
  // The camera's frame, then every layer in each piece of the chart in turn.
  template <typename Chart>
  void PlotPieces(const Chart& chart, const SkyScene& scene, Surface& surface,
                  Plotted& plotted) const;
  // The classic chart's camera frame is a box at its scale, the true chart's
  // the sensor's and the eyepiece's outlines on the sky.
  void PlotCameraFrame(const ClassicChartProjector& chart, Surface& surface) const;
  void PlotCameraFrame(const TrueChartProjector& chart, Surface& surface) const;
  // Both star files in one piece: the classic chart reads a pass's strips
  // through the zone index, the true chart its field through the sky index.
  template <typename Piece>
  void PlotStars(const Piece& piece, const SkyScene& scene, Surface& surface,
                 Plotted& plotted) const;
  std::int64_t PlotStarFile(const ClassicChartProjector& pass, const SkyScene& scene,
                            const ZonedStarFile& file, const StarStyle& style, Surface& surface,
                            Plotted& plotted) const;
  std::int64_t PlotStarFile(const TrueChartProjector& chart, const SkyScene& scene,
                            const ZonedStarFile& file, const StarStyle& style, Surface& surface,
                            Plotted& plotted) const;
  // The true chart's stars of STAR4.BIN to the faintest magnitude its field
  // shows, with their space motions; false when the file is not read, and
  // the chart draws the two classic files.
  bool PlotDeepStars(const TrueChartProjector& chart, const SkyScene& scene,
                     const StarStyle& style, Surface& surface, Plotted& plotted) const;
  // The classic chart's nebulae are the marks of NEBULA.MRK, the true chart's
  // the outlines of the deep-sky catalogue.
  void PlotNebulae(const ClassicChartProjector& pass, const SkyScene& scene,
                   Surface& surface) const;
  void PlotNebulae(const TrueChartProjector& chart, const SkyScene& scene, Surface& surface) const;
  void PlotMarkFile(const std::filesystem::path& file, const Projector& piece,
                    const MarkStyle& style, Surface& surface) const;
  // The deep-sky catalogue of the folder, read at the first true chart with
  // nebulae shown.
  const DeepSkyIndex& DeepSky() const;
  // Reads the boxes into Given: the classic projection through its box
  // values, the true one unrounded, reading a box only when it no longer
  // shows what the chart wrote there.
  void ReadBoxes();
  // Reads the boxes, then names the centre in the frame CentreOfDate asks
  // for (of the sky about to be drawn).
  void TakeCentre(const CatalogueFrame& frame);
  // Moves the centre to a drawn place, or to a point, of the last redraw
  // and writes the boxes for the next redraw to read.
  void RecentreOnDrawn(DrawnPlace drawn);
  void RecentreOnPoint(double x, double y);
  // Writes Given into the boxes in the projection's form.
  void ShowGiven();
  void LoadZoneIndex();
  // Rebuilds the zone index when a star file has changed since it was built.
  void RefreshZoneIndex();
  // Tells once per opening that a file is missing or damaged.
  void ReportOnce(const std::string& key, const std::string& message) const;
  void ReportUnreadStarFile(const std::filesystem::path& file, const std::string& reason) const;
  void ReportMarkReading(const std::filesystem::path& file, const MarkReading& reading) const;

  ObservingState& state_;
  MessageSink& messages_;
  // The box texts the chart last wrote under the true projection.
  std::string shownRaBox_;
  std::string shownDecBox_;
  BusyPointer& busy_;
  std::filesystem::path workingDirectory_;
  // Files already reported; a report is no drawing state.
  mutable std::set<std::string> reported_;
  StarIndexCache ownStarIndexes_;
  StarIndexCache* starIndexes_ = &ownStarIndexes_;
  mutable TrueStarScratch starScratch_;
  mutable std::vector<PlottedStar> spareStars_;
  // Read once, at the first drawing that needs it; no drawing state.
  mutable std::optional<DeepSkyIndex> deepSky_;
};

}  // namespace kestrava
