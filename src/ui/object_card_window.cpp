/*
 * Builds a tool window once and refills it for each object. ShowCard replaces the rows and stores
 * the place, azimuth and framing in members; the button handlers, connected once in the
 * constructor, read those members when clicked and pass them to the caller's hooks.
 */
#include "ui/object_card_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "observing/card_rows.h"

namespace kestrava {

ObjectCardWindow::ObjectCardWindow(CardHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Tool), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("ObjectCard"));
  setWindowTitle(QStringLiteral("Object"));
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("CardTitle"));
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  title_->setFont(big);
  layout->addWidget(title_);
  rows_ = new QWidget(this);
  form_ = new QFormLayout(rows_);
  form_->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rows_);
  auto* buttons = new QHBoxLayout;
  chart_ = new QPushButton(QStringLiteral("Chart centred on it"), this);
  chart_->setObjectName(QStringLiteral("CardChart"));
  turn_ = new QPushButton(QStringLiteral("Turn the view to it"), this);
  turn_->setObjectName(QStringLiteral("CardTurn"));
  slew_ = new QPushButton(QStringLiteral("Slew the telescope to it"), this);
  slew_->setObjectName(QStringLiteral("CardSlew"));
  buttons->addWidget(chart_);
  buttons->addWidget(turn_);
  passes_ = new QPushButton(QStringLiteral("Passes\u2026"), this);
  passes_->setObjectName(QStringLiteral("CardPasses"));
  buttons->addWidget(slew_);
  buttons->addWidget(passes_);
  layout->addLayout(buttons);
  // An empty std::function throws when called, so each handler tests its hook and a caller may
  // leave one out.
  connect(chart_, &QPushButton::clicked, this, [this] {
    if (hooks_.centreChart) hooks_.centreChart(centreRa_, centreDec_, framing_);
  });
  connect(turn_, &QPushButton::clicked, this, [this] {
    if (hooks_.turnView) hooks_.turnView(azimuth_);
  });
  // The place is tested here too, because the button starts enabled and ShowCard is what first
  // sets its state.
  connect(slew_, &QPushButton::clicked, this, [this] {
    if (hooks_.slewTo && hasCataloguePlace_) hooks_.slewTo(centreRa_, centreDec_);
  });
  connect(passes_, &QPushButton::clicked, this, [this] {
    if (hooks_.showPasses) hooks_.showPasses();
  });
}

void ObjectCardWindow::ShowCard(const ObjectCard& card, const ObjectNow& now) {
  setWindowTitle(QString::fromStdString(card.Name));
  title_->setText(QString::fromStdString(card.Name));
  while (form_->rowCount() > 0) form_->removeRow(0);
  // The old rows were deleted together with their labels, so no label pointer may be kept from one
  // card to the next.
  for (const CardRow& row : CardRows(card, now)) {
    auto* value = new QLabel(QString::fromStdString(row.Value), rows_);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(QString::fromStdString(row.Label), value);
  }
  // The chart is centred on a catalogue place, a body's its place of date taken back to J2000.
  const J2000Place ofDateBack =
      now.BodyJ2000.value_or(J2000Place{now.RaOfDateDeg, now.DecOfDateDeg});
  // Each coordinate falls back by itself: the card's J2000 value, then BodyJ2000, then the place
  // of date unchanged.
  centreRa_ = card.RaJ2000Deg.value_or(ofDateBack.Ra);
  centreDec_ = card.DecJ2000Deg.value_or(ofDateBack.Dec);
  azimuth_ = now.AzimuthDeg;
  framing_ = FramingOf(card.Name, card.MajorArcmin);
  hasCataloguePlace_ = card.RaJ2000Deg.has_value() && card.DecJ2000Deg.has_value();
  // Both coordinates must come from the card; a fallback place serves the chart but not the
  // telescope.
  slew_->setEnabled(hasCataloguePlace_ && hooks_.slewTo != nullptr);
  passes_->setVisible(now.Satellite.has_value());
  // Sizing comes after the rows and the Passes button are settled, so the window fits this card.
  adjustSize();
  show();
  raise();
}

QString ObjectCardWindow::Title() const {
  return title_->text();
}

// The match is on the exact label text, and the first of two equal labels wins. It reads the
// widgets, so it answers for the card last shown.
QString ObjectCardWindow::Value(const QString& label) const {
  for (int i = 0; i < form_->rowCount(); ++i) {
    const auto* name = qobject_cast<QLabel*>(form_->itemAt(i, QFormLayout::LabelRole)->widget());
    const auto* value = qobject_cast<QLabel*>(form_->itemAt(i, QFormLayout::FieldRole)->widget());
    if (name && value && name->text() == label) return value->text();
  }
  return {};
}

}  // namespace kestrava
