/*
 * Reads pixels back from a QImageSurface to check palette colours, the scaling of logical units,
 * pen width and pixel ratio, each test on its own surface from HorizonSurface.
 */
#include "ui/qimage_surface.h"

#include <gtest/gtest.h>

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
  // The box ends near pixel 227 across and 183 down, so (100, 100) lies inside it and (400, 300)
  // outside.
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
  // The centre is 600 * 455 / 1200 = 227.5 across and 500 * 367 / 1000 = 183.5 down. A radius
  // scaled vertically would be 146.8 pixels, and the probes 148 above and below would miss the
  // disc.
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
  // The pen width counts pixels: 7 horizontal units would light only about 2.7.
  EXPECT_GE(lit, 6);
  EXPECT_LE(lit, 8);
}

TEST(QImageSurface, KeepsSharpPixelsOnDenseScreens) {
  QImageSurface surface = HorizonSurface(2.0);
  // The image holds twice 455 by twice 367 pixels, while PixelSize keeps the size before the
  // ratio.
  EXPECT_EQ(surface.Image().size(), QSize(910, 734));
  EXPECT_EQ(surface.PixelSize(), QSize(455, 367));
  surface.FillAll(0);
  surface.DrawText(10, 10, "Sun", 9);  // draws without a display
}

}  // namespace
}  // namespace kestrava
