#pragma once

#include <QGroupBox>
#include <filesystem>
#include <vector>

#include "catalog/observing_state.h"
#include "common/messages.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kestrava {

// The settings dialog's optics: the telescope, the camera's sensor, the
// frame's turn and the eyepiece of the observing state, kept in
// kestrava.conf, with the frame and its resolution shown as they follow. An
// open chart takes them at its next redraw. Boxes are named
// "Optics1".."Optics12", the switches "Optics13" and "Optics14", the frame's
// label "Optics15", the save button "Optics16".
class OpticsGroup : public QGroupBox {
  Q_OBJECT

 public:
  OpticsGroup(ObservingStore& store, MessageSink& messages, QWidget* parent);

  // Fills the boxes from the observing state.
  void Load();
  // Reads the boxes into the observing state and kestrava.conf, keeping the
  // file's other keys, and shows the frame they give.
  void Save();

 private:
  void ShowFrame();
  OpticsSettings FromBoxes(OpticsSettings kit) const;

  ObservingStore& store_;
  MessageSink& messages_;
  std::vector<QLineEdit*> boxes_;
  QCheckBox* showCamera_ = nullptr;
  QCheckBox* showEyepiece_ = nullptr;
  QLabel* frame_ = nullptr;
};

}  // namespace kestrava
