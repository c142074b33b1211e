#include "ui/window_flow.h"

#include <utility>

#include "catalog/conf_settings.h"
#include "chart/frame_optics.h"

namespace kestrava {

WindowFlow::WindowFlow(std::filesystem::path workDir, std::chrono::system_clock::time_point now)
    : workDir_(std::move(workDir)), now_(now) {}

WindowFlow::~WindowFlow() {
  CloseOthers();
}

bool WindowFlow::Start() {
  main_ = std::make_unique<MainWindow>(
      shared_, messages_, busy_, workDir_,
      MainWindowHooks{[this] { OpenSettings(); }, [this] { OpenChart(); }});
  messages_.SetParent(main_.get());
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
  chart_->Open();
}

void WindowFlow::CloseOthers() {
  delete dialog_.data();
  delete chart_.data();
}

}  // namespace kestrava
