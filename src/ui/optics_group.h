#pragma once

#include <QGroupBox>
#include <filesystem>
#include <vector>

#include "catalog/conf_change.h"
#include "common/messages.h"
#include "common/shared_values.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kestrava {

// The settings dialog's optics: the telescope, the camera's sensor, the
// frame's turn and the eyepiece, kept in kestrava.conf, with the frame and
// its resolution shown as they follow. The chart takes them at its next
// opening. Boxes are named "Optics1".."Optics12", the switches "Optics13"
// and "Optics14", the frame's label "Optics15", the save button "Optics16".
class OpticsGroup : public QGroupBox {
  Q_OBJECT

 public:
  OpticsGroup(const SharedSettings& settings, MessageSink& messages, std::filesystem::path workDir,
              QWidget* parent);

  // Fills the boxes from kestrava.conf as it stands, its faults told at the start.
  void Load();
  // Reads the boxes into kestrava.conf, keeping its other keys, and shows the
  // frame they give.
  void Save();

 private:
  void ShowFrame();
  ConfSettings FromBoxes(ConfSettings conf) const;

  const SharedSettings& settings_;
  MessageSink& messages_;
  std::filesystem::path conf_;
  std::vector<QLineEdit*> boxes_;
  QCheckBox* showCamera_ = nullptr;
  QCheckBox* showEyepiece_ = nullptr;
  QLabel* frame_ = nullptr;
};

}  // namespace kestrava
