#pragma once

#include <QWidget>
#include <functional>

#include "chart/chart_opening.h"
#include "observing/object_now.h"
#include "search/object_card.h"

class QFormLayout;
class QLabel;
class QPushButton;

namespace kestrava {

// What the card's buttons ask the other windows to do.
struct CardHooks {
  // The catalogue place, and the chart that frames the object.
  std::function<void(double raDeg, double decDeg, const ChartOpening& opening)> centreChart;
  std::function<void(double azimuthDeg)> turnView;               // from north
  std::function<void(double raDeg, double decDeg)> slewTo;       // catalogue place, J2000
  std::function<void()> showPasses;                              // a satellite's pass list
};

// An object's card in a small window of its own: its name and every line of
// CardRows, with buttons to open the chart centred on it and to turn the
// horizon view towards it.
class ObjectCardWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ObjectCardWindow(CardHooks hooks, QWidget* parent = nullptr);

  void ShowCard(const ObjectCard& card, const ObjectNow& now);

  QString Title() const;
  // The value shown on the line of a label ("Rise"), empty when there is none.
  QString Value(const QString& label) const;

 private:
  CardHooks hooks_;
  QLabel* title_ = nullptr;
  QWidget* rows_ = nullptr;
  QFormLayout* form_ = nullptr;
  QPushButton* chart_ = nullptr;
  QPushButton* turn_ = nullptr;
  QPushButton* slew_ = nullptr;
  QPushButton* passes_ = nullptr;  // shown on a satellite's card
  // Only objects of the catalogues have a J2000 place to slew a mount to.
  bool hasCataloguePlace_ = false;
  double centreRa_ = 0, centreDec_ = 0, azimuth_ = 0;
  ChartOpening framing_;
};

}  // namespace kestrava
