/*
 * Shows a plot as a pixmap in a label, redrawing from a stored copy of the plot whenever the plot
 * or the colours change.
 */
#include "ui/altitude_plot_window.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "render/qimage_surface.h"

namespace kestrava {

namespace {

constexpr SurfaceSize kPlotSize{800, 450};

}  // namespace

AltitudePlotWindow::AltitudePlotWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("AltitudePlot"));
  setWindowTitle(QStringLiteral("Altitude through the night"));
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(this);
  layout->addWidget(label_);
}

void AltitudePlotWindow::ShowPlot(const AltitudePlot& plot) {
  plot_ = plot;
  DrawPlot();
  // The label takes its size from the new pixmap, so the window is fitted after drawing and before
  // it is shown.
  adjustSize();
  show();
  raise();
}

void AltitudePlotWindow::ApplyStyle(const DisplayStyle& style) {
  StyleWindow(this, style);
  colours_ = ViewColours(style);
  // No picture yet means no plot was shown; the colours are kept for the first one.
  if (!picture_.isNull()) DrawPlot();
}

void AltitudePlotWindow::DrawPlot() {
  QImageSurface surface(
      kPlotSize, QSize(static_cast<int>(kPlotSize.width), static_cast<int>(kPlotSize.height)), 1.0,
      colours_);
  DrawAltitudePlot(plot_, surface);
  picture_ = surface.Image();
  label_->setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace kestrava
