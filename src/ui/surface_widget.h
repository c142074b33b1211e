#pragma once

#include <QFrame>
#include <memory>

#include "ui/qimage_surface.h"

namespace kestrava {

// A drawing surface control: a frame with a single-line border around a
// picture that it keeps. It repaints only from the kept image; the window's
// logic draws on Surface() and then calls update(). Presses are reported in
// the surface's logical units with the button (1 left, 2 right, 4 middle) and
// the modifier keys (Shift 1, Ctrl 2, Alt 4, added together).
class SurfaceWidget : public QFrame {
  Q_OBJECT

 public:
  // `outer` is the control's size in pixels, border included.
  SurfaceWidget(SurfaceSize logical, QSize outer, QWidget* parent = nullptr);

  QImageSurface& Surface() { return *surface_; }
  const QImage& Picture() const { return surface_->Image(); }

 signals:
  void Pressed(int button, int modifiers, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<QImageSurface> surface_;
};

// The press codes of a Qt mouse event.
int PressButtonCode(Qt::MouseButton button);
int PressModifierCode(Qt::KeyboardModifiers modifiers);

}  // namespace kestrava
