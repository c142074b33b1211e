#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace kestrava {

// A sprite laid out for blending four pixels at a time, so that the
// thousands of star dots of a chart are put straight into the picture
// instead of through the painter.
struct DotStamp {
  int Width = 0;  // the sprite's size, device pixels
  int Height = 0;
  // The box of the sprite's pixels that are not transparent: its top left
  // corner in the sprite, and its size.
  int Left = 0;
  int Top = 0;
  int Columns = 0;
  int Rows = 0;
  // The columns rounded up to four: the length of a row below.
  int Span() const { return (Columns + 3) / 4 * 4; }
  // The box row by row, each pixel premultiplied, and 0 beyond its columns.
  std::vector<QRgb> Values;
  // The box row by row, 255 less each pixel's alpha (how much of what is
  // under it shows), once for each of its four bytes; 255 beyond its columns,
  // which leaves the picture as it is.
  std::vector<quint16> Through;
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
