/*
 * Keeps a fixed-place window in order as it grows, by watching the window's own events. The first
 * Resize or Show makes Arrange call Capture, which notes the children's places; later passes
 * compute from those notes and not from where things stand, so repeated resizes do not add up.
 */
#include "ui/edge_layout.h"

#include <QEvent>
#include <QMenuBar>
#include <algorithm>

namespace kestrava {

EdgeLayout::EdgeLayout(QWidget* window, QWidget* picture, QSize base, QMenuBar* bar)
    : QObject(window), window_(window), picture_(picture), base_(base), bar_(bar) {
  window_->installEventFilter(this);
  window_->setMinimumSize(Minimum());
  window_->resize(Minimum());
}

int EdgeLayout::BarHeight() const {
  return bar_ != nullptr ? bar_->sizeHint().height() : 0;
}

QSize EdgeLayout::Minimum() const {
  return base_ + QSize(0, BarHeight());
}

// Must run before anything has been moved, and once only: a second reading would take shifted
// places for table places. Child windows such as dialogs are left out.
void EdgeLayout::Capture() {
  pictureBase_ = picture_->geometry();
  for (QObject* child : window_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget == picture_ || widget == bar_ || widget->isWindow()) continue;
    placed_.push_back({widget, widget->pos(), widget->x() >= pictureBase_.right()});
  }
  captured_ = true;
}

void EdgeLayout::Arrange() {
  if (!captured_) Capture();
  const int top = BarHeight();
  if (bar_ != nullptr) bar_->setGeometry(0, 0, window_->width(), top);
  // With a 600x400 base and a 20-pixel bar, a 700x470 window gains 100x50.
  const QSize gained(std::max(0, window_->width() - base_.width()),
                     std::max(0, window_->height() - top - base_.height()));
  shift_ = QPoint(gained.width(), top);
  picture_->setGeometry(pictureBase_.x(), pictureBase_.y() + top,
                        pictureBase_.width() + gained.width(),
                        pictureBase_.height() + gained.height());
  for (const Placed& p : placed_) {
    // The QPointer turns null when a noted control is deleted.
    if (p.widget.isNull()) continue;
    p.widget->move(p.at + QPoint(p.followsRightEdge ? gained.width() : 0, top));
  }
}

bool EdgeLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    Arrange();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kestrava
