/*
 * Keeps a picture in an off-screen image and shows it inside a bordered frame. The constructor
 * fixes the picture's first size and makes the image; a resize makes a new one when its size or
 * pixel ratio differs and emits Resized, so that the window draws again through Surface().
 * Painting only copies the image, while presses are turned from control pixels into logical units.
 */
#include "ui/surface_widget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "common/press_codes.h"
#include "render/painter_surface.h"

namespace kestrava {

int PressButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    // Side buttons and other extra ones count as left.
    default:
      return kLeftButton;
  }
}

int PressModifierCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftModifier : 0) +
         (modifiers & Qt::ControlModifier ? kControlModifier : 0) +
         (modifiers & Qt::AltModifier ? kAltModifier : 0);
}

SurfaceWidget::SurfaceWidget(SurfaceSize logical, QSize outer, QWidget* parent)
    : QFrame(parent), logical_(logical) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setMinimumSize(outer);
  resize(outer);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  firstPicture_ = outer - QSize(2 * lineWidth(), 2 * lineWidth());
  corner_ = QPoint(lineWidth(), lineWidth());
  surface_ = std::make_unique<QImageSurface>(logical, firstPicture_, devicePixelRatioF(), style_);
}

void SurfaceWidget::SetStyle(const ColourStyle& style) {
  style_ = style;
  surface_->SetStyle(style);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QSize inner = contentsRect().size();
  // A first picture of 400 by 300 in an inner area of 1000 by 600 becomes 800 by 600, with margins
  // of 100 pixels left and right.
  const QSize picture = firstPicture_.scaled(inner, Qt::KeepAspectRatio);
  corner_ = contentsRect().topLeft() +
            QPoint((inner.width() - picture.width()) / 2, (inner.height() - picture.height()) / 2);
  if (picture == surface_->PixelSize() &&
      devicePixelRatioF() == surface_->Image().devicePixelRatio()) {
    return;
  }
  // References taken earlier from Surface() or Picture() end with the old surface and must be
  // fetched again.
  surface_ = std::make_unique<QImageSurface>(logical_, picture, devicePixelRatioF(), style_);
  emit Resized();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(contentsRect(), ToQColor(style_.Shape(0)));
  painter.drawImage(corner_, surface_->Image());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
  // Presses on the border or margin are reported too, with positions outside the picture.
  const QPointF inner = event->position() - QPointF(corner_);
  const QPointF logical = surface_->ToLogical(inner);
  emit Pressed(PressButtonCode(event->button()), PressModifierCode(event->modifiers()), logical.x(),
               logical.y());
}

}  // namespace kestrava
