#pragma once

#include <QWidget>

#include "common/colour_style.h"

namespace kestrava {

// How the program looks: legible or classic label colours, and night mode.
struct DisplayStyle {
  bool night = false;
  bool classicColours = false;
};

// The colours the views draw in.
ColourStyle ViewColours(const DisplayStyle& style);

// The grid switch's caption: the first version's under its colours, else one
// that says what the switch draws.
inline const char* GridCaption(const DisplayStyle& style) {
  return style.classicColours ? "Azimuth $ High " : "Alt-az grid";
}

// Gives a window's own controls the style: reds on black at night, its own
// day palette `day` otherwise.
void StyleWindow(QWidget* window, const DisplayStyle& style, const QPalette& day);
// The same for a window whose day palette is the application's.
void StyleWindow(QWidget* window, const DisplayStyle& style);

}  // namespace kestrava
