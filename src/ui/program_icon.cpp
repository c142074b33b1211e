#include "ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrava {

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  // The sky disc on a light blue rim, as the horizon view shows it.
  p.setPen(QPen(QColor(0, 0, 255), 3));
  p.setBrush(QColor(0, 0, 0));
  p.drawEllipse(QPointF(32, 32), 29, 29);
  // A few stars of the bright-star colours.
  const struct {
    double x, y, r;
    QColor colour;
  } stars[] = {{20, 22, 2.6, QColor(255, 255, 255)},
               {40, 16, 1.8, QColor(255, 255, 0)},
               {44, 40, 2.2, QColor(255, 0, 0)},
               {24, 44, 1.6, QColor(0, 255, 255)},
               {33, 30, 1.3, QColor(255, 255, 255)}};
  p.setPen(Qt::NoPen);
  for (const auto& s : stars) {
    p.setBrush(s.colour);
    p.drawEllipse(QPointF(s.x, s.y), s.r, s.r);
  }
  // A crescent Moon, lit on its right like a young evening Moon.
  QPainterPath moon;
  moon.addEllipse(QPointF(46, 26), 7, 7);
  QPainterPath shadow;
  shadow.addEllipse(QPointF(43, 24), 6.5, 6.5);
  p.setBrush(QColor(255, 255, 0));
  p.drawPath(moon.subtracted(shadow));
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace kestrava
