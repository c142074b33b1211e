#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStaticText>
#include <array>
#include <map>
#include <string>

#include "common/colour_style.h"
#include "common/kept_layer.h"
#include "common/palette.h"
#include "common/surface.h"
#include "render/sprite_cache.h"

namespace kestrava {

// A drawing surface on a QImage that keeps its picture. Logical units map to
// device-independent pixels with separate horizontal and vertical factors, so
// a surface whose units are not square on the screen keeps its aspect; circles
// stay round with their radius in horizontal units. The image has the device
// pixel ratio of the screen it is shown on, so pictures stay sharp.
class QImageSurface : public Surface {
 public:
  QImageSurface(SurfaceSize logical, QSize pixels, qreal devicePixelRatio = 1.0,
                const ColourStyle& style = ClassicColours());
  ~QImageSurface() override;
  QImageSurface(const QImageSurface&) = delete;
  QImageSurface& operator=(const QImageSurface&) = delete;

  // The picture so far, in device pixels with its device pixel ratio set.
  const QImage& Image() const { return image_; }
  // The colours the palette indices are drawn in from now on.
  void SetStyle(const ColourStyle& style) {
    style_ = style;
    penColour_ = -1;
    kept_ = {};
    dotStamps_ = {};
  }
  const ColourStyle& Style() const { return style_; }
  // Size in device-independent pixels.
  QSize PixelSize() const { return pixels_; }
  // A point of the picture (device-independent pixels) in logical units.
  QPointF ToLogical(QPointF pixel) const;

  SurfaceSize Size() const override { return logical_; }
  void SetPenWidth(int pixels) override { penWidth_ = pixels; }
  void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
  void SetFillColour(int colour) override { fillColour_ = colour; }
  void FillAll(int colour) override;
  void FillBox(double x1, double y1, double x2, double y2, int colour) override;
  void DrawBox(double x1, double y1, double x2, double y2, int colour) override;
  void DrawLine(double x1, double y1, double x2, double y2, int colour) override;
  void DrawCircle(double cx, double cy, double radius, int colour) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, int colour) override;
  void DrawPoint(double x, double y, int colour) override;
  void DrawDots(std::span<const RoundDot> dots) override;
  void DrawText(double x, double y, std::string_view text, int colour) override;
  SurfaceSize TextExtent(std::string_view text) const override;
  // Keeps the picture of the last layer that begins with a FillAll, and puts
  // it back, pixel for pixel, when the same layer comes again.
  void DrawLayer(const KeptLayer& layer) override;

 private:
  QPointF ToPixels(double x, double y) const { return {x * scaleX_, y * scaleY_}; }
  void UsePen(int colour);
  // A dot through the painter, for a device pixel ratio that is not whole.
  void PaintDot(const RoundDot& dot);
  // The opaque pixel value of a palette index in the current colours.
  QRgb InkOf(int colour) const;
  // A dot's stamp, by pen width and ink in front of the sprite
  // cache: a chart's stars come in a handful of each.
  const DotStamp& StampOf(int width, int colour) {
    if (width >= 0 && width < kTabledDotWidths && colour >= 0 && colour < kInkCount) {
      if (const DotStamp* tabled = dotStamps_[static_cast<size_t>(width * kInkCount + colour)]) {
        return *tabled;
      }
    }
    return UntabledStampOf(width, colour);
  }
  const DotStamp& UntabledStampOf(int width, int colour);
  QColor Shape(int colour) const;
  // Fills the whole pixels of a line of pen width 1 that runs along an axis;
  // returns false, drawing nothing, for any other line.
  bool FillAxisLine(QPointF from, QPointF to, int colour);
  // An ellipse of rx by ry pixels, a large filled one filled fast.
  void PaintEllipse(QPointF centre, double rx, double ry, int colour);

  SurfaceSize logical_;
  QSize pixels_;
  ColourStyle style_;
  double scaleX_;
  double scaleY_;
  QImage image_;
  SpriteCache sprites_;
  QPainter painter_;
  int penWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::kTransparent;
  int fillColour_ = 0;
  int penColour_ = -1;  // the pen the painter holds: colour and width
  int penSetWidth_ = 0;
  KeptLayer kept_;
  // The dot stamps of the current colours by pen width and ink.
  static constexpr int kTabledDotWidths = 32;
  std::array<const DotStamp*, kTabledDotWidths * kInkCount> dotStamps_{};
  QImage keptImage_;
  std::map<std::string, QStaticText, std::less<>> texts_;
  size_t textsLength_ = 0;
  // Laying a label out is its costliest step; the views ask for the extents
  // of the same names at every redraw.
  mutable std::map<std::string, SurfaceSize, std::less<>> extents_;
  mutable size_t extentsLength_ = 0;
};

// QColor of a palette index (an index outside 0..15 gives light grey).
QColor PaletteQColor(int index);

}  // namespace kestrava
