/*
 * Sets up the shortcuts and hands the chart to the print and export dialogs as a page that can
 * draw itself. Style changes and closing are handled here too, both with care for whether the
 * window is really shown or really closing.
 */
#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>

#include "chart/chart_title.h"
#include "render/title_blocks.h"
#include "ui/chart_window.h"
#include "ui/picture_dialogs.h"
#include "ui/surface_widget.h"

// The chart window's keys for printing, exporting and full screen, its title
// and its style.

namespace kestrava {

void ChartWindow::AddPictureActions() {
  auto add = [this](QKeySequence keys, auto handler) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, handler);
    // The window has no menu here, so the action must be added to the window itself for its
    // shortcut to work.
    addAction(action);
  };
  add(QKeySequence(Qt::CTRL | Qt::Key_E),
      [this] {
        ExportPageWithDialog(this, Page(true), {view_.Subject(), state_.Instant.At}, messages_);
      });
  add(QKeySequence::Print, [this] { PrintPageWithDialog(this, Page(true), messages_); });
  add(QKeySequence(Qt::Key_F11), [this] { isFullScreen() ? showNormal() : showFullScreen(); });
}

void ChartWindow::ShowTitle() {
  setWindowTitle(QString::fromStdString(
      ChartWindowTitle(view_.Given.Ra, view_.Given.Dec, view_.FieldWidthDeg(), view_.FieldHeight)));
}

PicturePage ChartWindow::Page(bool paper) const {
  PicturePage page;
  page.logical = kChartSurfaceSize;
  page.pixels = picture1_->PictureRect().size();
  // Paper colours start from the day colours, keeping the classic or legible choice but leaving
  // night mode out.
  const ColourStyle screen = ViewColours(DisplayStyle{false, style_.classicColours});
  page.style = paper ? PaperColours(screen) : ViewColours(style_);
  // The page draws when asked and refers to this window, so it must not be used after the window
  // is gone.
  page.draw = [this](Surface& surface) { view_.Draw(surface); };
  page.title = ChartTitleBlock(view_, *state_.Clock);
  return page;
}

void ChartWindow::ApplyStyle(const DisplayStyle& style) {
  style_ = style;
  StyleWindow(this, style, dayPalette_);
  picture1_->SetStyle(ViewColours(style));
  // Stored before the visibility check, so a style set before opening already counts in the first
  // drawing.
  view_.LegibleStars = !style.classicColours;
  // Before the opening there is nothing to draw again.
  if (!isVisible()) return;
  view_.Draw(picture1_->Surface());
  picture1_->update();
}

void ChartWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A close that was refused leaves the window open, so its place is not reported.
  if (event->isAccepted()) emit Leaving(geometry());
}

}  // namespace kestrava
