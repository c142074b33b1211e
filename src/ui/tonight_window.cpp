/*
 * Lists the objects worth observing in a night and hands the chosen ones to a card or a plot. The
 * constructor lays out the controls but lists nothing; List reads them, fixes the span of time,
 * asks ListTonight for the entries and writes one table row for each. Row n of the table is
 * entries_[n], and the entries refer to the catalogue held by names_, so the three must change
 * together. The handlers for double-click and Plot rely on this to get from a row to its object.
 */
#include "ui/tonight_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <iterator>

#include "observing/clock_text.h"
#include "search/object_card.h"
#include "ui/sky_finder.h"

namespace kestrava {

namespace {

constexpr size_t kListed = 300;
// The types offered; the first takes every type.
const char* const kTypes[] = {"every type", "star",   "galaxy", "cluster",
                              "nebula",     "planet", "moon"};

}  // namespace

TonightWindow::TonightWindow(SkyFinder& finder, PlanningWhere where, ShowCard showCard, Plot plot,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool),
      finder_(finder),
      where_(std::move(where)),
      showCard_(std::move(showCard)),
      plot_(std::move(plot)) {
  setObjectName(QStringLiteral("Tonight"));
  setWindowTitle(QStringLiteral("Tonight"));
  auto* layout = new QVBoxLayout(this);
  auto* controls = new QHBoxLayout;
  // Adds the label and then its control, so the order of the calls is the order on screen from
  // left to right.
  const auto labelled = [&](const char* text, QWidget* w) {
    controls->addWidget(new QLabel(QString::fromUtf8(text), this));
    controls->addWidget(w);
  };
  altitude_ = new QDoubleSpinBox(this);
  altitude_->setObjectName(QStringLiteral("TonightAltitude"));
  altitude_->setRange(0, 89);
  // Taken from a default filter, so the box starts at the filter's own limit.
  altitude_->setValue(TonightFilter{}.MinAltitudeDeg);
  altitude_->setSuffix(QStringLiteral("°"));
  magnitude_ = new QDoubleSpinBox(this);
  magnitude_->setObjectName(QStringLiteral("TonightMagnitude"));
  magnitude_->setRange(-30, 30);
  magnitude_->setValue(6);
  // Ticked, each type has its own limit (NewcomerMagnitudeLimit) and the box rests.
  byType_ = new QCheckBox(QStringLiteral("by type"), this);
  byType_->setObjectName(QStringLiteral("TonightByType"));
  byType_->setChecked(true);
  // Set by hand because the box was ticked before the connection below existed; from then on each
  // toggle does it.
  magnitude_->setEnabled(false);
  connect(byType_, &QCheckBox::toggled, magnitude_, &QWidget::setDisabled);
  type_ = new QComboBox(this);
  type_->setObjectName(QStringLiteral("TonightType"));
  // The words are more than labels: List passes the chosen one on as the filter's TypeWord, so
  // rewording one changes what is searched for.
  for (const char* t : kTypes) type_->addItem(QString::fromUtf8(t));
  sort_ = new QComboBox(this);
  sort_->setObjectName(QStringLiteral("TonightSort"));
  // In the order of TonightOrder.
  sort_->addItems(
      {QStringLiteral("best time"), QStringLiteral("transit"), QStringLiteral("altitude")});
  span_ = new QCheckBox(QStringLiteral("from"), this);
  from_ = new QTimeEdit(QTime(20, 0), this);
  to_ = new QTimeEdit(QTime(23, 0), this);
  labelled("above", altitude_);
  labelled("brighter than", magnitude_);
  controls->addWidget(byType_);
  labelled("type", type_);
  labelled("by", sort_);
  controls->addWidget(span_);
  controls->addWidget(from_);
  labelled("to", to_);
  auto* list = new QPushButton(QStringLiteral("List"), this);
  list->setObjectName(QStringLiteral("TonightList"));
  auto* plotButton = new QPushButton(QStringLiteral("Plot"), this);
  plotButton->setObjectName(QStringLiteral("TonightPlot"));
  controls->addWidget(list);
  controls->addWidget(plotButton);
  layout->addLayout(controls);
  // The names must keep the order and number of the cells that List writes.
  const QStringList columns = {"name",  "type",    "mag",  "best", "altitude",
                               "above", "transit", "rise", "set"};
  table_ = new QTableWidget(0, static_cast<int>(columns.size()), this);
  table_->setObjectName(QStringLiteral("TonightTable"));
  table_->setHorizontalHeaderLabels(columns);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The Plot handler uses selectedRows, which counts a row only when all its columns are selected.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_);
  resize(860, 520);

  connect(list, &QPushButton::clicked, this, &TonightWindow::List);
  // The names are held by each handler: what it opens may list again.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    const std::shared_ptr<const SearchableSky> names = names_;
    // The row is checked against entries_, not the table. Before the first listing names_ is null,
    // but there are no rows to click either.
    if (row >= 0 && row < static_cast<int>(entries_.size()))
      showCard_(names->Sky, entries_[row].Object);
  });
  connect(plotButton, &QPushButton::clicked, this, [this] {
    const std::shared_ptr<const SearchableSky> names = names_;
    std::vector<ObjectRef> chosen;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
      chosen.push_back(entries_[index.row()].Object);
    // With nothing chosen names is not touched, as it may still be null.
    if (!chosen.empty()) plot_(names->Sky, chosen);
  });
}

// Without an ephemeris it returns before anything is cleared, so the former list and title stay.
// Without darkness the table is emptied first, so no old rows stand under the new title.
void TonightWindow::List() {
  const LookMoment moment = where_.moment();
  const Ephemeris* ephemeris = finder_.TrueEphemeris(moment);
  if (ephemeris == nullptr) return;
  const Observer place = where_.place();
  std::optional<NightSpan> span;
  if (span_->isChecked()) {
    const double day = moment.DayStartMjd();
    // The clock time as a part of a day: 20:00 is 72000000 ms, or 0.8333.
    const auto fraction = [](const QTime& t) { return t.msecsSinceStartOfDay() / 86400000.0; };
    span = NightSpan{day + fraction(from_->time()), day + fraction(to_->time())};
    // An end at or before the start belongs to the next day: 22:00 to 02:00 gives 0.9167 and
    // 0.0833, and the end becomes 1.0833. Equal times give a whole day.
    if (span->EndMjd <= span->StartMjd) span->EndMjd += 1;
  } else {
    span = NightBelow(moment, place, *ephemeris, kAstronomicalTwilightDeg);
  }
  table_->setRowCount(0);
  entries_.clear();
  // Only NightBelow can leave the span empty; a span from the clock always has a value.
  if (!span) {
    setWindowTitle(QStringLiteral("Tonight: no darkness; choose a span"));
    return;
  }
  const double offset = moment.ZoneOffsetDays;
  setWindowTitle(
      QString::fromStdString("Tonight: " + NightSpanText(*span, offset, kAstronomicalTwilightDeg)));
  TonightFilter filter;
  filter.MinAltitudeDeg = altitude_->value();
  // Ticked, the filter's MagnitudeLimit is left at its default and the number in the resting box
  // is ignored.
  if (!byType_->isChecked()) filter.MagnitudeLimit = magnitude_->value();
  if (type_->currentIndex() > 0) filter.TypeWord = type_->currentText().toStdString();
  const auto order = static_cast<TonightOrder>(sort_->currentIndex());
  // Taken anew for each listing and kept with the entries, which must be looked up in the
  // catalogue they were made from.
  names_ = finder_.Names();
  entries_ = ListTonight(names_->Sky, *span, place, *ephemeris, filter, order, kListed);
  table_->setRowCount(static_cast<int>(entries_.size()));
  // Dated when not on the evening's date, as the card's.
  const auto event = [&moment](const std::optional<double>& mjd) {
    return QString::fromStdString(moment.EventText(mjd));
  };
  for (int row = 0; row < table_->rowCount(); ++row) {
    const TonightEntry& e = entries_[row];
    const ObjectCard card = MakeObjectCard(names_->Sky, e.Object);
    const QString cells[] = {
        QString::fromStdString(card.Name),
        QString::fromStdString(card.Type),
        QString::number(e.Magnitude, 'f', 1),
        QString::fromStdString(ClockTimeText(e.BestMjd, offset)),
        QString::number(e.BestAltitudeDeg, 'f', 0) + QStringLiteral("°"),
        QString::fromStdString(ClockTimeText(e.UpFromMjd, offset) + "–" +
                               ClockTimeText(e.UpToMjd, offset)),
        QString::fromStdString(ClockTimeText(e.TransitMjd, offset)),
        event(e.RiseMjd),
        event(e.SetMjd),
    };
    // The table owns its items, and setRowCount(0) above deleted those of the former list.
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
      table_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  table_->resizeColumnsToContents();
}

}  // namespace kestrava
