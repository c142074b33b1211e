#pragma once

#include <QRect>

namespace kestrava {

// Where a new window of `size` (its frame) goes beside `main` (the main
// window's frame) on the screen area `screen`: to the right of it where it
// fits, else to the left, else where it covers least of `keepVisible` (the
// main window's controls, in screen coordinates), never over them when the
// screen leaves any place that does not cover them; always inside the screen
// as far as its size allows.
QRect PlaceBeside(const QRect& screen, const QRect& main, const QSize& size,
                  const QRect& keepVisible);

}  // namespace kestrava
