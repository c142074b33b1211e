#include "ui/planning_windows.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "horizon/main_view.h"
#include "observing/altitude_plot.h"
#include "ui/altitude_plot_window.h"
#include "ui/main_window.h"
#include "ui/object_card_window.h"
#include "ui/search_box.h"
#include "ui/tonight_window.h"

namespace kestrava {

namespace {

constexpr int kBarHeight = 30;
constexpr int kTonightWidth = 90;

}  // namespace

PlanningWindows::PlanningWindows(SharedValues& shared, MessageSink& messages,
                                 std::filesystem::path workDir, std::function<void()> openChart)
    : shared_(shared), finder_(std::move(workDir), messages), openChart_(std::move(openChart)) {}

ObjectCardWindow* PlanningWindows::Card() const {
  return card_.data();
}

TonightWindow* PlanningWindows::Tonight() const {
  return tonight_.data();
}

AltitudePlotWindow* PlanningWindows::PlotWindow() const {
  return plot_.data();
}

void PlanningWindows::Attach(MainWindow& main) {
  main_ = &main;
  const int top = main.height();
  main.setFixedSize(main.width(), top + kBarHeight);
  search_ = new SearchBox(
      finder_, [this](ObjectRef object) { ShowCard(object); }, &main);
  search_->setObjectName(QStringLiteral("SearchBox"));
  search_->setGeometry(4, top + 3, main.width() - kTonightWidth - 12, kBarHeight - 6);
  auto* tonight = new QPushButton(QStringLiteral("Tonight…"), &main);
  tonight->setObjectName(QStringLiteral("TonightButton"));
  tonight->setGeometry(main.width() - kTonightWidth - 4, top + 2, kTonightWidth, kBarHeight - 4);
  QObject::connect(tonight, &QPushButton::clicked, &main, [this] { ShowTonight(); });
  auto* find = new QShortcut(QKeySequence::Find, &main);
  QObject::connect(find, &QShortcut::activated, &main, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
  });
}

LookMoment PlanningWindows::Moment() const {
  const Instant& at = main_->View().Sky.At;
  return {at.Mjd, at.ZoneOffsetDays};
}

ObserverPlace PlanningWindows::Place() const {
  return {shared_.Settings.Longitude, shared_.Settings.Latitude, 0};
}

void PlanningWindows::ShowCard(ObjectRef object) {
  if (!finder_.Ready()) return;
  if (!card_) {
    card_ = new ObjectCardWindow(CardHooks{[this](double ra, double dec) {
                                             shared_.HandOver.CentreRa = ra;
                                             shared_.HandOver.CentreDec = dec;
                                             openChart_();
                                           },
                                           [this](double azimuth) { main_->TurnTowards(azimuth); }},
                                 main_);
  }
  const LookMoment moment = Moment();
  card_->ShowCard(MakeObjectCard(finder_.Sky(), object),
                  ComputeObjectNow(finder_.Sky(), object, moment, Place(), finder_.TrueEphemeris()),
                  moment.ZoneOffsetDays);
}

void PlanningWindows::ShowTonight() {
  if (!tonight_) {
    tonight_ = new TonightWindow(
        finder_, PlanningWhere{[this] { return Moment(); }, [this] { return Place(); }},
        [this](ObjectRef object) { ShowCard(object); },
        [this](const std::vector<ObjectRef>& objects) { Plot(objects); }, main_);
  }
  tonight_->show();
  tonight_->raise();
  tonight_->List();
}

void PlanningWindows::Plot(const std::vector<ObjectRef>& objects) {
  if (!finder_.Ready()) return;
  if (!plot_) plot_ = new AltitudePlotWindow(main_);
  plot_->ShowPlot(
      MakeAltitudePlot(finder_.Sky(), objects, Moment(), Place(), finder_.TrueEphemeris()));
}

}  // namespace kestrava
