#pragma once

#include <QPointer>
#include <filesystem>
#include <functional>
#include <vector>

#include "catalog/observing_state.h"
#include "chart/chart_opening.h"
#include "common/messages.h"
#include "observing/object_now.h"
#include "search/sky_catalogue.h"
#include "ui/display_style.h"
#include "ui/sky_finder.h"

namespace kestrava {

class AltitudePlotWindow;
class MainWindow;
class ObjectCardWindow;
class SatellitePassesWindow;
class SearchBox;
class TonightWindow;

// Finding by name and planning the night from the main window: the search
// box in its menu bar (Sky, Find: Ctrl+F), an object's card, tonight's list
// (Sky, Tonight) and the altitude plot, all for the observing state's instant
// and place.
class PlanningWindows {
 public:
  // `openChart` opens the chart on a centre in the frame the main view
  // draws, framing the object of a card; `slewTo` sends the telescope to a J2000 place (degrees).
  PlanningWindows(ObservingState& state, MessageSink& messages, std::filesystem::path workDir,
                  EphemerisFile& ephemeris, std::function<void(DrawnPlace centre, const ChartOpening& opening)> openChart,
                  std::function<void(double raDeg, double decDeg)> slewTo = {});

  // Puts the search box and the Sky menu's entries into the main window.
  void Attach(MainWindow& main);

  // The object, and those to plot, of the catalogue they were found in.
  void ShowCard(const SkyCatalogue& sky, ObjectRef object);
  void ShowTonight();
  void Plot(const SkyCatalogue& sky, const std::vector<ObjectRef>& objects);
  // Night mode or the label colours chosen: the open windows take them now,
  // the others when they open.
  void ApplyStyle(const DisplayStyle& style);

  SearchBox* Search() const { return search_; }
  ObjectCardWindow* Card() const;
  TonightWindow* Tonight() const;
  AltitudePlotWindow* PlotWindow() const;
  SatellitePassesWindow* Passes() const;

 private:
  LookMoment Moment() const;
  Observer Place() const;
  // The pass list of the satellite whose card is shown.
  void ShowPasses();

  ObservingState& state_;
  SkyFinder finder_;
  std::function<void(DrawnPlace centre, const ChartOpening& opening)> openChart_;
  std::function<void(double raDeg, double decDeg)> slewTo_;
  MainWindow* main_ = nullptr;
  SearchBox* search_ = nullptr;
  QPointer<ObjectCardWindow> card_;
  QPointer<TonightWindow> tonight_;
  QPointer<AltitudePlotWindow> plot_;
  QPointer<SatellitePassesWindow> passes_;
  // The carded object's name and the imported objects it is one of.
  std::string cardName_;
  std::shared_ptr<const ImportedBodies> cardImported_;
  DisplayStyle style_;
};

}  // namespace kestrava
