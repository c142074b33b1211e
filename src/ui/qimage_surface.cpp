/*
 * Draws palette-coloured shapes and text into a QImage through one QPainter that stays open for
 * the surface's whole life. Positions come in logical units and are scaled to pixels, while pen
 * widths and the text rectangle are in pixels already. The painter keeps its last pen and brush,
 * so the methods that depend on them set them before drawing.
 */
#include "ui/qimage_surface.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "common/palette.h"

namespace kestrava {

QColor PaletteQColor(int index) {
  const Rgb rgb = PaletteColour(index);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QImageSurface::QImageSurface(SurfaceSize logical, QSize pixels, qreal devicePixelRatio)
    : logical_(logical),
      pixels_(pixels),
      scaleX_(pixels.width() / logical.width),
      scaleY_(pixels.height() / logical.height),
      image_(pixels * devicePixelRatio, QImage::Format_RGB32) {
  // The image holds the pixel size times the ratio. Setting the ratio before the painter begins
  // lets the drawing count in plain pixels: a width of 800 at ratio 2 is stored as 1600.
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(Qt::black);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

// The painter must let go of image_ before either of them is destroyed.
QImageSurface::~QImageSurface() { painter_.end(); }

QPointF QImageSurface::ToLogical(QPointF pixel) const {
  return {pixel.x() / scaleX_, pixel.y() / scaleY_};
}

QPen QImageSurface::PenOf(int colour) const {
  QPen pen(PaletteQColor(colour));
  pen.setWidthF(std::max(1, penWidth_));
  pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
  return pen;
}

void QImageSurface::FillAll(int colour) {
  painter_.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels_)), PaletteQColor(colour));
}

void QImageSurface::FillBox(double x1, double y1, double x2, double y2, int colour) {
  // Normalized, so the two corners may come in any order.
  painter_.fillRect(QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized(), PaletteQColor(colour));
}

void QImageSurface::DrawBox(double x1, double y1, double x2, double y2, int colour) {
  painter_.setPen(PenOf(colour));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized());
}

void QImageSurface::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  painter_.setPen(PenOf(colour));
  painter_.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
}

void QImageSurface::DrawCircle(double cx, double cy, double radius, int colour) {
  painter_.setPen(PenOf(colour));
  if (fillStyle_ == FillStyle::kSolid) {
    painter_.setBrush(PaletteQColor(fillColour_));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  // Scaled by the horizontal factor alone, so the circle stays round when the two factors differ.
  const double r = radius * scaleX_;
  painter_.drawEllipse(ToPixels(cx, cy), r, r);
}

void QImageSurface::DrawPoint(double x, double y, int colour) {
  const QPointF centre = ToPixels(x, y);
  const QColor qcolour = PaletteQColor(colour);
  if (penWidth_ <= 1) {
    // Snapped to whole pixels, so that antialiasing does not spread the point over its neighbours:
    // (10.7, 4.2) fills the square from (10, 4).
    painter_.fillRect(QRectF(std::floor(centre.x()), std::floor(centre.y()), 1, 1), qcolour);
    return;
  }
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(qcolour);
  painter_.drawEllipse(centre, penWidth_ / 2.0, penWidth_ / 2.0);
}

void QImageSurface::DrawText(double x, double y, std::string_view text, int colour) {
  painter_.setPen(PaletteQColor(colour));
  const QPointF corner = ToPixels(x, y);
  // The rectangle only anchors the top left corner; TextDontClip lets longer text run past it.
  painter_.drawText(QRectF(corner, QSizeF(2000, 200)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace kestrava
