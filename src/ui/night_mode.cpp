/*
 * Makes the two halves of the night look: a palette computed from the day's, and a fixed style
 * sheet. The sheet's colours are constants and do not follow the palette.
 */
#include "ui/night_mode.h"

#include <algorithm>

namespace kestrava {

namespace {

// Dark controls on black with red text: light backgrounds turn dark, so the
// window does not glow, and text stays readable.
QColor NightColour(const QColor& day, bool isBackground) {
  // The brightest channel stands for the colour. As a background, white (255) gives red 8 and
  // black gives 255 / 4 + 8 = 71, so light and dark swap within a dim range. As text, black is
  // raised to 150 and white stays 255.
  const int value = std::max({day.red(), day.green(), day.blue()});
  const int red = isBackground ? (255 - value) / 4 + 8 : std::max(value, 150);
  return QColor(std::min(red, 255), 0, 0, day.alpha());
}

// The bevel shades from Light to Shadow count as backgrounds too, so frames stay dim.
bool IsBackground(QPalette::ColorRole role) {
  switch (role) {
    case QPalette::Window:
    case QPalette::Base:
    case QPalette::AlternateBase:
    case QPalette::Button:
    case QPalette::ToolTipBase:
    case QPalette::Light:
    case QPalette::Midlight:
    case QPalette::Mid:
    case QPalette::Dark:
    case QPalette::Shadow:
      return true;
    default:
      return false;
  }
}

}  // namespace

QPalette NightPalette(const QPalette& day) {
  QPalette night = day;
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    const auto group = static_cast<QPalette::ColorGroup>(g);
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      // NoRole has a number among the real roles but stands for no colour.
      if (role == QPalette::NoRole) continue;
      night.setColor(group, role, NightColour(day.color(group, role), IsBackground(role)));
    }
  }
  return night;
}

// The general QWidget rule has to stay first: of rules with equal weight the later wins, so at the
// end it would take the buttons' and boxes' own fill away.
QString NightStyleSheet() {
  return QStringLiteral(
      "QWidget { background-color: #140000; color: #e01010; selection-background-color: #500000;"
      " selection-color: #ff2020; }"
      "QPushButton, QLineEdit, QComboBox, QListView, QTreeView, QSpinBox, QDoubleSpinBox {"
      " border: 1px solid #700000; background-color: #240000; padding: 1px 3px; }"
      "QPushButton:pressed { background-color: #400000; }"
      "QCheckBox::indicator, QRadioButton::indicator { border: 1px solid #900000;"
      " background-color: #240000; width: 10px; height: 10px; }"
      "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background-color: #c00000; }"
      "QMenuBar, QMenu { background-color: #140000; color: #e01010; }"
      "QMenu::item:selected, QMenuBar::item:selected { background-color: #500000; }");
}

}  // namespace kestrava
