#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "astro/ephemeris_file.h"
#include "catalog/observing_state.h"
#include "catalog/star_index_cache.h"
#include "ui/chart_window.h"
#include "ui/display_style.h"
#include "ui/main_window.h"
#include "ui/planning_windows.h"
#include "ui/qt_messages.h"
#include "ui/settings_dialog.h"
#include "ui/telescope_control.h"
#include "ui/telescope_window.h"
#include "ui/welcome_dialog.h"

namespace kestrava {

// The program's windows and the observing state they all read, loaded once
// from the working directory. The main window lives for the whole run; the
// settings dialog and the chart window exist only while they are open.
// Closing the main window closes the others and ends the program.
class WindowFlow : public QObject {
  Q_OBJECT

 public:
  // `workDir` holds the fixed-name files; `clock` tells the real instant:
  // the one the main window starts at and its running clock follows, and the
  // one a mount is pointed for.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  WindowFlow(std::filesystem::path workDir, Clock clock);
  ~WindowFlow() override;

  // Builds the main window, runs its start-up with the first picture and only
  // then shows it. False, with no window shown, when the settings file could
  // not be read; its message has been shown and the program ends. A first
  // start (a folder with no settings yet) shows the sky from the city of the
  // computer's zone and opens the welcome over the main window.
  bool Start();

  // "Various setting": builds and opens the dialog, or brings the open one to
  // the front as it stands.
  void OpenSettings();
  // A chart opening on a centre in the frame the main view draws: an open
  // chart is closed and a new one opened with the state's switches.
  void OpenChart(DrawnPlace centre);

  // The telescope window: opened, or brought to the front.
  void OpenTelescope();

  ObservingState& State() { return store_.State(); }
  ObservingStore& Store() { return store_; }
  TelescopeControl& Telescope() { return telescope_; }
  TelescopeWindow* TelescopeWin() const { return telescopeWindow_.data(); }
  MessageBoxSink& Messages() { return messages_; }
  MainWindow* Main() const { return main_.get(); }
  SettingsDialog* Dialog() const { return dialog_.data(); }
  ChartWindow* Chart() const { return chart_.data(); }
  WelcomeDialog* Welcome() const { return welcome_.data(); }
  PlanningWindows* Planning() const { return planning_.get(); }
  const StarIndexCache& StarIndexes() const { return starIndexes_; }

 signals:
  // The main window has been closed with the others; the program ends.
  void Ended();

 private:
  void CloseOthers();
  // Night mode or the label colours chosen: every window redrawn, and kept
  // in kestrava.conf for the next start.
  void ChooseStyle(const DisplayStyle& style);
  // The chart window's last place into kestrava.conf for the next start.
  void KeepChartPlace();
  // The first start's welcome, over the main window; its answer, whichever,
  // writes both settings files, so that it is never shown again.
  void Greet(const std::string& guess, const std::string& zoneId);
  // Wires the telescope to the views: its menus, Esc and the live reticle.
  void ConnectTelescope();
  bool PressOnMainView(int button, int modifiers, double x, double y);
  void PressOnChart(int button, int modifiers, double x, double y);

  std::filesystem::path workDir_;
  Clock clock_;
  ObservingStore store_;
  // Read at the first true redraw, kept for the run.
  EphemerisFile ephemeris_;
  MessageBoxSink messages_;
  OverrideCursorBusy busy_;
  // Before the main window, whose search bar uses it to the end.
  std::unique_ptr<PlanningWindows> planning_;
  std::unique_ptr<MainWindow> main_;
  QPointer<SettingsDialog> dialog_;
  QPointer<ChartWindow> chart_;
  QPointer<WelcomeDialog> welcome_;
  // The chart's sky indexes, built at the first opening and kept for the next.
  StarIndexCache starIndexes_;
  DisplayStyle style_;
  // The chart window's frame where the user left it, for the next chart.
  QRect chartGeometry_;
  TelescopeControl telescope_;
  QPointer<TelescopeWindow> telescopeWindow_;
};

}  // namespace kestrava
