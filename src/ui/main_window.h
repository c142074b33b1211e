#pragma once

#include <QWidget>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "astro/ephemeris_file.h"
#include "catalog/observing_state.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/surface.h"
#include "render/picture_export.h"
#include "ui/display_style.h"
#include "ui/edge_layout.h"
#include "ui/main_menu.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kestrava {

class MainView;
class SurfaceWidget;

// Where the main window hands on what it cannot do itself: opening the
// settings dialog and (re)opening the chart window.
struct MainWindowHooks {
  std::function<void()> openSettings;
  // On a centre in the frame the view draws.
  std::function<void(DrawnPlace centre)> openChart;
  // Sees a press on the view first; true when it took it (the telescope's menu).
  std::function<bool(int button, int modifiers, double x, double y)> pressFirst;
  // Night mode or classic colours chosen in the View menu.
  std::function<void(bool night, bool classicColours)> styleChosen;
  // The computer's clock: the instant the window starts at and the one its
  // running clock follows (std::chrono::system_clock's when none is given).
  std::function<std::chrono::system_clock::time_point()> clock;
  // A group of names switched in the View menu, to be kept for the next start.
  std::function<void()> namesChosen;
};

// The main window (Form1): the horizon view on the left and the column of
// boxes, options, check boxes and buttons on the right, placed from the twip
// table. Every handler copies the controls into the view's record, runs the
// view's handler and writes the changed boxes back. Controls carry their
// window-local names as object names ("Picture1", "Text1", "Check5", ...).
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the controls; the window stays empty until Start. The view reads
  // its files from the store's folder; `ephemeris` serves the true method
  // (MainView).
  MainWindow(ObservingStore& store, MessageSink& messages, BusyPointer& busy, MainWindowHooks hooks,
             EphemerisFile* ephemeris = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up: centred on the screen, the settings file, the view state and
  // check boxes, the catalogues and the first picture, at the minute the
  // hooks' clock reads on the clock of the state's zone (kestrava.conf as the
  // store read it for the run), and the running clock. False when the
  // settings file could not be read (its message has been shown): the
  // program then ends.
  bool Start();

  // The running clock's tick, which its timer gives every second: a new
  // minute on the hooks' clock is shown and drawn, and told by ClockMoved.
  void FollowClock();
  // "Now" (the button and the Sky menu's entry): the clock runs again from
  // the minute the hooks' clock reads.
  void RunClock();

  // The settings dialog's confirmed mark file goes into the mark-file box.
  void SetMarkFileBox(const std::string& path);
  // The settings dialog changed the place or the zone: the boxes show the
  // displayed instant on the zone's clock and the sky is drawn again.
  void PlaceChanged();

  // Turns to the zoomed horizon view facing the azimuth (degrees from
  // north), and redraws.
  void TurnTowards(double azimuthDeg);

  SurfaceWidget& Picture() { return *picture1_; }
  // The menu bar, for the parts of the program that add menus of their own.
  const MainMenu& Menu() const { return menu_; }
  // The column of controls on the screen, which a chart opening beside the
  // window must leave in view.
  QRect ControlsOnScreen() const;
  // Draws the view and the window's controls in the style.
  void ApplyStyle(const DisplayStyle& style);
  // The window's record as the last handler left it.
  const MainView& View() const { return *view_; }

 signals:
  // The window has been closed by the user; the program ends.
  void Closed();
  // The running clock has moved the state's instant on by a minute.
  void ClockMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectMenu();
  // The menu's name entries and the groups of names they switch.
  std::array<std::pair<QAction*, bool SkyNameChoices::*>, 4> NameSwitches() const;
  // The view as it stands on paper or on screen, for printing and exporting.
  PicturePage Page(bool paper) const;
  void ExportPicture();
  void PrintPicture();
  void BuildControls();
  void SetTabOrder();
  void Connect();
  void CentreOnScreen();

  // "Display", and Enter on it or in the date and time boxes.
  void Display();
  // Copies the controls into the record, runs the handler, shows the record.
  void Run(const std::function<void(MainView&, Surface&)>& handler);
  void CopyControlsIn();
  void ShowRecord();
  // Whether time runs, under "Now".
  void ShowClockState();
  // Each box and check box with the field of the record it shows: the one
  // place where the form's controls meet the logic's fields.
  struct Fields;
  Fields FieldsOfControls() const;

  std::unique_ptr<MainView> view_;
  MessageSink& messages_;
  MainWindowHooks hooks_;
  MainMenu menu_;
  EdgeLayout* layout_ = nullptr;
  DisplayStyle style_;
  QPalette dayPalette_;
  std::function<bool(int, int, double, double)> pressFirst_;

  SurfaceWidget* picture1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check5_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
  QCheckBox* check6_ = nullptr;
  QCheckBox* check4_ = nullptr;
  QPushButton* command4_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QLabel* placeLabel_ = nullptr;
  QLabel* zoneLabel_ = nullptr;
  QPushButton* now_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  QTimer* clockTimer_ = nullptr;
};

}  // namespace kestrava
