#pragma once

#include <QPainter>
#include <QRectF>

#include "common/colour_style.h"
#include "common/surface.h"

namespace kestrava {

// A drawing surface on a painter that someone else owns: a PDF writer, an
// SVG generator or a printer. Every operation is drawn as a vector shape in
// the style's colours; the logical extent is mapped onto `target` (in the
// painter's units) with one scale on both axes, centred, so the picture keeps
// its aspect. Pen widths are screen pixels, `pixel` painter units each.
class PainterSurface : public Surface {
 public:
  PainterSurface(QPainter& painter, SurfaceSize logical, QRectF target, const ColourStyle& style,
                 double pixel);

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
  void DrawText(double x, double y, std::string_view text, int colour) override;
  SurfaceSize TextExtent(std::string_view text) const override;

  // The painter's rectangle that the logical extent fills.
  QRectF Area() const { return area_; }

 private:
  QPointF Map(double x, double y) const;
  QPen Pen(int colour) const;

  QPainter& painter_;
  SurfaceSize logical_;
  QRectF area_;
  double scale_;
  ColourStyle style_;
  double pixel_;
  int penWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::kTransparent;
  int fillColour_ = 0;
};

// QColor of an Rgb.
QColor ToQColor(Rgb rgb);

}  // namespace kestrava
