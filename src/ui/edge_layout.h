#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class QMenuBar;

namespace kestrava {

// Lets a window laid out in fixed places grow: the picture takes every pixel
// the window gains, the controls to its right keep their distance from the
// window's right edge, and a menu bar, when there is one, sits above it all.
// The places are read from the window's children the first time it is laid
// out, so a control added while the window is built moves too.
class EdgeLayout : public QObject {
 public:
  // `base` is the window's client size as the layout table gives it.
  EdgeLayout(QWidget* window, QWidget* picture, QSize base, QMenuBar* bar = nullptr);

  // How far the controls have moved from their table places: right by the
  // width gained, down by the menu bar. Decorations drawn at table places
  // (group lines) are drawn moved by it.
  QPoint Shift() const { return shift_; }
  // The client size the window may not shrink below.
  QSize Minimum() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Capture();
  void Arrange();
  int BarHeight() const;

  QWidget* window_;
  QWidget* picture_;
  QSize base_;
  QMenuBar* bar_;
  QRect pictureBase_;
  struct Placed {
    QPointer<QWidget> widget;
    QPoint at;
    bool followsRightEdge = false;
  };
  std::vector<Placed> placed_;
  bool captured_ = false;
  QPoint shift_;
};

}  // namespace kestrava
