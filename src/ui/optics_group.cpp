#include "ui/optics_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "chart/frame_optics.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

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
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    const int row = static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    grid->addWidget(new QLabel(QString::fromLatin1(kBoxes[i].Caption), this), row, column);
    auto* box = new QLineEdit(this);
    box->setObjectName(Named(static_cast<int>(i) + 1));
    box->setMaximumWidth(56);
    grid->addWidget(box, row, column + 1);
    boxes_.push_back(box);
  }
  const int row = static_cast<int>(kBoxes.size() / 2);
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
}

void OpticsGroup::Load() {
  const OpticsSettings& kit = store_.State().Optics.Kit;
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    boxes_[i]->setText(QString::fromStdString(PlainNumberText(kit.*kBoxes[i].Field)));
  }
  showCamera_->setChecked(kit.ShowCameraRectangle);
  showEyepiece_->setChecked(kit.ShowEyepieceCircle);
  ShowFrame();
}

OpticsSettings OpticsGroup::FromBoxes(OpticsSettings kit) const {
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    kit.*kBoxes[i].Field = ReadNumber(boxes_[i]->text().toStdString());
  }
  kit.ShowCameraRectangle = showCamera_->isChecked();
  kit.ShowEyepieceCircle = showEyepiece_->isChecked();
  return kit;
}

void OpticsGroup::Save() {
  OpticsSettings& kit = store_.State().Optics.Kit;
  kit = FromBoxes(kit);
  store_.SaveConf(messages_);
  Load();
}

void OpticsGroup::ShowFrame() {
  OpticsChoice shown = store_.State().Optics;
  shown.Kit = FromBoxes(shown.Kit);
  const FrameOptics optics = FrameOpticsOf(shown);
  frame_->setText(QString::fromStdString(
      "frame " + FrameText(ChartCameraField(optics), optics.PositionAngleDeg)));
}

}  // namespace kestrava
