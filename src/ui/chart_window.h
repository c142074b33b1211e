#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "astro/ephemeris_file.h"
#include "elements/shown_elements_file.h"
#include "catalog/observing_state.h"
#include "chart/chart_sky.h"
#include "chart/chart_view.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "render/picture_export.h"
#include "ui/display_style.h"
#include "ui/edge_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrava {

class SurfaceWidget;

// The chart window (Form3): the equatorial chart on the left, the centre
// boxes, "Display", the colour options, the display switches, the zoom
// buttons and the star readout on the right. Every control hands its event
// to the chart's logic; the window only copies values in and out. It is
// built anew for every opening and deletes itself when it closes. Controls
// carry their window-local names as object names ("Text1", "Check4", ...).
class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // The star, nebula and mark files are read from `workDir`; each handler
  // that draws is given the sky of the state's instant, place and method
  // (ChartSkyOf), the true method's from `ephemeris`.
  ChartWindow(ObservingState& state, MessageSink& messages, BusyPointer& busy,
              std::filesystem::path workDir, EphemerisFile* ephemeris = nullptr,
              QWidget* parent = nullptr);

  // The opening steps: placed at `place` (its client rectangle; centred on
  // the screen when empty), the chart opened on `centre` (in the frame the
  // chart draws) with the state's switches and drawn, then the window shown.
  void Open(DrawnPlace centre, const QRect& place = {}, const ChartOpening& opening = {});

  // Draws the chart and the window's controls in the style.
  void ApplyStyle(const DisplayStyle& style);

  // The chart's record as the last handler left it.
  const ChartView& View() const { return view_; }
  SurfaceWidget& Picture() { return *picture1_; }

  // Paints the telescope's reticle anew, centring the chart on it when it
  // follows the mount.
  void MountMoved(bool follow);

  // The state's instant has moved (the running clock): the chart is drawn
  // again for it once its fastest object has moved by a pixel since the
  // last redraw.
  void FollowInstant();

  // The sky indexes the true chart reads, kept by the program across openings.
  void ShareStarIndexCache(StarIndexCache& cache) { view_.ShareStarIndexCache(cache); }

 signals:
  // The window is closing where the user left it.
  void Leaving(QRect geometry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void Connect();
  // Print, export and full screen for this window, as the main window has them.
  void AddPictureActions();
  // Runs one handler of the chart, with the sky of the state as it stands,
  // between copying the controls in and showing the record and the picture
  // after it.
  using Handler = std::function<void(ChartView&, const SkySnapshot&, Surface&)>;
  void Run(const Handler& handler);
  void CopyControlsIn();
  void ShowRecord();
  // Each box, label and check box with the field of the record it shows: the
  // one place where the form's controls meet the logic's fields.
  struct Fields;
  Fields FieldsOfControls();

  // The title names the chart's centre and field as the last redraw left them.
  void ShowTitle();
  PicturePage Page(bool paper) const;

  ChartView view_;
  ObservingState& state_;
  MessageSink& messages_;
  std::filesystem::path workDir_;
  EphemerisFile* ephemeris_;
  // The imported comets and asteroids the true chart shows.
  ShownElementsFile imported_;
  ChartSkyKeeper kept_;  // of the chart's skies
  EdgeLayout* layout_ = nullptr;
  DisplayStyle style_;
  QPalette dayPalette_;

  SurfaceWidget* picture1_ = nullptr;
  QLabel* label3_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* command2_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
  QCheckBox* check4_ = nullptr;
  QCheckBox* check5_ = nullptr;  // the true projection, else the classic one
  QPushButton* command4_ = nullptr;
  QPushButton* command3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QCheckBox* check6_ = nullptr;  // the centre boxes name places of date
};

}  // namespace kestrava
