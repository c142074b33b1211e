#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "catalog/observing_state.h"
#include "common/messages.h"
#include "solving/background_solve.h"
#include "ui/telescope_control.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kestrava {

// The telescope window: the server and the devices to use (kept in
// kestrava.conf), connect and disconnect, the mount's place (J2000 and of
// date) and state, tracking, park and unpark, abort, the drivers' messages,
// and a picture solved where the camera points, with Sync to its centre.
// Every request returns at once; the window shows what the server answers
// and what the solver finds as it comes. Controls carry object names ("TelescopeHost",
// "TelescopeConnect", ...) for the tests.
class TelescopeWindow : public QWidget {
  Q_OBJECT

 public:
  // The server and devices are the store's, saved into its kestrava.conf.
  TelescopeWindow(TelescopeControl& control, ObservingStore& store, MessageSink& messages,
                  QWidget* parent = nullptr);
  ~TelescopeWindow() override;

  // Solves the picture on a thread of its own: its scale from the camera's
  // pixels at the frame's focal length and about the mount's place, when the
  // link knows them. The window shows the result, the views the solved frame.
  void SolvePicture(const QString& file);

 private:
  void ShowSolveResult(const SolveResult& result);
  void BuildControls();
  void Connect();
  void ConnectToServer();
  void ShowSnapshot();
  void FillDevices(QComboBox* box, unsigned interface, const std::string& chosen);

  TelescopeControl& control_;
  ObservingStore& store_;
  MessageSink& messages_;

  QLineEdit* host_ = nullptr;
  QSpinBox* port_ = nullptr;
  QComboBox* mount_ = nullptr;
  QComboBox* camera_ = nullptr;
  QPushButton* connect_ = nullptr;
  QPushButton* disconnect_ = nullptr;
  QLabel* link_ = nullptr;
  QLabel* j2000_ = nullptr;
  QLabel* ofDate_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* frame_ = nullptr;
  QCheckBox* tracking_ = nullptr;
  QPushButton* park_ = nullptr;
  QPushButton* unpark_ = nullptr;
  QPushButton* abort_ = nullptr;
  QCheckBox* follow_ = nullptr;
  QPushButton* solvePicture_ = nullptr;
  QPushButton* capture_ = nullptr;
  QDoubleSpinBox* exposure_ = nullptr;
  QSpinBox* binning_ = nullptr;
  QPushButton* cancelSolve_ = nullptr;
  QPushButton* syncSolved_ = nullptr;
  QProgressBar* solving_ = nullptr;
  QLabel* solved_ = nullptr;
  QPlainTextEdit* log_ = nullptr;

  std::unique_ptr<BackgroundSolve> solve_;
  // The centre of the last picture solved, for Sync.
  std::optional<J2000Place> solvedCentre_;
};

}  // namespace kestrava
