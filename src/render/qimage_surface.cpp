#include "render/qimage_surface.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "common/palette.h"
#include "render/dot_stamp.h"

namespace kestrava {

namespace {

// The shipped labels (names, bodies, compass letters) come to well under a
// thousand characters. A mark file of endless distinct names, or a binary
// file chosen as one, empties the cache at this length instead of growing it.
constexpr size_t kCachedTextLength = 4096;

// std::round made an int, as exact and without a call, for the device pixels
// of a picture (far inside the range of an int): taking the whole part
// away leaves the fraction exactly.
int RoundedToInt(double value) {
  const int whole = static_cast<int>(value);
  const double fraction = value - whole;
  return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

}  // namespace

QColor PaletteQColor(int index) {
  const Rgb rgb = PaletteColour(index);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QImageSurface::QImageSurface(SurfaceSize logical, QSize pixels, qreal devicePixelRatio,
                             const ColourStyle& style)
    : logical_(logical),
      pixels_(pixels),
      style_(style),
      scaleX_(pixels.width() / logical.width),
      scaleY_(pixels.height() / logical.height),
      image_(pixels * devicePixelRatio, QImage::Format_ARGB32_Premultiplied),
      sprites_(devicePixelRatio) {
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(Shape(kBlack));
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QImageSurface::~QImageSurface() {
  painter_.end();
}

QPointF QImageSurface::ToLogical(QPointF pixel) const {
  return {pixel.x() / scaleX_, pixel.y() / scaleY_};
}

QColor QImageSurface::Shape(int colour) const {
  const Rgb rgb = style_.Shape(colour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

void QImageSurface::UsePen(int colour) {
  // Setting a pen costs more than drawing a short line; most lines of a
  // layer share one.
  if (colour == penColour_ && penWidth_ == penSetWidth_) return;
  QPen pen(Shape(colour));
  pen.setWidthF(std::max(1, penWidth_));
  pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
  painter_.setPen(pen);
  penColour_ = colour;
  penSetWidth_ = penWidth_;
}

void QImageSurface::FillAll(int colour) {
  painter_.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels_)), Shape(colour));
}

void QImageSurface::FillBox(double x1, double y1, double x2, double y2, int colour) {
  painter_.fillRect(QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized(), Shape(colour));
}

bool QImageSurface::FillAxisLine(QPointF from, QPointF to, int colour) {
  // An antialiased one-pixel pen on a pixel edge would spread over two pixel
  // rows at part intensity; lines along the axes take whole pixels instead,
  // the pixels DrawPoint would light at their ends included.
  constexpr double kAlong = 1e-9;
  if (penWidth_ > 1) return false;
  if (std::fabs(from.x() - to.x()) > kAlong && std::fabs(from.y() - to.y()) > kAlong) return false;
  const double left = std::floor(std::min(from.x(), to.x()));
  const double top = std::floor(std::min(from.y(), to.y()));
  const double right = std::floor(std::max(from.x(), to.x())) + 1;
  const double bottom = std::floor(std::max(from.y(), to.y())) + 1;
  painter_.fillRect(QRectF(left, top, right - left, bottom - top), Shape(colour));
  return true;
}

void QImageSurface::DrawBox(double x1, double y1, double x2, double y2, int colour) {
  const QPointF a = ToPixels(x1, y1), b = ToPixels(x2, y2);
  if (penWidth_ <= 1) {
    FillAxisLine(a, QPointF(b.x(), a.y()), colour);
    FillAxisLine(QPointF(b.x(), a.y()), b, colour);
    FillAxisLine(b, QPointF(a.x(), b.y()), colour);
    FillAxisLine(QPointF(a.x(), b.y()), a, colour);
    return;
  }
  UsePen(colour);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized());
}

void QImageSurface::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  const QPointF from = ToPixels(x1, y1), to = ToPixels(x2, y2);
  if (FillAxisLine(from, to, colour)) return;
  UsePen(colour);
  painter_.drawLine(from, to);
}

void QImageSurface::DrawCircle(double cx, double cy, double radius, int colour) {
  const double r = radius * scaleX_;
  const bool filled = fillStyle_ == FillStyle::kSolid;
  if (r <= SpriteCache::kMaxRadius) {
    const QImage& sprite = sprites_.Ring(r, std::max(1, penWidth_), Shape(colour).rgb(), filled,
                                         Shape(fillColour_).rgb());
    painter_.drawImage(sprites_.Corner(sprite, ToPixels(cx, cy)), sprite);
    return;
  }
  PaintEllipse(ToPixels(cx, cy), r, r, colour);
}

void QImageSurface::DrawEllipse(double cx, double cy, double rx, double ry, int colour) {
  PaintEllipse(ToPixels(cx, cy), rx * scaleX_, ry * scaleY_, colour);
}

void QImageSurface::PaintEllipse(QPointF centre, double rx, double ry, int colour) {
  // A large disc is filled without antialiasing, which costs a fraction of
  // it, and its rim then drawn antialiased over the fill's edge.
  if (fillStyle_ == FillStyle::kSolid) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    penColour_ = -1;
    painter_.setBrush(Shape(fillColour_));
    painter_.drawEllipse(centre, rx, ry);
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }
  UsePen(colour);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(centre, rx, ry);
}

void QImageSurface::DrawPoint(double x, double y, int colour) {
  const RoundDot dot{x, y, penWidth_, colour};
  DrawDots({&dot, 1});
}

void QImageSurface::DrawDots(std::span<const RoundDot> dots) {
  if (dots.empty()) return;
  penWidth_ = dots.back().Width;
  const qreal ratio = image_.devicePixelRatio();
  if (ratio != std::floor(ratio)) {
    for (const RoundDot& dot : dots) PaintDot(dot);
    return;
  }
  // A chart draws thousands of dots: on whole device pixels they are put
  // straight into the picture, each pixel as the painter would put it.
  const int scale = static_cast<int>(ratio);
  const PixelRows rows = RowsOf(image_);
  for (const RoundDot& dot : dots) {
    const double x = dot.X * scaleX_, y = dot.Y * scaleY_;
    if (dot.Width <= 1) {
      // The pixel under the point, as the square of device pixels it covers.
      const int fromX = static_cast<int>(std::floor(x)) * scale;
      const int fromY = static_cast<int>(std::floor(y)) * scale;
      const int left = std::max(fromX, 0), right = std::min(fromX + scale, rows.Width);
      const int top = std::max(fromY, 0), bottom = std::min(fromY + scale, rows.Height);
      if (left >= right) continue;
      const QRgb ink = InkOf(dot.Colour);
      for (int row = top; row < bottom; ++row) {
        std::fill(rows.Bits + row * rows.Stride + left, rows.Bits + row * rows.Stride + right, ink);
      }
      continue;
    }
    const DotStamp& stamp = StampOf(dot.Width, dot.Colour);
    // Centred on the point on the device pixel grid, as SpriteCache::Corner puts a sprite.
    const QPoint corner(RoundedToInt(x * ratio - stamp.Width / 2.0),
                        RoundedToInt(y * ratio - stamp.Height / 2.0));
    PutStamp(stamp, corner, rows);
  }
}

void QImageSurface::PaintDot(const RoundDot& dot) {
  const QPointF centre = ToPixels(dot.X, dot.Y);
  const QColor ink(InkOf(dot.Colour));
  if (dot.Width <= 1) {
    painter_.fillRect(QRectF(std::floor(centre.x()), std::floor(centre.y()), 1, 1), ink);
    return;
  }
  const QImage& sprite = sprites_.Disc(dot.Width, ink.rgb());
  painter_.drawImage(sprites_.Corner(sprite, centre), sprite);
}

QRgb QImageSurface::InkOf(int colour) const {
  const Rgb shape = style_.Shape(colour);
  return qRgb(shape.red, shape.green, shape.blue);
}

const DotStamp& QImageSurface::UntabledStampOf(int width, int colour) {
  const DotStamp& stamp = sprites_.DiscStamp(width, InkOf(colour));
  if (width >= 0 && width < kTabledDotWidths && colour >= 0 && colour < kInkCount) {
    dotStamps_[static_cast<size_t>(width * kInkCount + colour)] = &stamp;
  }
  return stamp;
}

void QImageSurface::DrawLayer(const KeptLayer& layer) {
  if (!layer.Ops.empty() && layer == kept_) {
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPointF(0, 0), keptImage_);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    SetPenWidth(layer.PenWidth);
    SetFillStyle(layer.Fill);
    SetFillColour(layer.FillColour);
    return;
  }
  PlayLayer(layer, *this);
  // A layer that does not cover the picture first leaves what was under it.
  if (layer.Ops.empty() || layer.Ops.front().kind != DrawOp::Kind::kFillAll) return;
  kept_ = layer;
  keptImage_ = image_.copy();
}

SurfaceSize QImageSurface::TextExtent(std::string_view text) const {
  if (const auto it = extents_.find(text); it != extents_.end()) return it->second;
  if (extentsLength_ + text.size() > kCachedTextLength) {
    extents_.clear();
    extentsLength_ = 0;
  }
  const QFontMetricsF metrics(painter_.font());
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const SurfaceSize extent{metrics.horizontalAdvance(s) / scaleX_, metrics.height() / scaleY_};
  extentsLength_ += text.size();
  extents_.emplace(std::string(text), extent);
  return extent;
}

void QImageSurface::DrawText(double x, double y, std::string_view text, int colour) {
  // Text has colours of its own in a style, so labels can be made legible.
  const Rgb ink = style_.Text(colour);
  painter_.setPen(QColor(ink.red, ink.green, ink.blue));
  penColour_ = -1;
  // Each distinct label is laid out once; names and compass letters repeat
  // from one redraw to the next.
  const QPointF corner = ToPixels(x, y);
  auto it = texts_.find(text);
  if (it == texts_.end()) {
    if (textsLength_ + text.size() > kCachedTextLength) {
      texts_.clear();
      textsLength_ = 0;
    }
    textsLength_ += text.size();
    QStaticText laidOut(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), painter_.font());
    it = texts_.emplace(std::string(text), laidOut).first;
  }
  painter_.drawStaticText(corner, it->second);
}

}  // namespace kestrava
