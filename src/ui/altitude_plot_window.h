#pragma once

#include <QImage>
#include <QWidget>

#include "common/colour_style.h"
#include "observing/altitude_plot.h"
#include "ui/display_style.h"

class QLabel;

namespace kestrava {

// The altitude plot in a window of its own, drawn on a QImageSurface.
class AltitudePlotWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AltitudePlotWindow(QWidget* parent = nullptr);

  void ShowPlot(const AltitudePlot& plot);
  // The window and its plot, drawn again, in the style's colours.
  void ApplyStyle(const DisplayStyle& style);
  const QImage& Picture() const { return picture_; }

 private:
  void DrawPlot();

  QLabel* label_ = nullptr;
  AltitudePlot plot_;
  ColourStyle colours_ = ViewColours({});
  QImage picture_;
};

}  // namespace kestrava
