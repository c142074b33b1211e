#include "render/qimage_surface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "common/palette.h"
#include "horizon/backdrop.h"
#include "horizon/view_press.h"
#include "render/sprite_cache.h"

namespace kestrava {
namespace {

// The horizon view: 1200 by 1000 units on 455 by 367 pixels, so a vertical
// unit is shorter than a horizontal one.
QImageSurface HorizonSurface(qreal ratio = 1.0) {
  return QImageSurface({1200, 1000}, QSize(455, 367), ratio);
}

TEST(QImageSurface, FillsAndDrawsInPaletteColours) {
  QImageSurface surface = HorizonSurface();
  surface.FillAll(9);
  EXPECT_EQ(surface.Image().pixelColor(5, 5), QColor(0, 0, 255));
  surface.FillBox(0, 0, 600, 500, 14);
  EXPECT_EQ(surface.Image().pixelColor(100, 100), QColor(255, 255, 0));
  EXPECT_EQ(surface.Image().pixelColor(400, 300), QColor(0, 0, 255));
}

TEST(QImageSurface, CirclesStayRoundWithTheRadiusInHorizontalUnits) {
  QImageSurface surface = HorizonSurface();
  surface.FillAll(9);
  surface.SetFillStyle(FillStyle::kSolid);
  surface.SetFillColour(0);
  surface.DrawCircle(600, 500, 400, 0);
  // 400 horizontal units are 151.7 pixels, in both directions from the centre.
  const QImage& image = surface.Image();
  const int cx = 227, cy = 183;
  EXPECT_EQ(image.pixelColor(cx + 148, cy), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(cx, cy + 148), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(cx, cy - 148), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(cx + 156, cy), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(cx, cy + 156), QColor(0, 0, 255));
}

TEST(QImageSurface, PointsAreDotsOfThePenWidth) {
  QImageSurface surface = HorizonSurface();
  surface.FillAll(0);
  surface.SetPenWidth(7);
  surface.DrawPoint(600, 500, 15);
  const QImage& image = surface.Image();
  int lit = 0;
  for (int x = 215; x < 240; ++x) lit += image.pixelColor(x, 183).lightness() > 128;
  EXPECT_GE(lit, 6);
  EXPECT_LE(lit, 8);
}

// Dots are put straight into the picture: pixel for pixel what the painter
// gives for the same sprites, over a picture of several colours, over each
// other and cut by the edges, on plain and dense screens, one at a time or
// all at once.
TEST(QImageSurface, DotsAreThePaintersPixelForPixel) {
  for (const qreal ratio : {1.0, 2.0}) {
    for (const bool batch : {false, true}) {
      QImageSurface surface = HorizonSurface(ratio);
      surface.FillAll(1);
      surface.FillBox(0, 0, 600, 1000, 9);
      surface.FillBox(300, 200, 900, 700, 15);
      QImage painted = surface.Image().copy();
      QPainter painter(&painted);
      painter.setRenderHint(QPainter::Antialiasing, true);
      SpriteCache sprites(ratio);
      const double toPixelsX = 455.0 / 1200, toPixelsY = 367.0 / 1000;
      std::vector<RoundDot> dots;
      for (double x = -20; x < 1230; x += 37.3) {
        for (double y = -15; y < 1020; y += 29.9) {
          const int n = static_cast<int>(dots.size());
          const RoundDot dot{x, y, 1 + n % 7, 2 + n % 14};
          dots.push_back(dot);
          if (!batch) {
            surface.SetPenWidth(dot.Width);
            surface.DrawPoint(x, y, dot.Colour);
          }
          const Rgb rgb = ClassicColours().Shape(dot.Colour);
          const QColor ink(rgb.red, rgb.green, rgb.blue);
          const QPointF centre(x * toPixelsX, y * toPixelsY);
          if (dot.Width == 1) {
            painter.fillRect(QRectF(std::floor(centre.x()), std::floor(centre.y()), 1, 1), ink);
          } else {
            const QImage& sprite = sprites.Disc(dot.Width, ink.rgb());
            painter.drawImage(sprites.Corner(sprite, centre), sprite);
          }
        }
      }
      if (batch) surface.DrawDots(dots);
      painter.end();
      const QImage& stamped = surface.Image();
      ASSERT_EQ(stamped.size(), painted.size());
      int differing = 0;
      for (int y = 0; y < stamped.height(); ++y) {
        for (int x = 0; x < stamped.width(); ++x)
          differing += stamped.pixel(x, y) != painted.pixel(x, y);
      }
      EXPECT_EQ(differing, 0) << "at a device pixel ratio of " << ratio
                              << (batch ? ", at once" : "");
    }
  }
}

// Counts the pixels of one colour in a row or a column of the picture.
int CountInRow(const QImage& image, int y, QColor colour) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}
int CountInColumn(const QImage& image, int x, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(QImageSurface, AxisLinesOfPenWidthOneAreOnePixelInTheirColour) {
  QImageSurface surface = HorizonSurface();
  surface.FillAll(0);
  surface.SetPenWidth(1);
  // The camera frame as the chart draws it, corners off the pixel grid.
  surface.DrawBox(500.3, 400.7, 700.9, 600.2, 14);
  surface.DrawLine(100, 100.4, 300, 100.4, 12);
  surface.DrawLine(150.5, 800, 150.5, 900, 10);
  const QImage& image = surface.Image();
  const QColor yellow(255, 255, 0), red(255, 0, 0), green(0, 255, 0);
  // Every lit pixel has the full colour: no grey neighbours at part intensity.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      EXPECT_TRUE(c == QColor(0, 0, 0) || c == yellow || c == red || c == green)
          << x << "," << y << " is " << c.red() << "," << c.green() << "," << c.blue();
    }
  }
  // One pixel across: the box's left edge in one column, its top in one row.
  const int left = static_cast<int>(500.3 * 455 / 1200);
  const int top = static_cast<int>(400.7 * 367 / 1000);
  EXPECT_GT(CountInColumn(image, left, yellow), 70);
  EXPECT_EQ(CountInColumn(image, left + 1, yellow), 2);
  EXPECT_EQ(CountInColumn(image, left - 1, yellow), 0);
  EXPECT_GT(CountInRow(image, top, yellow), 70);
  EXPECT_EQ(CountInRow(image, top - 1, yellow), 0);
  EXPECT_EQ(CountInRow(image, top + 1, yellow), 2);
  EXPECT_EQ(CountInRow(image, 36, red), 77);
  EXPECT_EQ(CountInRow(image, 35, red) + CountInRow(image, 37, red), 0);
  EXPECT_EQ(CountInColumn(image, 57, green), 38);
  EXPECT_EQ(CountInColumn(image, 56, green) + CountInColumn(image, 58, green), 0);
}

TEST(QImageSurface, DiagonalLinesStaySmooth) {
  QImageSurface surface = HorizonSurface();
  surface.FillAll(0);
  surface.SetPenWidth(1);
  surface.DrawLine(100, 100, 500, 400, 15);
  int partlyLit = 0;
  const QImage& image = surface.Image();
  for (int x = 30; x < 200; ++x) {
    for (int y = 30; y < 150; ++y) {
      const int l = image.pixelColor(x, y).lightness();
      partlyLit += l > 20 && l < 235;
    }
  }
  EXPECT_GT(partlyLit, 50);
}

// On the main window's 457 by 369 pixels a horizontal unit is longer than a
// vertical one; the zoomed view's drawn disc and its press test must agree.
TEST(ZoomedViewDisc, APressIsInsideTheDiscExactlyWhereTheDiscIsDrawn) {
  QImageSurface surface({1200, 1000}, QSize(457, 369));
  surface.SetFillStyle(FillStyle::kSolid);
  ViewState zoomed;
  zoomed.ZoomMode = 1;
  zoomed.ViewCentreX = 600;
  zoomed.ViewCentreY = 0;
  zoomed.ViewRadius = 900;
  DrawBackdropAndCompass(zoomed, surface);
  const QImage& image = surface.Image();
  const QColor sky = PaletteQColor(kBlack), backdrop = PaletteQColor(kLightBlue);
  int checked = 0, disagreeing = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c != sky && c != backdrop) continue;  // the rim's blend, or a letter
      const QPointF press = surface.ToLogical(QPointF(x + 0.5, y + 0.5));
      // Pixels within one pixel (3 units) of the rim may fall either way.
      if (std::abs(std::hypot(press.x() - 600, press.y()) - 900) < 3) continue;
      ViewState view = zoomed;
      ApplyPressToView(view, press.x(), press.y());
      ++checked;
      disagreeing += (view.ZoomMode == 1) != (c == sky);
    }
  }
  EXPECT_GT(checked, 150000);
  EXPECT_EQ(disagreeing, 0);
}

TEST(QImageSurface, KeepsSharpPixelsOnDenseScreens) {
  QImageSurface surface = HorizonSurface(2.0);
  EXPECT_EQ(surface.Image().size(), QSize(910, 734));
  EXPECT_EQ(surface.PixelSize(), QSize(455, 367));
  surface.FillAll(0);
  surface.DrawText(10, 10, "Sun", 9);  // draws without a display
}

}  // namespace
}  // namespace kestrava
