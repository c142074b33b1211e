/*
 * Draws antialiased circles into transparent images at the screen's device pixel ratio and keeps
 * each under its geometry and colours. Disc and Ring share one map and draw only on a miss, and
 * DiscStamp keeps stamps made from Disc's images. Entries stay for the cache's life, so returned
 * references do too.
 */
#include "render/sprite_cache.h"

#include <QPainter>
#include <cmath>

namespace kestrava {

QImage SpriteCache::Draw(double radius, double outlineWidth, QRgb outline, bool filled,
                         QRgb fill) const {
  // Half the outline lies outside the radius, and one more pixel leaves room for the soft edge:
  // radius 4 with a pen of 1 gives 5.5, a side of 11.
  const double extent = radius + outlineWidth / 2 + 1;
  const int side = static_cast<int>(std::ceil(2 * extent));
  QImage sprite(QSize(side, side) * ratio_, QImage::Format_ARGB32_Premultiplied);
  sprite.setDevicePixelRatio(ratio_);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (outlineWidth > 0) {
    QPen pen{QColor(outline)};
    pen.setWidthF(outlineWidth);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(filled ? QBrush(QColor(fill)) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
  return sprite;
}

const QImage& SpriteCache::Disc(int diameter, QRgb colour) {
  const auto key = std::make_tuple(diameter * 4, 0, colour, true, colour);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    it = sprites_.emplace(key, Draw(diameter / 2.0, 0, colour, true, colour)).first;
  }
  return it->second;
}

const DotStamp& SpriteCache::DiscStamp(int diameter, QRgb colour) {
  const quint64 key = quint64{static_cast<quint32>(diameter)} << 32 | colour;
  auto it = stamps_.find(key);
  if (it == stamps_.end()) it = stamps_.emplace(key, StampOf(Disc(diameter, colour))).first;
  return it->second;
}

const QImage& SpriteCache::Ring(double radius, int penWidth, QRgb outline, bool filled, QRgb fill) {
  // Radii are drawn as rounded for the key, so the image does not depend on which caller came
  // first: 3.3 becomes 26 eighths, drawn as 3.25.
  const int eighths = static_cast<int>(std::lround(radius * 8));
  // Unfilled rings that differ only in fill share one entry.
  const auto key = std::make_tuple(eighths, penWidth, outline, filled, filled ? fill : 0);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    it = sprites_.emplace(key, Draw(eighths / 8.0, penWidth, outline, filled, fill)).first;
  }
  return it->second;
}

QPointF SpriteCache::Corner(const QImage& sprite, QPointF centre) const {
  const QSizeF size = sprite.deviceIndependentSize();
  // Rounded in device pixels: at ratio 2 a 7 pixel sprite centred on 10.3 starts at 6.8, which
  // becomes 14 device pixels, or 7.
  return {std::round((centre.x() - size.width() / 2) * ratio_) / ratio_,
          std::round((centre.y() - size.height() / 2) * ratio_) / ratio_};
}

}  // namespace kestrava
