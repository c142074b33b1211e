#pragma once

#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "catalog/observing_state.h"
#include "catalog/settings_form.h"
#include "common/messages.h"
#include "places/place_finder.h"
#include "ui/display_style.h"
#include "ui/optics_group.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kestrava {

// The settings dialog (Form2, "Mark file"): the mark file chooser with drive,
// directory and file lists, the chart's zoom step, the observing place and the
// camera frame, and under them the place search with the elevation and zone, the horizon dip
// beside them. It is not modal and deletes itself when it closes. Its controls carry their
// window-local names as object names ("Text1", "Command1", "File1", ...).
class SettingsDialog : public QWidget {
  Q_OBJECT

 public:
  // The dialog edits the store's observing state and saves it into the
  // store's folder. `acceptMarkFile` receives the chosen path for the main
  // window's mark-file box when the dialog is confirmed.
  SettingsDialog(ObservingStore& store, MessageSink& messages,
                 std::function<void(const std::string&)> acceptMarkFile, QWidget* parent = nullptr);

  // The opening steps (centred on the screen, lists and boxes from the
  // observing state), then shows the dialog with the focus on the upper "OK".
  void Open();

  // How the program ends when the settings file cannot be written; by
  // default the application's event loop is left with status 1.
  void SetEndProgram(std::function<void()> endProgram);
  // Told when a save changed the place or the zone (the main window then
  // shows its clock and sky).
  void SetPlaceChanged(std::function<void()> placeChanged);

  // Night mode or the label colours chosen: the controls, and the folder
  // icons, in the style's colours.
  void ApplyStyle(const DisplayStyle& style);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void Connect();
  // Runs one handler of the form between copying the boxes in and the
  // record back out.
  void Run(const std::function<void(SettingsForm&)>& handler);
  void ShowRecord();
  void ShowChooser();
  void FillDirectoryList();
  QIcon FolderIcon(QStyle::StandardPixmap which) const;
  void FillFileList();
  // The place box changed: the best matches of the city list fill the list.
  void SearchPlaces();

  MessageSink& messages_;
  PlaceFinder finder_;
  SettingsForm form_;
  // The dialog's own colours by day, for going back from night mode.
  QPalette dayPalette_;
  bool night_ = false;
  std::function<void()> endProgram_;
  std::function<void()> placeChanged_;

  QLineEdit* text1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QListWidget* dir1_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* command5_ = nullptr;
  QPushButton* command6_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QLineEdit* text5_ = nullptr;
  QPushButton* command7_ = nullptr;
  QLineEdit* placeBox_ = nullptr;
  QListWidget* placeMatches_ = nullptr;
  QLineEdit* elevationBox_ = nullptr;
  QLineEdit* zoneBox_ = nullptr;
  QLineEdit* horizonDipBox_ = nullptr;
  OpticsGroup* optics_ = nullptr;
};

}  // namespace kestrava
