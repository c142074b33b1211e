#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "astro/time_base.h"
#include "catalog/star_tables.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/shared_values.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"
#include "horizon/date_time_boxes.h"
#include "horizon/view_projection.h"
#include "horizon/zone_clock.h"

namespace kestrava {

// The main window's logic: its record (boxes, check boxes, options, tables,
// view state, displayed instant) and the handlers of its controls. The window
// copies its widgets' values into the record before a handler and shows the
// changed texts after it; every drawing goes to the surface handed in, which
// keeps its picture between redraws.
class MainView {
 public:
  // `workDir` holds KESTRAV.INI, the catalogues and NEBULA.MRK; a relative
  // mark file name is found there too.
  MainView(SharedValues& shared, MessageSink& messages, BusyPointer& busy,
           std::filesystem::path workDir);

  // Start-up up to the first picture: settings, controls and view state, the
  // boxes from `now`, the tables, then RedrawSky. Returns false, with the
  // message shown, when the settings file cannot be read: the program ends.
  bool StartUp(const ZoneClock& now, Surface& surface);
  // The pieces of StartUp in their order, for callers that change the record
  // between them.
  bool LoadSettings();
  void ResetControls(Surface& surface);
  void FillClockBoxes(const ZoneClock& now);
  void LoadTables();

  // Reads the boxes, computes the sky of their instant and the shared place
  // (handed to the chart when the planets are on) and paints it, as the check
  // boxes and options choose.
  void RedrawSky(Surface& surface);
  // Paints Sky with the view state and switches as they stand, computing
  // nothing: for a window grown to a new size, a print or an export.
  void DrawSky(Surface& surface) const;

  // The telescope has moved: paints the sky of the last redraw again with its
  // reticle, reading no box.
  void MountMoved(Surface& surface) const { DrawSky(surface); }

  // "+30 min" and "-30 min"; the window redraws afterwards.
  void StepForward();
  void StepBack();

  // A press on the view: button kLeftButton, kRightButton or kMiddleButton,
  // modifiers 0 for none (non-zero for Shift, Ctrl or Alt), (x, y) in surface
  // units. Zooms, turns or returns and redraws; in the zoomed view the right
  // button opens the chart first, and a modifier only opens the chart.
  void Press(int button, int modifiers, double x, double y, Surface& surface);
  // Centres the chart on the sky under (ClickX, ClickY) and hands the mark
  // file on, then OnOpenChart.
  void OpenChartAtPoint();

  // Clicks on "Nebula", "Mark file", "Planet", "Color" and "B/W" hand the
  // switches to the chart through the shared values; they redraw nothing.
  void ClickNebula();
  void ClickMarkFile();
  void ClickPlanet();
  void ClickColour();
  void ClickBlackAndWhite();
  // "Various setting": hands MarkFileBox on as the mark file, then OnVariousSetting.
  // Every redraw and every chart opening hands it on too.
  void VariousSetting();

  // The mark file that MarkFileBox names, relative names in the working directory.
  std::filesystem::path MarkFilePath() const;

  // The boxes: date "yyyy-mm-dd", time "hh:mm:ss", mark file name.
  std::string DateBox;
  std::string TimeBox;
  std::string MarkFileBox = "markfile.mrk";
  // The layer switches, and the altitude and azimuth grid.
  bool ShowStars = false;
  bool ShowNebulae = false;
  bool ShowConstellations = false;
  bool ShowMarks = false;
  bool ShowPlanets = false;
  bool ShowGrid = false;
  // "Color" rather than "B/W": stars in their catalogue colours, the grid blue.
  bool Colour = true;

  ViewState View;
  // The press position in surface units, read by OpenChartAtPoint.
  double ClickX = 0;
  double ClickY = 0;

  std::vector<StarRow> StarTable;
  std::vector<ConstellationSegment> ConstellationLines;
  // The displayed instant's clock fields as the last redraw read them, and
  // the sky computed for it and the shared place.
  TimeBase Time;
  ClockFields Clock;
  SkySnapshot Sky;
  // Faintest magnitude drawn: 4 in the whole-sky view, 5 zoomed.
  double MagnitudeLimit = 4;

  // Filled by the window flow: build the chart window afresh, open the
  // settings dialog.
  std::function<void()> OnOpenChart;
  std::function<void()> OnVariousSetting;

  SharedValues& Shared() { return shared_; }

 private:
  DateTimeBoxes Boxes() { return {DateBox, TimeBox}; }
  // The mark file box names the current mark file, for the chart and the
  // settings as much as for this view.
  void HandOnMarkFile() { shared_.Settings.MarkFileName = MarkFileBox; }
  // Opens a mark file and plots it; a file that cannot be opened is skipped,
  // with one message the first time for each name.
  void PlotMarksFrom(const std::string& name, const std::filesystem::path& file, int colour,
                     Surface& surface) const;

  SharedValues& shared_;
  MessageSink& messages_;
  BusyPointer& busy_;
  std::filesystem::path workDir_;
  // Mark files already reported unreadable; a report is no drawing state.
  mutable std::set<std::string> reportedMarkFiles_;
};

}  // namespace kestrava
