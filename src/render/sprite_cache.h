#pragma once

#include <QImage>
#include <map>
#include <tuple>
#include <unordered_map>

#include "render/dot_stamp.h"

namespace kestrava {

// Small round shapes drawn once and then stamped: the stars, planets and mark
// circles of a redraw repeat a handful of sizes and colours, and stamping an
// image is far cheaper than filling an antialiased ellipse each time.
class SpriteCache {
 public:
  explicit SpriteCache(qreal devicePixelRatio) : ratio_(devicePixelRatio) {}
  // Not copied: a surface keeps pointers to its stamps, which stay where
  // they are as the map grows.
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Largest radius in pixels drawn through the cache.
  static constexpr double kMaxRadius = 24;

  // A filled disc `diameter` pixels across.
  const QImage& Disc(int diameter, QRgb colour);
  // The same disc as a stamp.
  const DotStamp& DiscStamp(int diameter, QRgb colour);
  // A circle of `radius` pixels with an outline of `penWidth` pixels, filled
  // with `fill` unless `filled` is false.
  const QImage& Ring(double radius, int penWidth, QRgb outline, bool filled, QRgb fill);

  // Where to put a sprite's top left corner so that its centre lands on
  // `centre`, on the device pixel grid.
  QPointF Corner(const QImage& sprite, QPointF centre) const;

 private:
  QImage Draw(double radius, double outlineWidth, QRgb outline, bool filled, QRgb fill) const;

  qreal ratio_;
  // Keys: radius in eighths of a pixel, pen width, outline, filled, fill.
  std::map<std::tuple<int, int, QRgb, bool, QRgb>, QImage> sprites_;
  // Keys: diameter in the high half, colour in the low.
  std::unordered_map<quint64, DotStamp> stamps_;
};

}  // namespace kestrava
