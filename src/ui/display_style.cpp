/*
 * Chooses label colours first and derives the night colours from them, then gives windows the
 * matching palette and style sheet.
 */
#include "ui/display_style.h"

#include <QApplication>

#include "ui/night_mode.h"

namespace kestrava {

ColourStyle ViewColours(const DisplayStyle& style) {
  const ColourStyle day = style.classicColours ? ClassicColours() : LegibleColours();
  return style.night ? NightColours(day) : day;
}

void StyleWindow(QWidget* window, const DisplayStyle& style, const QPalette& day) {
  if (style.night) {
    window->setPalette(NightPalette(day));
    window->setStyleSheet(NightStyleSheet());
    return;
  }
  // Cleared because the night sheet would go on overriding the day palette.
  window->setStyleSheet(QString());
  window->setPalette(day);
}

void StyleWindow(QWidget* window, const DisplayStyle& style) {
  StyleWindow(window, style, QApplication::palette(window));
}

}  // namespace kestrava
