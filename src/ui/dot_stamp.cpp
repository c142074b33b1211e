#include "ui/dot_stamp.h"

namespace kestrava {

namespace {

// x * alpha / 255 for each byte of a premultiplied pixel, rounded as the
// painter's raster blending rounds it.
QRgb ByteMul(QRgb x, uint alpha) {
  quint64 t = ((quint64{x} | (quint64{x} << 24)) & 0x00ff00ff00ff00ffULL) * alpha;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
  t &= 0x00ff00ff00ff00ffULL;
  return static_cast<QRgb>(t) | static_cast<QRgb>(t >> 24);
}

// Without a branch: an opaque pixel lets nothing through, and ByteMul by 0
// is 0. The dots of a chart overlap too often for a kept last blend to pay.
void Blend(const DotStamp::Pixel& pixel, QRgb& to) {
  to = pixel.Value + ByteMul(to, pixel.Through);
}

}  // namespace

DotStamp StampOf(const QImage& sprite) {
  DotStamp stamp;
  stamp.Width = sprite.width();
  stamp.Height = sprite.height();
  for (int y = 0; y < sprite.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
    for (int x = 0; x < sprite.width(); ++x) {
      if (row[x] != 0) stamp.Pixels.push_back({x, y, row[x], static_cast<uint>(qAlpha(~row[x]))});
    }
  }
  return stamp;
}

PixelRows RowsOf(QImage& image) {
  return {reinterpret_cast<QRgb*>(image.bits()),
          image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), image.width(),
          image.height()};
}

void PutStamp(const DotStamp& stamp, QPoint corner, const PixelRows& rows) {
  const int left = corner.x(), top = corner.y();
  if (left >= 0 && top >= 0 && left + stamp.Width <= rows.Width &&
      top + stamp.Height <= rows.Height) {
    QRgb* origin = rows.Bits + top * rows.Stride + left;
    for (const DotStamp::Pixel& pixel : stamp.Pixels) {
      Blend(pixel, origin[pixel.Y * rows.Stride + pixel.X]);
    }
    return;
  }
  for (const DotStamp::Pixel& pixel : stamp.Pixels) {
    const int x = left + pixel.X, y = top + pixel.Y;
    if (x >= 0 && y >= 0 && x < rows.Width && y < rows.Height) {
      Blend(pixel, rows.Bits[y * rows.Stride + x]);
    }
  }
}

}  // namespace kestrava
