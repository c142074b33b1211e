/*
 * Connects the menu's actions and carries out those that concern the window's look and its
 * picture. Choices of style are only passed to the styleChosen hook; the window changes its
 * colours when ApplyStyle is called. Exporting and printing both build a PicturePage, which draws
 * the sky again through the view instead of copying the screen. NameSwitches ties the name entries
 * to the state's flags for both ConnectMenu and ApplyStyle.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

#include "horizon/main_view.h"
#include "render/title_blocks.h"
#include "ui/main_window.h"
#include "ui/picture_dialogs.h"
#include "ui/surface_widget.h"

// The main window's menu bar: printing and exporting its view, the style of
// both views, full screen, the settings and the guide.

namespace kestrava {

// Most entries use triggered, which setChecked does not emit, so ApplyStyle can set the marks
// without calling the hooks again. Full screen uses toggled and so follows its mark however that
// is changed.
void MainWindow::ConnectMenu() {
  connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
  connect(menu_.now, &QAction::triggered, this, &MainWindow::RunClock);
  connect(menu_.settings, &QAction::triggered, this,
          [this] { Run([](MainView& view, Surface&) { view.VariousSetting(); }); });
  connect(menu_.exportPicture, &QAction::triggered, this, &MainWindow::ExportPicture);
  connect(menu_.print, &QAction::triggered, this, &MainWindow::PrintPicture);
  connect(menu_.fullScreen, &QAction::toggled, this,
          [this](bool on) { on ? showFullScreen() : showNormal(); });
  const auto style = [this] {
    if (hooks_.styleChosen) {
      hooks_.styleChosen(menu_.nightMode->isChecked(), menu_.classicColours->isChecked());
    }
  };
  connect(menu_.nightMode, &QAction::triggered, this, style);
  connect(menu_.classicColours, &QAction::triggered, this, style);
  // A group of names shows at once: the sky of the last redraw painted anew.
  for (const auto& [action, shown] : NameSwitches()) {
    // The member pointer is copied into the handler by name, since C++17 does not let a lambda
    // capture a structured binding directly, and the table it comes from is gone after the loop.
    connect(action, &QAction::triggered, this, [this, shown = shown](bool on) {
      view_->State().Display.Names.*shown = on;
      view_->DrawSky(picture1_->Surface());
      picture1_->update();
      if (hooks_.namesChosen) hooks_.namesChosen();
    });
  }
  // The boxes open without a loop of their own, so nothing waits on them.
  const auto show = [this](const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  };
  connect(menu_.guide, &QAction::triggered, this, [show] {
    show(QStringLiteral("Kestrava \u2013 User's guide"),
         QStringLiteral(
             "The sky follows the clock; type a date and time and press Enter, or step with "
             "\u201c+30 min\u201d and \u201c-30 min\u201d, to stop it there, and \u201cNow\u201d "
             "(Ctrl+T) to follow the clock again.\nClick the sky to zoom into part of the horizon; "
             "right-click "
             "the zoomed view to open the chart there.\n\nKeys: Ctrl+E export, Ctrl+P print, "
             "Ctrl+N night mode, Ctrl+T now, F11 full screen, Ctrl+Q quit.\n\nThe whole guide is "
             "the README "
             "that comes with Kestrava (on Debian: /usr/share/doc/kestrava)."));
  });
  connect(menu_.about, &QAction::triggered, this, [show] {
    show(QStringLiteral("About Kestrava"),
         QStringLiteral("Kestrava, a desktop planetarium.\nFree software under the GNU General "
                        "Public License, version 3 or later."));
  });
}

// The page keeps the logical size fixed and takes its pixels from the picture's present size.
// Paper colours start from the view's colours with night mode off, so a page printed at night
// matches one printed by day; a screen page keeps the style as it is. The draw function holds this
// window's pointer, so the page must not outlive the window.
PicturePage MainWindow::Page(bool paper) const {
  PicturePage page;
  page.logical = kSkySurfaceSize;
  page.pixels = picture1_->PictureRect().size();
  const ColourStyle screen = ViewColours(DisplayStyle{false, style_.classicColours});
  page.style = paper ? PaperColours(screen) : ViewColours(style_);
  page.draw = [this](Surface& surface) { view_->DrawSky(surface); };
  page.title = SkyTitleBlock(view_->Sky, *view_->State().Clock);
  return page;
}

void MainWindow::ExportPicture() {
  ExportPageWithDialog(this, Page(menu_.forPaper->isChecked()), {"Sky", view_->State().Instant.At},
                       messages_);
}

// Printing takes the paper colours whatever the "For paper" mark says; the mark decides for
// exporting.
void MainWindow::PrintPicture() {
  PrintPageWithDialog(this, Page(true), messages_);
}

// QRect::right() is the last column inside, hence the 1: a picture 400 wide at 0 has right() 399,
// so the column starts at 400, and a window 600 wide leaves it 200.
QRect MainWindow::ControlsOnScreen() const {
  const int left = picture1_->geometry().right() + 1;
  return QRect(mapToGlobal(QPoint(left, 0)), QSize(width() - left, height()));
}

std::array<std::pair<QAction*, bool SkyNameChoices::*>, 4> MainWindow::NameSwitches() const {
  return {{{menu_.starNames, &SkyNameChoices::StarNames},
           {menu_.constellationNames, &SkyNameChoices::ConstellationNames},
           {menu_.deepSkyNames, &SkyNameChoices::DeepSkyNames},
           {menu_.milkyWay, &SkyNameChoices::MilkyWay}}};
}

// style_ is stored first because Page reads it later. The picture gets its colours before DrawSky,
// so that the new drawing uses them. It does not go through Run, so text being typed in the boxes
// stays.
void MainWindow::ApplyStyle(const DisplayStyle& style) {
  style_ = style;
  menu_.nightMode->setChecked(style.night);
  menu_.classicColours->setChecked(style.classicColours);
  for (const auto& [action, shown] : NameSwitches()) {
    action->setChecked(view_->State().Display.Names.*shown);
  }
  StyleWindow(this, style, dayPalette_);
  check6_->setText(QString::fromUtf8(GridCaption(style)));
  picture1_->SetStyle(ViewColours(style));
  view_->DrawSky(picture1_->Surface());
  picture1_->update();
}

}  // namespace kestrava
