#include "render/dot_stamp.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Source over, without a branch: an opaque pixel lets nothing through, and
// ByteMul by 0 is 0. No byte carries into the next: a premultiplied byte is
// at most its alpha, and what shows through at most 255 less it.
void Blend(QRgb value, uint through, QRgb& to) {
  to = value + ByteMul(to, through);
}

#if defined(__SSE2__)
// The same for four pixels side by side, in 16-bit lanes: with u = t + 0x80
// below 2^16, (u + (u >> 8)) >> 8 is the high half of u * 257.
void BlendFour(const QRgb* values, const quint16* through, QRgb* to) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i by257 = _mm_set1_epi16(257);
  const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
  auto shown = [&](__m128i lanes, const quint16* by) {
    const __m128i t = _mm_mullo_epi16(lanes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(by)));
    return _mm_mulhi_epu16(_mm_add_epi16(t, half), by257);
  };
  const __m128i low = shown(_mm_unpacklo_epi8(under, zero), through);
  const __m128i high = shown(_mm_unpackhi_epi8(under, zero), through + 8);
  const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_add_epi8(_mm_packus_epi16(low, high), over));
}
#endif

}  // namespace

DotStamp StampOf(const QImage& sprite) {
  DotStamp stamp;
  stamp.Width = sprite.width();
  stamp.Height = sprite.height();
  auto pixel = [&sprite](int x, int y) {
    return reinterpret_cast<const QRgb*>(sprite.constScanLine(y))[x];
  };
  int right = -1, bottom = -1;
  stamp.Left = stamp.Width;
  stamp.Top = stamp.Height;
  for (int y = 0; y < stamp.Height; ++y) {
    for (int x = 0; x < stamp.Width; ++x) {
      if (pixel(x, y) == 0) continue;
      stamp.Left = std::min(stamp.Left, x);
      stamp.Top = std::min(stamp.Top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return stamp;  // nothing to put
  stamp.Columns = right - stamp.Left + 1;
  stamp.Rows = bottom - stamp.Top + 1;
  const size_t pixels = static_cast<size_t>(stamp.Span()) * static_cast<size_t>(stamp.Rows);
  stamp.Values.assign(pixels, 0);
  stamp.Through.assign(4 * pixels, 255);
  for (int y = 0; y < stamp.Rows; ++y) {
    for (int x = 0; x < stamp.Columns; ++x) {
      const QRgb value = pixel(stamp.Left + x, stamp.Top + y);
      const size_t at = static_cast<size_t>(y * stamp.Span() + x);
      stamp.Values[at] = value;
      std::fill_n(stamp.Through.begin() + static_cast<std::ptrdiff_t>(4 * at), 4,
                  static_cast<quint16>(255 - qAlpha(value)));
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
  const int left = corner.x() + stamp.Left, top = corner.y() + stamp.Top;
  const int span = stamp.Span();
#if defined(__SSE2__)
  if (left >= 0 && top >= 0 && left + span <= rows.Width && top + stamp.Rows <= rows.Height) {
    const QRgb* values = stamp.Values.data();
    const quint16* through = stamp.Through.data();
    QRgb* to = rows.Bits + top * rows.Stride + left;
    for (int y = 0; y < stamp.Rows; ++y, to += rows.Stride) {
      for (int x = 0; x < span; x += 4, values += 4, through += 16) {
        BlendFour(values, through, to + x);
      }
    }
    return;
  }
#endif
  for (int y = std::max(0, -top); y < stamp.Rows && top + y < rows.Height; ++y) {
    QRgb* to = rows.Bits + (top + y) * rows.Stride;
    const size_t at = static_cast<size_t>(y * span);
    for (int x = std::max(0, -left); x < stamp.Columns && left + x < rows.Width; ++x) {
      Blend(stamp.Values[at + x], stamp.Through[4 * (at + x)], to[left + x]);
    }
  }
}

}  // namespace kestrava
