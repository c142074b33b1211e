#include "ui/window_flow.h"

#include <QCursor>
#include <cmath>
#include <utility>

#include "catalog/conf_settings.h"
#include "chart/chart_pointing.h"
#include "chart/frame_optics.h"
#include "common/press_codes.h"
#include "horizon/main_view.h"
#include "horizon/view_press.h"
#include "ui/surface_widget.h"
#include "ui/telescope_menu.h"

namespace kestrava {

WindowFlow::WindowFlow(std::filesystem::path workDir, std::chrono::system_clock::time_point now,
                       Clock clock)
    : workDir_(std::move(workDir)), now_(now), telescope_(shared_, messages_, std::move(clock)) {
  connect(&telescope_, &TelescopeControl::MountMoved, this, [this] {
    if (main_) {
      main_->View().MountMoved(main_->Picture().Surface());
      main_->Picture().update();
    }
    if (chart_) chart_->MountMoved(telescope_.ChartFollows);
  });
}

WindowFlow::~WindowFlow() {
  CloseOthers();
}

bool WindowFlow::Start() {
  main_ = std::make_unique<MainWindow>(
      shared_, messages_, busy_, workDir_,
      MainWindowHooks{[this] { OpenSettings(); }, [this] { OpenChart(); },
                      [this](int button, int modifiers, double x, double y) {
                        return PressOnMainView(button, modifiers, x, y);
                      }});
  messages_.SetParent(main_.get());
  AddAbortKey(main_.get(), telescope_);
  connect(main_.get(), &MainWindow::Closed, this, [this] {
    CloseOthers();
    emit Ended();
  });
  if (!main_->Start(now_)) {
    main_.reset();
    return false;
  }
  main_->show();
  return true;
}

void WindowFlow::OpenSettings() {
  if (dialog_) {
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    return;
  }
  // Parentless, so it is a window of its own; it deletes itself on closing.
  dialog_ = new SettingsDialog(shared_, messages_, workDir_, [this](const std::string& path) {
    if (main_) main_->SetMarkFileBox(path);
  });
  dialog_->Open();
}

void WindowFlow::OpenChart() {
  delete chart_.data();
  chart_ = new ChartWindow(shared_, messages_, busy_, workDir_);
  chart_->ShareStarIndexCache(starIndexes_);
  chart_->SetOptics(FrameOpticsOf(ReadConfFile(workDir_ / kConfFileName, messages_)));
  AddAbortKey(chart_.data(), telescope_);
  // After the chart's own handler, so the readout names the star first.
  connect(&chart_->Picture(), &SurfaceWidget::Pressed, this, &WindowFlow::PressOnChart);
  chart_->Open();
}

void WindowFlow::OpenTelescope() {
  if (!telescopeWindow_) telescopeWindow_ = new TelescopeWindow(telescope_, messages_, workDir_);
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
      ChartCentreAt(view.View, x, y, shared_.Settings.Latitude, view.Sky.SiderealDeg);
  PopTelescopeMenu(main_.get(), QCursor::pos(), telescope_, {centre.Ra, centre.Dec}, false,
                   [this] { OpenTelescope(); });
  return true;
}

void WindowFlow::PressOnChart(int button, int modifiers, double x, double y) {
  if (button != kRightButton || modifiers != 0 || !chart_ || !telescope_.LinkUp()) return;
  const ChartTarget target = chart_->View().TargetAt(x, y);
  PopTelescopeMenu(chart_.data(), QCursor::pos(), telescope_, target.Place, target.OnStar,
                   [this] { OpenTelescope(); });
}

void WindowFlow::CloseOthers() {
  delete dialog_.data();
  delete chart_.data();
  delete telescopeWindow_.data();
}

}  // namespace kestrava
