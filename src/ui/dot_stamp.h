#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace kestrava {

// A sprite reduced to the pixels it covers, so that the thousands of star dots
// of a chart are put straight into the picture instead of through the painter.
struct DotStamp {
  struct Pixel {
    int X = 0;  // device pixels from the sprite's top left corner
    int Y = 0;
    QRgb Value = 0;    // premultiplied
    uint Through = 0;  // 255 less its alpha: how much of what is under it shows
  };
  int Width = 0;  // the sprite's size, device pixels
  int Height = 0;
  std::vector<Pixel> Pixels;  // the sprite's pixels that are not transparent
};

// The stamp of a premultiplied ARGB32 sprite.
DotStamp StampOf(const QImage& sprite);

// The pixel rows of a premultiplied ARGB32 picture, taken once for many stamps.
struct PixelRows {
  QRgb* Bits = nullptr;
  qsizetype Stride = 0;  // pixels from one row to the next
  int Width = 0;
  int Height = 0;
};
PixelRows RowsOf(QImage& image);

// Puts a stamp over the picture with its top left corner at `corner` (device
// pixels), clipped to the picture, blended source over and rounded as the
// painter blends an image placed on whole pixels, so that the picture is the
// same pixel for pixel.
void PutStamp(const DotStamp& stamp, QPoint corner, const PixelRows& rows);

}  // namespace kestrava
