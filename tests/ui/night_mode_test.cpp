/*
 * Checks night mode twice: first the palette's colours as values, then the pixels of a small
 * window wearing both the palette and the style sheet. The palette may hold no green or blue at
 * all, while painted pixels may hold a little in proportion to their red.
 */
#include "ui/night_mode.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace kestrava {
namespace {

TEST(NightMode, EveryControlColourIsRedOnly) {
  const QPalette night = NightPalette(QApplication::palette());
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      // NoRole lies inside the counted range but stands for no colour, so it is stepped over.
      if (role == QPalette::NoRole) continue;
      const QColor c = night.color(static_cast<QPalette::ColorGroup>(g), role);
      EXPECT_EQ(c.green(), 0) << g << " " << r;
      EXPECT_EQ(c.blue(), 0) << g << " " << r;
    }
  }
  // Text stands out from its background.
  EXPECT_GT(night.color(QPalette::Active, QPalette::ButtonText).red(),
            night.color(QPalette::Active, QPalette::Button).red() + 100);
  EXPECT_GT(night.color(QPalette::Active, QPalette::WindowText).red(),
            night.color(QPalette::Active, QPalette::Window).red() + 100);
}

// The pixels of real controls, as the style paints them with the sheet on.
TEST(NightMode, ControlsRenderInReds) {
  QWidget window;
  window.setPalette(NightPalette(window.palette()));
  window.setStyleSheet(NightStyleSheet());
  window.resize(200, 120);
  auto* button = new QPushButton("Display", &window);
  button->setGeometry(10, 10, 100, 28);
  auto* box = new QLineEdit("2026-12-20", &window);
  box->setGeometry(10, 44, 120, 24);
  auto* check = new QCheckBox("Planet", &window);
  check->setChecked(true);
  check->setGeometry(10, 74, 120, 24);
  // grab() paints the window and its children without the window being shown.
  const QImage image = window.grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Green may reach a quarter of red: red 200 allows 50. Below red 4 the limit is 3, so even a
      // green of 1 fails.
      ASSERT_LE(c.green() * 4, std::max(c.red(), 3)) << x << "," << y;
      ASSERT_LE(c.blue() * 4, std::max(c.red(), 3)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kestrava
