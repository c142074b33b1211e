#pragma once

#include <QFrame>
#include <memory>

#include "common/colour_style.h"
#include "render/qimage_surface.h"

namespace kestrava {

// A drawing surface control: a frame with a single-line border around a
// picture that it keeps. It repaints only from the kept image; the window's
// logic draws on Surface() and then calls update(). Presses are reported in
// the surface's logical units with the button (1 left, 2 right, 4 middle) and
// the modifier keys (Shift 1, Ctrl 2, Alt 4, added together).
//
// The control may grow beyond its first size: the picture then grows with it,
// keeping the shape of its first size (the largest such picture that fits,
// centred), at the screen's device pixel ratio, and Resized asks the window
// to draw it again.
class SurfaceWidget : public QFrame {
  Q_OBJECT

 public:
  // `outer` is the control's first and smallest size in pixels, border
  // included.
  SurfaceWidget(SurfaceSize logical, QSize outer, QWidget* parent = nullptr);

  QImageSurface& Surface() { return *surface_; }
  const QImage& Picture() const { return surface_->Image(); }
  // The picture's place in the control.
  QRect PictureRect() const { return QRect(corner_, surface_->PixelSize()); }
  // The colours of the next drawing.
  void SetStyle(const ColourStyle& style);

 signals:
  void Pressed(int button, int modifiers, double x, double y);
  // The picture was made anew at another size and is empty until redrawn.
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SurfaceSize logical_;
  QSize firstPicture_;
  QPoint corner_;
  ColourStyle style_ = ClassicColours();
  std::unique_ptr<QImageSurface> surface_;
};

// The press codes of a Qt mouse event.
int PressButtonCode(Qt::MouseButton button);
int PressModifierCode(Qt::KeyboardModifiers modifiers);

}  // namespace kestrava
