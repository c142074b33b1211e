#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "observing/tonight_list.h"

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
  std::function<ObserverPlace()> place;
};

// Tonight's list: what stands above an altitude during the darkness (or a
// span on the clock), by type and magnitude, sorted by transit or altitude.
// Double-clicking a line shows its card; "Plot" draws the chosen lines'
// altitudes through the night.
class TonightWindow : public QWidget {
  Q_OBJECT

 public:
  TonightWindow(SkyFinder& finder, PlanningWhere where, std::function<void(ObjectRef)> showCard,
                std::function<void(std::vector<ObjectRef>)> plot, QWidget* parent = nullptr);

  // Makes the list for the controls as they stand.
  void List();
  QTableWidget& Table() { return *table_; }
  const std::vector<TonightEntry>& Entries() const { return entries_; }

 private:
  SkyFinder& finder_;
  PlanningWhere where_;
  std::function<void(ObjectRef)> showCard_;
  std::function<void(std::vector<ObjectRef>)> plot_;
  QDoubleSpinBox* altitude_ = nullptr;
  QDoubleSpinBox* magnitude_ = nullptr;
  QComboBox* type_ = nullptr;
  QComboBox* sort_ = nullptr;
  QCheckBox* span_ = nullptr;
  QTimeEdit* from_ = nullptr;
  QTimeEdit* to_ = nullptr;
  QTableWidget* table_ = nullptr;
  std::vector<TonightEntry> entries_;
};

}  // namespace kestrava
