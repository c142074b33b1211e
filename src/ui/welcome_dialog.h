#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "catalog/observing_state.h"
#include "common/messages.h"
#include "places/place_finder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kestrava {

// The welcome of a first start: it names the place the sky is shown from
// (the city of the computer's zone), and lets the user keep it, search
// another city and pick it, or skip. A pick is the state's place at once,
// so the main window shows it; the answer itself is the caller's to keep.
// Its controls carry object names ("WelcomeText", "WelcomePlaceBox",
// "WelcomeMatches", "WelcomeKeep", "WelcomeSkip").
class WelcomeDialog : public QDialog {
  Q_OBJECT

 public:
  // `guess` is the place search's label of the city of the zone `zoneId`,
  // empty when the zone names none; `placeChanged` is told after a pick.
  WelcomeDialog(ObservingStore& store, MessageSink& messages, const std::string& guess,
                const std::string& zoneId, std::function<void()> placeChanged,
                QWidget* parent = nullptr);

 private:
  void Search();
  void Pick(int row);
  // The text naming the place, or asking for one.
  void ShowPlace(const std::string& label);

  ObservingStore& store_;
  MessageSink& messages_;
  std::string zoneId_;
  std::function<void()> placeChanged_;
  PlaceFinder finder_;
  QLabel* text_ = nullptr;
  QLineEdit* placeBox_ = nullptr;
  QListWidget* matches_ = nullptr;
  QPushButton* keep_ = nullptr;
};

}  // namespace kestrava
