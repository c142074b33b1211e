#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "astro/clock_zone.h"
#include "astro/ephemeris_file.h"
#include "elements/shown_elements_file.h"
#include "astro/time_base.h"
#include "catalog/observing_state.h"
#include "catalog/star_tables.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"
#include "horizon/date_time_boxes.h"
#include "horizon/view_projection.h"
#include "layers/mark_layer.h"
#include "layers/name_layer.h"
#include "layers/projector.h"

namespace kestrava {

// The main window's logic: its record (boxes, check boxes, options, tables,
// view state, displayed instant) and the handlers of its controls. The window
// copies its widgets' values into the record before a handler and shows the
// changed texts after it; every drawing goes to the surface handed in, which
// keeps its picture between redraws.
class MainView {
 public:
  // The store's folder holds KESTRAV.INI, the catalogues and NEBULA.MRK; a
  // relative mark file name is found there too. The view draws the sky of
  // the store's observing state and writes its instant and switches there.
  // `ephemeris` serves the true method; without one the view draws the
  // classic sky whatever the setting.
  MainView(ObservingStore& store, MessageSink& messages, BusyPointer& busy,
           EphemerisFile* ephemeris = nullptr);

  // Start-up up to the first picture: settings, controls and view state, the
  // tables, then the running clock from the minute of `now` (RunClock). The
  // store has read kestrava.conf before, once for the run. Returns false,
  // with the message shown, when the settings file cannot be read: the
  // program ends.
  bool StartUp(std::chrono::system_clock::time_point now, Surface& surface);
  // The pieces of StartUp in their order, for callers that change the record
  // between them. LoadSettings reads the settings file into the store and
  // takes the clock of the state's zone.
  bool LoadSettings();
  void ResetControls(Surface& surface);
  // The star and constellation tables, and the names and the Milky Way.
  void LoadTables();
  // The boxes show `now` to the second, the clock standing: a command's sky.
  void FillClockBoxes(std::chrono::system_clock::time_point now);

  // Makes the clock zone that a setting of kestrava.conf names; nothing for an
  // id it does not know. The window puts in the one of the system's
  // time-zone data; without it only fixed offsets are known and the
  // computer's own zone ("") stands as the classic clock, 9 hours ahead of UT.
  std::function<std::unique_ptr<ClockZone>(std::string_view)> MakeZone;
  // The clock the boxes show and read from now on; the boxes show the
  // displayed instant on it. The window redraws afterwards.
  void SetClockZone(std::shared_ptr<const ClockZone> zone);
  // SetClockZone with the zone the state's place names now (the settings
  // dialog changed it).
  void TakeZoneOfSettings() { SetClockZone(ZoneOfSettings()); }

  // Reads the boxes, makes their instant the state's, computes the sky of it
  // for the state's place and method and paints it, as the check boxes and
  // options choose. Boxes that name another instant than the running clock
  // put there (a time typed) stop the clock.
  void RedrawSky(Surface& surface);
  // Paints Sky with the view state and switches as they stand, computing
  // nothing: for a window grown to a new size, a print or an export.
  void DrawSky(Surface& surface) const;

  // The telescope has moved: paints the sky of the last redraw again with its
  // reticle, reading no box.
  void MountMoved(Surface& surface) const { DrawSky(surface); }

  // "+30 min" and "-30 min" stop the clock at the instant they step to; the
  // window redraws afterwards.
  void StepForward();
  void StepBack();

  // The running clock: the state's instant follows the computer's clock, a
  // minute at a time, until a step, a typed time or StopClock stops it.
  // True while it runs and `now` lies in another minute than the one shown.
  bool ClockMovedOn(std::chrono::system_clock::time_point now) const;
  // When ClockMovedOn: the boxes show the minute of `now` and RedrawSky.
  void FollowClock(std::chrono::system_clock::time_point now, Surface& surface);
  // "Now": the clock runs again from the minute of `now`, and RedrawSky.
  void RunClock(std::chrono::system_clock::time_point now, Surface& surface);
  // The instant stands where it is, as when a time is being typed.
  void StopClock() { state_.Instant.Running = false; }
  bool ClockRuns() const { return state_.Instant.Running; }

  // A press on the view: button kLeftButton, kRightButton or kMiddleButton,
  // modifiers 0 for none (non-zero for Shift, Ctrl or Alt), (x, y) in surface
  // units. Zooms, turns or returns and redraws; in the zoomed view the right
  // button opens the chart first, and a modifier only opens the chart.
  void Press(int button, int modifiers, double x, double y, Surface& surface);
  // Hands the mark file on, then OnOpenChart with the sky under (ClickX,
  // ClickY) as the chart's centre.
  void OpenChartAtPoint();

  // Clicks on "Nebula", "Mark file", "Planet", "Color" and "B/W" keep the
  // switches the chart opens with in the state; they redraw nothing.
  void ClickNebula();
  void ClickMarkFile();
  void ClickPlanet();
  void ClickColour();
  void ClickBlackAndWhite();
  // "Various setting": hands MarkFileBox on as the mark file, then OnVariousSetting.
  // Every redraw and every chart opening hands it on too.
  void VariousSetting();

  // The boxes: date "yyyy-mm-dd", time "hh:mm:ss", mark file name.
  std::string DateBox;
  std::string TimeBox;
  std::string MarkFileBox = kSampleMarkFileName;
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
  std::vector<CatalogueMotion> StarMotions;  // StarTable's, row by row (STARMOVE.TBL)
  std::vector<ConstellationSegment> ConstellationLines;
  // The names and the Milky Way, drawn as the state's name choices say.
  SkyNameTables NameTables;
  // The displayed instant's clock fields as the last redraw read them, and
  // the sky computed for it and the state's place.
  TimeBase Time;
  ClockFields Clock;
  ShownInstant Shown;
  SkySnapshot Sky;
  // What the window shows under the boxes after each redraw: the zone's
  // abbreviation and offset at the displayed instant ("CET (UTC+1)") and the
  // place's name (empty for an unnamed place).
  std::string ZoneText;
  std::string PlaceText;
  // Faintest magnitude drawn: 4 in the whole-sky view, 5 zoomed.
  double MagnitudeLimit = 4;

  // Filled by the window flow: build the chart window afresh on a centre in
  // the frame this view draws, open the settings dialog.
  std::function<void(DrawnPlace centre)> OnOpenChart;
  std::function<void()> OnVariousSetting;

  ObservingState& State() { return state_; }
  const ObservingState& State() const { return state_; }

 private:
  DateTimeBoxes Boxes() { return {DateBox, TimeBox}; }
  BoxClock Clocks() { return {*state_.Clock, Time, Clock, Shown}; }
  // The zone that the state's place names, the computer's own zone with a
  // message when it names none that is known.
  std::unique_ptr<ClockZone> ZoneOfSettings();
  // The zones known without time-zone data: fixed offsets.
  static std::unique_ptr<ClockZone> MakeFixedZone(std::string_view setting);
  // The running clock's minute into the boxes.
  void ShowClockMinute(std::chrono::system_clock::time_point now);
  // The mark file box names the current mark file, for the chart and the
  // settings as much as for this view.
  void HandOnMarkFile() { state_.Display.MarkFileName = MarkFileBox; }
  // Reads a mark file and draws its marks; a file that cannot be read, or
  // lines that are no marks, are told once for each name.
  void PlotMarksFrom(const std::string& name, const std::filesystem::path& file,
                     const Projector& sky, const MarkStyle& style, Surface& surface) const;

  ObservingStore& store_;
  ObservingState& state_;
  MessageSink& messages_;
  BusyPointer& busy_;
  std::filesystem::path workDir_;
  EphemerisFile* ephemeris_;
  // The minute the running clock last put into the boxes.
  UtcSeconds clockMinute_{};
  // The imported comets and asteroids the true sky shows.
  ShownElementsFile imported_;
  // Mark files already reported unreadable; a report is no drawing state.
  mutable std::set<std::string> reportedMarkFiles_;
};

}  // namespace kestrava
