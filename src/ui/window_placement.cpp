#include "ui/window_placement.h"

#include <algorithm>
#include <array>
#include <climits>

namespace kestrava {

namespace {

// The window moved as little as needed to lie inside the screen.
QRect InsideScreen(QRect window, const QRect& screen) {
  window.moveLeft(std::clamp(window.left(), screen.left(),
                             std::max(screen.left(), screen.right() - window.width() + 1)));
  window.moveTop(std::clamp(window.top(), screen.top(),
                            std::max(screen.top(), screen.bottom() - window.height() + 1)));
  return window;
}

long long CoveredArea(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QRect PlaceBeside(const QRect& screen, const QRect& main, const QSize& size,
                  const QRect& keepVisible) {
  const QRect right(QPoint(main.right() + 1, main.top()), size);
  const QRect left(QPoint(main.left() - size.width(), main.top()), size);
  if (screen.contains(right)) return right;
  if (screen.contains(left)) return left;
  // No room on either side: of the screen's edges and corners, the place that
  // hides least of the controls, then least of the main window.
  const std::array<QRect, 6> candidates{
      InsideScreen(right, screen),
      InsideScreen(left, screen),
      InsideScreen(QRect(screen.topLeft(), size), screen),
      InsideScreen(QRect(QPoint(screen.right() - size.width() + 1, screen.top()), size), screen),
      InsideScreen(QRect(QPoint(screen.left(), screen.bottom() - size.height() + 1), size), screen),
      InsideScreen(
          QRect(QPoint(screen.right() - size.width() + 1, screen.bottom() - size.height() + 1),
                size),
          screen),
  };
  QRect best = candidates[0];
  long long bestControls = LLONG_MAX;
  long long bestMain = LLONG_MAX;
  for (const QRect& c : candidates) {
    const long long controls = CoveredArea(c, keepVisible);
    const long long covered = CoveredArea(c, main);
    if (controls < bestControls || (controls == bestControls && covered < bestMain)) {
      best = c;
      bestControls = controls;
      bestMain = covered;
    }
  }
  return best;
}

}  // namespace kestrava
