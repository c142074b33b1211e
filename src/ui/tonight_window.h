#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "observing/tonight_list.h"
#include "search/searchable_sky.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QTableWidget;
class QTimeEdit;

namespace kestrava {

class SkyFinder;

// Where and when the planning windows look: the main view's moment and place.
struct PlanningWhere {
  std::function<LookMoment()> moment;
  std::function<Observer()> place;
};

// Tonight's list: what stands above an altitude during the darkness (or a
// span on the clock), by type and magnitude (by default each type's own
// limit), sorted by the best time with common names first, by transit or by
// altitude.
// Double-clicking a line shows its card; "Plot" draws the chosen lines'
// altitudes through the night.
class TonightWindow : public QWidget {
  Q_OBJECT

 public:
  // Both hooks get the catalogue of the list's objects.
  using ShowCard = std::function<void(const SkyCatalogue&, ObjectRef)>;
  using Plot = std::function<void(const SkyCatalogue&, const std::vector<ObjectRef>&)>;
  TonightWindow(SkyFinder& finder, PlanningWhere where, ShowCard showCard, Plot plot,
                QWidget* parent = nullptr);

  // Makes the list for the controls as they stand.
  void List();
  QTableWidget& Table() { return *table_; }
  const std::vector<TonightEntry>& Entries() const { return entries_; }
  // The catalogue of the entries' objects, once listed.
  const SkyCatalogue& ListedSky() const { return names_->Sky; }

 private:
  SkyFinder& finder_;
  PlanningWhere where_;
  ShowCard showCard_;
  Plot plot_;
  QDoubleSpinBox* altitude_ = nullptr;
  QDoubleSpinBox* magnitude_ = nullptr;
  QCheckBox* byType_ = nullptr;
  QComboBox* type_ = nullptr;
  QComboBox* sort_ = nullptr;
  QCheckBox* span_ = nullptr;
  QTimeEdit* from_ = nullptr;
  QTimeEdit* to_ = nullptr;
  QTableWidget* table_ = nullptr;
  std::shared_ptr<const SearchableSky> names_;  // of the entries' objects
  std::vector<TonightEntry> entries_;
};

}  // namespace kestrava
