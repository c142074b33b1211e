/*
 * Carries out a Surface's drawing calls on a QPainter. Positions and radii are scaled by one
 * factor, while pen widths and dots are sized in screen pixels and so do not grow with the map.
 * Each drawing call sets the pen and brush it depends on, so only the pen width and fill settings
 * last from one shape to the next. Text is measured and drawn in the font the painter already has,
 * which the caller chooses.
 */
#include "render/painter_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>

namespace kestrava {

QColor ToQColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

PainterSurface::PainterSurface(QPainter& painter, SurfaceSize logical, QRectF target,
                               const ColourStyle& style, double pixel)
    : painter_(painter),
      logical_(logical),
      scale_(std::min(target.width() / logical.width, target.height() / logical.height)),
      style_(style),
      pixel_(pixel) {
  // The smaller ratio fits both ways and the rest is split evenly: 200 by 100 units in a 400 by
  // 400 target give scale 2, an area of 400 by 200 and a margin of 100 above and below.
  const QSizeF size(logical.width * scale_, logical.height * scale_);
  area_ = QRectF(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPointF PainterSurface::Map(double x, double y) const {
  return area_.topLeft() + QPointF(x * scale_, y * scale_);
}

QPen PainterSurface::Pen(int colour) const {
  QPen pen(ToQColor(style_.Shape(colour)));
  pen.setWidthF(std::max(1, penWidth_) * pixel_);
  // A square cap carries a thin line half its width past each end, so its end points are covered.
  pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
  return pen;
}

void PainterSurface::FillAll(int colour) {
  painter_.fillRect(area_, ToQColor(style_.Shape(colour)));
}

void PainterSurface::FillBox(double x1, double y1, double x2, double y2, int colour) {
  painter_.fillRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized(), ToQColor(style_.Shape(colour)));
}

void PainterSurface::DrawBox(double x1, double y1, double x2, double y2, int colour) {
  painter_.setPen(Pen(colour));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  painter_.setPen(Pen(colour));
  painter_.drawLine(Map(x1, y1), Map(x2, y2));
}

void PainterSurface::DrawCircle(double cx, double cy, double radius, int colour) {
  DrawEllipse(cx, cy, radius, radius, colour);
}

void PainterSurface::DrawEllipse(double cx, double cy, double rx, double ry, int colour) {
  painter_.setPen(Pen(colour));
  if (fillStyle_ == FillStyle::kSolid) {
    painter_.setBrush(ToQColor(style_.Shape(fillColour_)));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  painter_.drawEllipse(Map(cx, cy), rx * scale_, ry * scale_);
}

void PainterSurface::DrawPoint(double x, double y, int colour) {
  // A dot w pixels across, as on the screen, filled and without outline.
  const double r = std::max(1, penWidth_) * pixel_ / 2;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(style_.Shape(colour)));
  // The radius is in painter units already, so it is not multiplied by scale_.
  painter_.drawEllipse(Map(x, y), r, r);
}

SurfaceSize PainterSurface::TextExtent(std::string_view text) const {
  // Measured for the painter's device, whose resolution affects the font, then divided by scale_
  // to undo Map's scaling.
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return {metrics.horizontalAdvance(s) / scale_, metrics.height() / scale_};
}

void PainterSurface::DrawText(double x, double y, std::string_view text, int colour) {
  painter_.setPen(ToQColor(style_.Text(colour)));
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QPointF corner = Map(x, y);
  // The point given is the text's top left corner, but drawText takes the baseline, hence the
  // ascent.
  painter_.drawText(
      QPointF(corner.x(), corner.y() + QFontMetricsF(painter_.font(), painter_.device()).ascent()),
      s);
}

}  // namespace kestrava
