#pragma once

#include <QImage>
#include <QWidget>

#include "observing/altitude_plot.h"

class QLabel;

namespace kestrava {

// The altitude plot in a window of its own, drawn on a QImageSurface.
class AltitudePlotWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AltitudePlotWindow(QWidget* parent = nullptr);

  void ShowPlot(const AltitudePlot& plot);
  const QImage& Picture() const { return picture_; }

 private:
  QLabel* label_ = nullptr;
  QImage picture_;
};

}  // namespace kestrava
