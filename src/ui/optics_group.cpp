/*
 * Edits the optics part of the observing state through a grid of controls. Load copies the state
 * into the controls and FromBoxes reads them back; Save, SaveAs, Choose and Remove change the
 * state and then go through SaveState, which writes the file and calls Load again. The constructor
 * leaves the boxes empty, so Load has to run before Save, which would otherwise read empty texts.
 */
#include "ui/optics_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "catalog/optics_sets.h"
#include "chart/frame_optics.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// Ties a caption to a member of OpticsSettings, so one loop can build, fill or read the boxes. A
// thirteenth table row would be named Optics13, which the camera switch already uses.
struct OpticsBox {
  const char* Caption;
  double OpticsSettings::*Field;
};

// The boxes, two to a row, in the order of their names.
constexpr std::array<OpticsBox, 12> kBoxes{{
    {"focal mm", &OpticsSettings::TelescopeFocalMm},
    {"aperture", &OpticsSettings::TelescopeApertureMm},
    {"x factor", &OpticsSettings::FocalFactor},
    {"PA deg", &OpticsSettings::FrameRotationDeg},
    {"sensor W", &OpticsSettings::SensorWidthMm},
    {"sensor H", &OpticsSettings::SensorHeightMm},
    {"pixels W", &OpticsSettings::SensorPixelsWide},
    {"pixels H", &OpticsSettings::SensorPixelsHigh},
    {"pixel um", &OpticsSettings::PixelSizeUm},
    {"eyep. mm", &OpticsSettings::EyepieceFocalMm},
    {"eyep. deg", &OpticsSettings::EyepieceApparentFieldDeg},
    {"stop mm", &OpticsSettings::EyepieceFieldStopMm},
}};

QString Named(int n) {
  return QStringLiteral("Optics%1").arg(n);
}

}  // namespace

OpticsGroup::OpticsGroup(ObservingStore& store, MessageSink& messages, QWidget* parent)
    : QGroupBox(QStringLiteral("Telescope and camera"), parent),
      store_(store),
      messages_(messages) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  // The saved set on top, its values under it, and what to keep them as.
  sets_ = new QComboBox(this);
  sets_->setObjectName(Named(17));
  sets_->setPlaceholderText(QStringLiteral("no saved set"));
  grid->addWidget(sets_, 0, 0, 1, 3);
  remove_ = new QPushButton(QStringLiteral("Remove"), this);
  remove_->setObjectName(Named(20));
  grid->addWidget(remove_, 0, 3);
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    // Two pairs of label and box share a row: index 5 gives row 1 + 5 / 2 = 3 and column 5 % 2 * 2
    // = 2, with its box in column 3.
    const int row = 1 + static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    grid->addWidget(new QLabel(QString::fromLatin1(kBoxes[i].Caption), this), row, column);
    auto* box = new QLineEdit(this);
    box->setObjectName(Named(static_cast<int>(i) + 1));
    box->setMaximumWidth(56);
    grid->addWidget(box, row, column + 1);
    // boxes_ keeps the order of kBoxes; Load and FromBoxes index both with the same i.
    boxes_.push_back(box);
  }
  const int row = 1 + static_cast<int>(kBoxes.size() / 2);
  showCamera_ = new QCheckBox(QStringLiteral("camera"), this);
  showCamera_->setObjectName(Named(13));
  showEyepiece_ = new QCheckBox(QStringLiteral("eyepiece"), this);
  showEyepiece_->setObjectName(Named(14));
  grid->addWidget(showCamera_, row, 0, 1, 2);
  grid->addWidget(showEyepiece_, row, 2, 1, 2);
  frame_ = new QLabel(this);
  frame_->setObjectName(Named(15));
  grid->addWidget(frame_, row + 1, 0, 1, 4);
  auto* save = new QPushButton(QStringLiteral("Save optics"), this);
  save->setObjectName(Named(16));
  grid->addWidget(save, row + 2, 0, 1, 4);
  connect(save, &QPushButton::clicked, this, &OpticsGroup::Save);
  setName_ = new QLineEdit(this);
  setName_->setObjectName(Named(18));
  setName_->setPlaceholderText(QStringLiteral("name of a new set"));
  grid->addWidget(setName_, row + 3, 0, 1, 3);
  auto* saveAs = new QPushButton(QStringLiteral("Save as"), this);
  saveAs->setObjectName(Named(19));
  grid->addWidget(saveAs, row + 3, 3);
  grid->setRowStretch(row + 4, 1);
  // activated answers only to the user, so Load can clear and refill the list without setting off
  // Choose.
  connect(sets_, &QComboBox::activated, this, &OpticsGroup::Choose);
  connect(remove_, &QPushButton::clicked, this, &OpticsGroup::Remove);
  connect(saveAs, &QPushButton::clicked, this, &OpticsGroup::SaveAs);
  connect(setName_, &QLineEdit::returnPressed, this, &OpticsGroup::SaveAs);
}

void OpticsGroup::Load() {
  const OpticsChoice& optics = store_.State().Optics;
  const OpticsSettings& kit = optics.Kit;
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    boxes_[i]->setText(QString::fromStdString(PlainNumberText(kit.*kBoxes[i].Field)));
  }
  showCamera_->setChecked(kit.ShowCameraRectangle);
  showEyepiece_->setChecked(kit.ShowEyepieceCircle);
  sets_->clear();
  for (const NamedOptics& set : optics.Sets) sets_->addItem(QString::fromStdString(set.Name));
  // For an unknown name findText gives -1, which selects no row and lets the placeholder show.
  sets_->setCurrentIndex(sets_->findText(QString::fromStdString(optics.SetName)));
  remove_->setEnabled(!optics.SetName.empty());
  ShowFrame();
}

// Works on a copy of the kit passed in, so members without a control keep their values.
OpticsSettings OpticsGroup::FromBoxes(OpticsSettings kit) const {
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    kit.*kBoxes[i].Field = ReadNumber(boxes_[i]->text().toStdString());
  }
  kit.ShowCameraRectangle = showCamera_->isChecked();
  kit.ShowEyepieceCircle = showEyepiece_->isChecked();
  return kit;
}

void OpticsGroup::Save() {
  OpticsChoice& optics = store_.State().Optics;
  // Kit is set first, because SaveOpticsSetAs gets only the choice and a name and so must find the
  // new values there.
  optics.Kit = FromBoxes(optics.Kit);
  // The set in use keeps what its optics became.
  if (FindOpticsSet(optics, optics.SetName) != nullptr) SaveOpticsSetAs(optics, optics.SetName);
  SaveState();
}

void OpticsGroup::SaveAs() {
  // The name is checked before anything changes, so a refused one leaves the state, the file and
  // the typed text as they were.
  const std::string name = setName_->text().trimmed().toStdString();
  if (!IsOpticsSetName(name)) {
    messages_.Report("Optics: \"" + name +
                     "\" cannot name a set: a name is not empty and holds no \"=\"");
    return;
  }
  OpticsChoice& optics = store_.State().Optics;
  optics.Kit = FromBoxes(optics.Kit);
  SaveOpticsSetAs(optics, name);
  setName_->clear();
  SaveState();
}

void OpticsGroup::Choose(int row) {
  // The boxes are not read here: Load refills them from the state, which drops edits not yet
  // saved. When ChooseOpticsSet returns false, nothing is saved or reloaded.
  if (!ChooseOpticsSet(store_.State().Optics, sets_->itemText(row).toStdString())) return;
  SaveState();
}

void OpticsGroup::Remove() {
  RemoveOpticsSet(store_.State().Optics);
  SaveState();
}

void OpticsGroup::SaveState() {
  // Load rereads the state in memory, not the file, so the controls follow a change even when the
  // save fails.
  store_.SaveConf(messages_);
  Load();
}

void OpticsGroup::ShowFrame() {
  OpticsChoice shown = store_.State().Optics;
  // Only a copy is changed. Reading the boxes again makes the frame match the numbers as
  // displayed.
  shown.Kit = FromBoxes(shown.Kit);
  const FrameOptics optics = FrameOpticsOf(shown);
  frame_->setText(QString::fromStdString(
      "frame " + FrameText(ChartCameraField(optics), optics.PositionAngleDeg)));
}

}  // namespace kestrava
