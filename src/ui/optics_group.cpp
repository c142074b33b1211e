#include "ui/optics_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <utility>

#include "chart/frame_optics.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

struct OpticsBox {
  const char* Caption;
  double ConfSettings::*Field;
};

// The boxes, two to a row, in the order of their names.
constexpr std::array<OpticsBox, 12> kBoxes{{
    {"focal mm", &ConfSettings::TelescopeFocalMm},
    {"aperture", &ConfSettings::TelescopeApertureMm},
    {"x factor", &ConfSettings::FocalFactor},
    {"PA deg", &ConfSettings::FrameRotationDeg},
    {"sensor W", &ConfSettings::SensorWidthMm},
    {"sensor H", &ConfSettings::SensorHeightMm},
    {"pixels W", &ConfSettings::SensorPixelsWide},
    {"pixels H", &ConfSettings::SensorPixelsHigh},
    {"pixel um", &ConfSettings::PixelSizeUm},
    {"eyep. mm", &ConfSettings::EyepieceFocalMm},
    {"eyep. deg", &ConfSettings::EyepieceApparentFieldDeg},
    {"stop mm", &ConfSettings::EyepieceFieldStopMm},
}};

QString Named(int n) {
  return QStringLiteral("Optics%1").arg(n);
}

}  // namespace

OpticsGroup::OpticsGroup(const SharedSettings& settings, MessageSink& messages,
                         std::filesystem::path workDir, QWidget* parent)
    : QGroupBox(QStringLiteral("Telescope and camera"), parent),
      settings_(settings),
      messages_(messages),
      conf_(std::move(workDir) / kConfFileName) {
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
  const ConfSettings conf = RereadConfFile(conf_);
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    boxes_[i]->setText(QString::fromStdString(PlainNumberText(conf.*kBoxes[i].Field)));
  }
  showCamera_->setChecked(conf.ShowCameraRectangle);
  showEyepiece_->setChecked(conf.ShowEyepieceCircle);
  ShowFrame();
}

ConfSettings OpticsGroup::FromBoxes(ConfSettings conf) const {
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    conf.*kBoxes[i].Field = ReadNumber(boxes_[i]->text().toStdString());
  }
  conf.ShowCameraRectangle = showCamera_->isChecked();
  conf.ShowEyepieceCircle = showEyepiece_->isChecked();
  return conf;
}

void OpticsGroup::Save() {
  if (SaveConfChange(
          conf_, [this](ConfSettings& conf) { conf = FromBoxes(conf); }, messages_)) {
    Load();
  }
}

void OpticsGroup::ShowFrame() {
  const FrameOptics optics = FrameOpticsOf(FromBoxes({}));
  frame_->setText(QString::fromStdString(
      "frame " + FrameText(ChartCameraField(optics, settings_), optics.PositionAngleDeg)));
}

}  // namespace kestrava
