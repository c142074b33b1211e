#include "ui/surface_widget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "common/press_codes.h"

namespace kestrava {

int PressButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return kLeftButton;
  }
}

int PressModifierCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftModifier : 0) +
         (modifiers & Qt::ControlModifier ? kControlModifier : 0) +
         (modifiers & Qt::AltModifier ? kAltModifier : 0);
}

SurfaceWidget::SurfaceWidget(SurfaceSize logical, QSize outer, QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFixedSize(outer);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  const QSize inner = outer - QSize(2 * lineWidth(), 2 * lineWidth());
  surface_ = std::make_unique<QImageSurface>(logical, inner, qApp->devicePixelRatio());
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(QPoint(lineWidth(), lineWidth()), surface_->Image());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF inner = event->position() - QPointF(lineWidth(), lineWidth());
  const QPointF logical = surface_->ToLogical(inner);
  emit Pressed(PressButtonCode(event->button()), PressModifierCode(event->modifiers()), logical.x(),
               logical.y());
}

}  // namespace kestrava
