/*
 * Recolours palettes and icons into shades of red and supplies a matching style sheet.
 * NightPalette and NightIcon both send their colours through NightColour, which treats backgrounds
 * and foregrounds differently; the style sheet carries its own fixed reds and does not depend on
 * them.
 */
#include "ui/night_mode.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>

namespace kestrava {

namespace {

// Dark controls on black with red text: light backgrounds turn dark, so the
// window does not glow, and text stays readable.
QColor NightColour(const QColor& day, bool isBackground) {
  // The strongest channel counts as the brightness, so a pure blue (0, 0, 255) is as bright as
  // white.
  const int value = std::max({day.red(), day.green(), day.blue()});
  // Backgrounds are inverted and squeezed into 8 to 71: white gives 0 / 4 + 8 = 8, black gives 63
  // + 8 = 71. Other colours keep their brightness but never fall below 150, so black text becomes
  // 150.
  const int red = isBackground ? (255 - value) / 4 + 8 : std::max(value, 150);
  return QColor(std::min(red, 255), 0, 0, day.alpha());
}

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
      // NoRole lies among the real roles, below NColorRoles, so it is skipped rather than ending
      // the loop.
      if (role == QPalette::NoRole) continue;
      night.setColor(group, role, NightColour(day.color(group, role), IsBackground(role)));
    }
  }
  return night;
}

QIcon NightIcon(const QIcon& day, QSize size) {
  // ARGB32 gives one QRgb per pixel, as the cast below needs, and keeps red unscaled by alpha, so
  // each can be set alone.
  QImage image = day.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QColor shape = NightColour(QColor::fromRgba(row[x]), false);
      // Without the grey test the floor of 150 would light up black pixels. A blue of (0, 0, 90)
      // has grey 14 and becomes red 150; alpha is kept, so the icon's outline stays.
      row[x] = qRgba(qGray(row[x]) > 0 ? shape.red() : 0, 0, 0, qAlpha(row[x]));
    }
  }
  // The same pixmap for a selected item, which the style would tint in its own blue.
  QIcon night;
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Active}) {
    night.addPixmap(QPixmap::fromImage(image), mode);
  }
  return night;
}

// Among equally specific selectors the later rule wins, so the general QWidget rule must stay
// first. The spin box arrows are triangles made of borders: a box of no size, two transparent
// sides and one red edge.
QString NightStyleSheet() {
  return QStringLiteral(
      "QWidget { background-color: #140000; color: #e01010; selection-background-color: #500000;"
      " selection-color: #ff1010; }"
      "QPushButton, QLineEdit, QComboBox, QListView, QTreeView, QAbstractSpinBox {"
      " border: 1px solid #700000; background-color: #240000; padding: 1px 3px; }"
      "QPushButton:pressed { background-color: #400000; }"
      "QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { background-color: #400000;"
      " border: 1px solid #700000; width: 12px; }"
      "QAbstractSpinBox::up-arrow, QAbstractSpinBox::down-arrow { width: 0px; height: 0px;"
      " border-left: 4px solid transparent; border-right: 4px solid transparent; }"
      "QAbstractSpinBox::up-arrow { border-bottom: 4px solid #e01010; }"
      "QAbstractSpinBox::down-arrow { border-top: 4px solid #e01010; }"
      "QScrollBar { background-color: #140000; border: 1px solid #500000; }"
      "QScrollBar::handle { background-color: #500000; min-height: 16px; min-width: 16px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { background-color: #240000;"
      " border: 1px solid #500000; }"
      "QHeaderView::section, QTableCornerButton::section { background-color: #240000;"
      " color: #e01010; border: 1px solid #500000; }"
      "QTableView { gridline-color: #500000; }"
      "QCheckBox::indicator, QRadioButton::indicator { border: 1px solid #900000;"
      " background-color: #240000; width: 10px; height: 10px; }"
      "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background-color: #c00000; }"
      "QMenuBar, QMenu { background-color: #140000; color: #e01010; }"
      "QMenu::item:selected, QMenuBar::item:selected { background-color: #500000; }");
}

}  // namespace kestrava
