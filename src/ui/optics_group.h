#pragma once

#include <QGroupBox>
#include <filesystem>
#include <vector>

#include "catalog/observing_state.h"
#include "common/messages.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QLabel;
class QLineEdit;

namespace kestrava {

// The settings dialog's optics: the telescope, the camera's sensor, the
// frame's turn and the eyepiece of the observing state, kept in
// kestrava.conf, with the frame and its resolution shown as they follow, and
// the saved sets they may be chosen from. An open chart takes them at its
// next redraw. Boxes are named "Optics1".."Optics12", the switches "Optics13"
// and "Optics14", the frame's label "Optics15", the save button "Optics16";
// the list of sets "Optics17", the new set's name box "Optics18", "Save as"
// "Optics19" and "Remove" "Optics20".
class OpticsGroup : public QGroupBox {
  Q_OBJECT

 public:
  OpticsGroup(ObservingStore& store, MessageSink& messages, QWidget* parent);

  // Fills the boxes from the observing state.
  void Load();
  // Reads the boxes into the observing state and kestrava.conf, keeping the
  // file's other keys, and shows the frame they give.
  void Save();
  // "Save as": the boxes kept as the set named in the name box, which is
  // then the set in use; a name no line of the file could keep is refused
  // with a message.
  void SaveAs();
  // The set chosen in the list is the optics in use.
  void Choose(int row);
  // "Remove": the set in use is dropped, its optics stay in the boxes.
  void Remove();

 private:
  void ShowFrame();
  void SaveState();
  OpticsSettings FromBoxes(OpticsSettings kit) const;

  ObservingStore& store_;
  MessageSink& messages_;
  std::vector<QLineEdit*> boxes_;
  QCheckBox* showCamera_ = nullptr;
  QCheckBox* showEyepiece_ = nullptr;
  QLabel* frame_ = nullptr;
  QComboBox* sets_ = nullptr;
  QLineEdit* setName_ = nullptr;
  QPushButton* remove_ = nullptr;
};

}  // namespace kestrava
