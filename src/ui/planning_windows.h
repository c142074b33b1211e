#pragma once

#include <QPointer>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/messages.h"
#include "common/shared_values.h"
#include "observing/object_now.h"
#include "search/sky_catalogue.h"
#include "ui/sky_finder.h"

namespace kestrava {

class AltitudePlotWindow;
class MainWindow;
class ObjectCardWindow;
class SearchBox;
class TonightWindow;

// Finding by name and planning the night from the main window: the search
// box in its menu bar (Sky, Find: Ctrl+F), an object's card, tonight's list
// (Sky, Tonight) and the altitude plot, all for the main view's last instant
// and the shared place.
class PlanningWindows {
 public:
  // `slewTo` sends the telescope to a J2000 place (degrees).
  PlanningWindows(SharedValues& shared, MessageSink& messages, std::filesystem::path workDir,
                  EphemerisFile& ephemeris, std::function<void()> openChart,
                  std::function<void(double raDeg, double decDeg)> slewTo = {});

  // Puts the search box and the Sky menu's entries into the main window.
  void Attach(MainWindow& main);

  // The object, and those to plot, of the catalogue they were found in.
  void ShowCard(const SkyCatalogue& sky, ObjectRef object);
  void ShowTonight();
  void Plot(const SkyCatalogue& sky, const std::vector<ObjectRef>& objects);

  SearchBox* Search() const { return search_; }
  ObjectCardWindow* Card() const;
  TonightWindow* Tonight() const;
  AltitudePlotWindow* PlotWindow() const;

 private:
  LookMoment Moment() const;
  Observer Place() const;

  SharedValues& shared_;
  SkyFinder finder_;
  std::function<void()> openChart_;
  std::function<void(double raDeg, double decDeg)> slewTo_;
  MainWindow* main_ = nullptr;
  SearchBox* search_ = nullptr;
  QPointer<ObjectCardWindow> card_;
  QPointer<TonightWindow> tonight_;
  QPointer<AltitudePlotWindow> plot_;
};

}  // namespace kestrava
