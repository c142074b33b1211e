#pragma once

#include <QLine>
#include <QRect>

namespace kestrava {

// Window layouts are given in twips (1/1440 inch): 15 twips make one pixel on
// a standard 96-dpi screen. Qt's device-independent pixels already follow the
// platform's scale factor, so one twip is 1/15 of a Qt pixel.
inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(int twips) {
  return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}

// A control's place and size, from left, top, width and height in twips.
inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

// A client area's size from its width and height in twips.
inline QSize TwipSize(int width, int height) {
  return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

// A decorative line between two points in twips.
inline QLine TwipLine(int x1, int y1, int x2, int y2) {
  return QLine(TwipsToPixels(x1), TwipsToPixels(y1), TwipsToPixels(x2), TwipsToPixels(y2));
}

}  // namespace kestrava
