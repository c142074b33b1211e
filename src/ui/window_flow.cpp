#include "ui/window_flow.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>
#include <sstream>
#include <utility>

#include "chart/chart_pointing.h"
#include "common/press_codes.h"
#include "horizon/main_view.h"
#include "horizon/view_press.h"
#include "places/first_place.h"
#include "render/qt_clock_zone.h"
#include "ui/elements_import.h"
#include "ui/satellite_update.h"
#include "ui/surface_widget.h"
#include "ui/telescope_menu.h"
#include "ui/window_placement.h"

namespace kestrava {

namespace {

// The chart window's place as kestrava.conf keeps it: "x y width height".
QRect ChartWindowGeometry(const std::string& text) {
  std::istringstream in(text);
  int x = 0, y = 0, width = 0, height = 0;
  if (!(in >> x >> y >> width >> height) || width <= 0 || height <= 0) return {};
  return QRect(x, y, width, height);
}

// Writes the four numbers in the order ChartWindowGeometry reads them.
std::string ChartWindowText(const QRect& geometry) {
  return std::to_string(geometry.x()) + " " + std::to_string(geometry.y()) + " " +
         std::to_string(geometry.width()) + " " + std::to_string(geometry.height());
}

}  // namespace

WindowFlow::WindowFlow(std::filesystem::path workDir, Clock clock)
    : workDir_(std::move(workDir)),
      clock_(clock),
      store_(workDir_),
      telescope_(
          store_.State(), messages_,
          [this](const std::string& question) { return messages_.Confirm(question); }, clock,
          [this, clock] { return ephemeris_.At(workDir_, UtInstantOf(clock()), messages_); }) {
  connect(&telescope_, &TelescopeControl::MountMoved, this, [this] {
    if (main_) {
      main_->View().MountMoved(main_->Picture().Surface());
      main_->Picture().update();
    }
    if (chart_) chart_->MountMoved(telescope_.ChartFollows);
  });
}

// The guarded pointers don't own their windows, so these are deleted here, while the shared values
// and messages they refer to still exist.
WindowFlow::~WindowFlow() {
  CloseOthers();
}

bool WindowFlow::Start() {
  main_ = std::make_unique<MainWindow>(
      store_, messages_, busy_,
      MainWindowHooks{[this] { OpenSettings(); }, [this](DrawnPlace centre) { OpenChart(centre); },
                      [this](int button, int modifiers, double x, double y) {
                        return PressOnMainView(button, modifiers, x, y);
                      },
                      [this](bool night, bool classic) {
                        ChooseStyle({night, classic});
                      },
                      clock_, [this] { store_.SaveConf(messages_); }},
      &ephemeris_);
  messages_.SetParent(main_.get());
  AddAbortKey(main_.get(), telescope_);
  new ElementsImport(*main_->Menu().file, *main_, workDir_, messages_,
                     [this] { main_->PlaceChanged(); });
  new SatelliteUpdate(*main_->Menu().file, *main_, workDir_, messages_,
                      [this] { main_->PlaceChanged(); });
  QMenu* mount = main_->Menu().bar->addMenu(QStringLiteral("&Telescope"));
  mount->addAction(QStringLiteral("&Telescope\u2026"), this, [this] { OpenTelescope(); });
  mount->addAction(QStringLiteral("&Abort slew (Esc)"), this, [this] { telescope_.Abort(); });
  connect(main_.get(), &MainWindow::Closed, this, [this] {
    if (chart_) chartGeometry_ = chart_->geometry();
    KeepChartPlace();
    CloseOthers();
    emit Ended();
  });
  // Told before the run saves anything: a folder with no settings yet.
  const bool firstStart = IsFirstStart(workDir_);
  // Read once for the run, so each of its faults is shown once; a change
  // saved later writes only its own keys.
  store_.LoadConf(messages_);
  connect(main_.get(), &MainWindow::ClockMoved, this, [this] {
    if (chart_) chart_->FollowInstant();
  });
  FirstStartPlace firstPlace;
  std::string zoneId;
  if (firstStart) {
    zoneId = MakeClockZone("")->Id();
    firstPlace = PlaceOfFirstStart(workDir_, zoneId, messages_);
    store_.StartFirst(firstPlace.Settings, firstPlace.Conf);
  }
  if (!main_->Start()) {
    main_.reset();
    return false;
  }
  const DisplayChoices& display = store_.State().Display;
  style_ = {display.NightMode, display.ClassicColours};
  main_->ApplyStyle(style_);
  planning_ = std::make_unique<PlanningWindows>(
      store_.State(), messages_, workDir_, ephemeris_,
      [this](DrawnPlace centre, const ChartOpening& opening) { OpenChart(centre, opening); },
      [this](double ra, double dec) {
        telescope_.SlewTo(J2000Place{ra, dec});
      });
  planning_->Attach(*main_);
  planning_->ApplyStyle(style_);
  main_->show();
  if (firstStart) Greet(firstPlace.Label, zoneId);
  return true;
}

void WindowFlow::Greet(const std::string& guess, const std::string& zoneId) {
  welcome_ = new WelcomeDialog(
      store_, messages_, guess, zoneId,
      [this] {
        if (main_) main_->PlaceChanged();
      },
      main_.get());
  welcome_->setAttribute(Qt::WA_DeleteOnClose);
  StyleWindow(welcome_, style_, welcome_->palette());
  connect(welcome_.data(), &QDialog::finished, this, [this] {
    const ObservingState& state = store_.State();
    store_.SaveSettingsFile(state.Display.MarkFileName, messages_);
    store_.SaveConf(messages_);
  });
  welcome_->open();
}

void WindowFlow::KeepChartPlace() {
  // Saved once as the program ends, not at every chart: the save is made
  // safe on the disk, which costs a flush.
  if (chartGeometry_.isEmpty()) return;
  std::string& place = store_.State().Display.ChartWindow;
  const std::string left = ChartWindowText(chartGeometry_);
  if (place == left) return;
  place = left;
  store_.SaveConf(messages_);
}

void WindowFlow::ChooseStyle(const DisplayStyle& style) {
  // The classic colours show the sky as the first version did, without names;
  // leaving them brings the names back.
  DisplayChoices& display = store_.State().Display;
  if (style.classicColours != style_.classicColours)
    display.Names = SkyNamesOfStyle(style.classicColours);
  style_ = style;
  if (main_) main_->ApplyStyle(style_);
  if (chart_) chart_->ApplyStyle(style_);
  if (dialog_) dialog_->ApplyStyle(style_);
  if (planning_) planning_->ApplyStyle(style_);
  if (telescopeWindow_) StyleWindow(telescopeWindow_, style_);
  // The store writes only the key the menu changed: the other stays as the
  // user wrote it.
  display.NightMode = style.night;
  display.ClassicColours = style.classicColours;
  store_.SaveConf(messages_);
}

void WindowFlow::OpenSettings() {
  if (dialog_) {
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    return;
  }
  // Parentless, so it is a window of its own; it deletes itself on closing.
  dialog_ = new SettingsDialog(store_, messages_, [this](const std::string& path) {
    if (main_) main_->SetMarkFileBox(path);
  });
  dialog_->SetPlaceChanged([this] {
    if (main_) main_->PlaceChanged();
  });
  dialog_->ApplyStyle(style_);
  dialog_->Open();
}

void WindowFlow::OpenChart(DrawnPlace centre, const ChartOpening& opening) {
  if (chart_) chartGeometry_ = chart_->geometry();
  delete chart_.data();
  chart_ = new ChartWindow(store_.State(), messages_, busy_, workDir_, &ephemeris_);
  chart_->ShareStarIndexCache(starIndexes_);
  AddAbortKey(chart_.data(), telescope_);
  // After the chart's own handler, so the readout names the star first.
  connect(&chart_->Picture(), &SurfaceWidget::Pressed, this, &WindowFlow::PressOnChart);
  chart_->ApplyStyle(style_);
  // Where the user left the last chart, else beside the main window, never
  // over its controls.
  if (chartGeometry_.isEmpty()) {
    chartGeometry_ = ChartWindowGeometry(store_.State().Display.ChartWindow);
  }
  if (chartGeometry_.isEmpty() && main_) {
    const QRect screen = main_->screen()->availableGeometry();
    chartGeometry_ = PlaceBeside(screen, main_->frameGeometry(), chart_->frameGeometry().size(),
                                 main_->ControlsOnScreen());
  }
  connect(chart_.data(), &ChartWindow::Leaving, this,
          [this](QRect geometry) { chartGeometry_ = geometry; });
  chart_->Open(centre, chartGeometry_, opening);
}

void WindowFlow::OpenTelescope() {
  if (!telescopeWindow_) {
    telescopeWindow_ = new TelescopeWindow(telescope_, store_, messages_);
    StyleWindow(telescopeWindow_, style_);
  }
  telescopeWindow_->show();
  telescopeWindow_->raise();
  telescopeWindow_->activateWindow();
}

bool WindowFlow::PressOnMainView(int button, int modifiers, double x, double y) {
  // Shift and the right button: the right button alone zooms or opens the chart.
  if (button != kRightButton || modifiers != kShiftModifier) return false;
  const MainView& view = main_->View();
  if (std::hypot(x - view.View.ViewCentreX, y - view.View.ViewCentreY) > view.View.ViewRadius) {
    return false;
  }
  const ChartCentre centre =
      ChartCentreAt(view.View, x, y, store_.State().Place.Latitude, view.Sky.SiderealDeg);
  // The view shows places of its snapshot's frame; the mount takes J2000 ones.
  PopTelescopeMenu(main_.get(), QCursor::pos(), telescope_,
                   view.Sky.Catalogue.CatalogueOf({centre.Ra, centre.Dec}), false,
                   [this] { OpenTelescope(); });
  return true;
}

void WindowFlow::PressOnChart(int button, int modifiers, double x, double y) {
  // Unlike on the main view, the plain right button is used, and without a link to the server no
  // menu appears at all.
  if (button != kRightButton || modifiers != 0 || !chart_ || !telescope_.LinkUp()) return;
  // The mount is sent the J2000 place under the press.
  const ChartTarget target = chart_->View().TargetAt(x, y);
  PopTelescopeMenu(chart_.data(), QCursor::pos(), telescope_, target.Place, target.OnStar,
                   [this] { OpenTelescope(); });
}

void WindowFlow::CloseOthers() {
  delete welcome_.data();
  delete dialog_.data();
  delete chart_.data();
  delete telescopeWindow_.data();
}

}  // namespace kestrava
