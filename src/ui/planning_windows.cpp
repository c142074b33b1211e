/*
 * Opens and feeds the object card, the tonight window, the pass table and the altitude plot around
 * the main window. The search box and the tonight window call ShowCard, and a button on the card
 * leads on to ShowPasses. Each window is created at its first use as a child of the main window
 * and reused afterwards, with the moment and place taken from the observing state.
 */
#include "ui/planning_windows.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "horizon/main_view.h"
#include "observing/altitude_plot.h"
#include "observing/satellite_pass_table.h"
#include "ui/altitude_plot_window.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/object_card_window.h"
#include "ui/satellite_passes_window.h"
#include "ui/search_box.h"
#include "ui/tonight_window.h"

namespace kestrava {

namespace {

constexpr int kSearchWidth = 240;

}  // namespace

// Nothing is built here: main_ is set by Attach, which must come before any window is opened.
PlanningWindows::PlanningWindows(ObservingState& state, MessageSink& messages,
                                 std::filesystem::path workDir, EphemerisFile& ephemeris,
                                 std::function<void(DrawnPlace centre, const ChartOpening& opening)> openChart,
                                 std::function<void(double raDeg, double decDeg)> slewTo)
    : state_(state),
      finder_(std::move(workDir), ephemeris, messages),
      openChart_(std::move(openChart)),
      slewTo_(std::move(slewTo)) {}

ObjectCardWindow* PlanningWindows::Card() const {
  return card_.data();
}

TonightWindow* PlanningWindows::Tonight() const {
  return tonight_.data();
}

AltitudePlotWindow* PlanningWindows::PlotWindow() const {
  return plot_.data();
}

// Meant to run once: a second call would add the menu entries and their handlers again.
void PlanningWindows::Attach(MainWindow& main) {
  main_ = &main;
  const MainMenu& menu = main.Menu();
  // The search box at the right end of the menu bar, where the growing
  // window's layout leaves it alone.
  auto* corner = new QWidget(menu.bar);
  auto* row = new QHBoxLayout(corner);
  row->setContentsMargins(0, 1, 2, 1);
  search_ = new SearchBox(
      finder_, [this](const SkyCatalogue& sky, ObjectRef object) { ShowCard(sky, object); },
      corner);
  search_->setObjectName(QStringLiteral("SearchBox"));
  search_->setMinimumWidth(kSearchWidth);
  row->addWidget(search_);
  menu.bar->setCornerWidget(corner, Qt::TopRightCorner);
  QAction* find = menu.sky->addAction(QStringLiteral("&Find\u2026"));
  find->setShortcut(QKeySequence::Find);
  QObject::connect(find, &QAction::triggered, &main, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
  });
  QAction* tonight = menu.sky->addAction(QStringLiteral("&Tonight\u2026"));
  tonight->setObjectName(QStringLiteral("TonightAction"));
  QObject::connect(tonight, &QAction::triggered, &main, [this] { ShowTonight(); });
}

// Built anew on each call, so a window asking later gets the instant the state holds then.
LookMoment PlanningWindows::Moment() const {
  const Instant& at = state_.Instant.At;
  return {at.Mjd, at.ZoneOffsetDays};
}

Observer PlanningWindows::Place() const {
  return state_.Place;
}

void PlanningWindows::ShowCard(const SkyCatalogue& sky, ObjectRef object) {
  const LookMoment moment = Moment();
  // Without an ephemeris for the moment nothing opens, and a card already open keeps its object.
  const Ephemeris* ephemeris = finder_.TrueEphemeris(moment);
  if (ephemeris == nullptr) return;
  if (!card_) {
    // The chart is centred in the frame it draws, that of the main view's
    // sky: a catalogue place goes through its catalogue frame (to its place
    // of date under the true method).
    card_ = new ObjectCardWindow(
        CardHooks{[this](double ra, double dec, const ChartOpening& opening) {
                    openChart_(main_->View().Sky.Catalogue.Drawn(J2000Place{ra, dec}), opening);
                  },
                  [this](double azimuth) { main_->TurnTowards(azimuth); }, slewTo_,
                  [this] { ShowPasses(); }},
        main_);
    // ApplyStyle reaches only windows that exist, so a new one takes the stored style here.
    StyleWindow(card_, style_);
  }
  const ObjectCard card = MakeObjectCard(sky, object);
  // The Passes hook carries no arguments, so ShowPasses finds its satellite through these two
  // members, which must change together with the card.
  cardName_ = card.Name;
  cardImported_ = sky.Imported;
  card_->ShowCard(card, ComputeObjectNow(sky, object, moment, Place(), *ephemeris));
}

SatellitePassesWindow* PlanningWindows::Passes() const {
  return passes_;
}

void PlanningWindows::ShowPasses() {
  // Tested before the window is made, since the pass search below dereferences it.
  if (!cardImported_) return;
  if (!passes_) {
    passes_ = new SatellitePassesWindow(main_);
    StyleWindow(passes_, style_);
  }
  // One moment serves both calls, so the search span, from this instant to kPassListDays later,
  // and the table rows rest on the same time.
  const LookMoment moment = Moment();
  passes_->ShowPasses(cardName_,
                      PassTableRows(PassesOfSatellite(*cardImported_, cardName_, moment.MjdUt,
                                                      moment.MjdUt + kPassListDays, Place()),
                                    moment));
}

void PlanningWindows::ShowTonight() {
  if (!tonight_) {
    // The window gets functions, not values, for the moment and place, so it can ask again after
    // the state has changed.
    tonight_ = new TonightWindow(
        finder_, PlanningWhere{[this] { return Moment(); }, [this] { return Place(); }},
        [this](const SkyCatalogue& sky, ObjectRef object) { ShowCard(sky, object); },
        [this](const SkyCatalogue& sky, const std::vector<ObjectRef>& objects) {
          Plot(sky, objects);
        },
        main_);
    StyleWindow(tonight_, style_);
  }
  tonight_->show();
  tonight_->raise();
  // Runs on every opening, so a reused window is not left with the list of an earlier moment.
  tonight_->List();
}

void PlanningWindows::Plot(const SkyCatalogue& sky, const std::vector<ObjectRef>& objects) {
  const LookMoment moment = Moment();
  const Ephemeris* ephemeris = finder_.TrueEphemeris(moment);
  // The test comes before the window is made, so a failed lookup never brings up an empty plot.
  if (ephemeris == nullptr) return;
  if (!plot_) {
    plot_ = new AltitudePlotWindow(main_);
    plot_->ApplyStyle(style_);
  }
  plot_->ShowPlot(MakeAltitudePlot(sky, objects, moment, Place(), *ephemeris));
}

void PlanningWindows::ApplyStyle(const DisplayStyle& style) {
  // Stored first, for windows opened later; those that already exist are restyled at once.
  style_ = style;
  if (card_) StyleWindow(card_, style_);
  if (tonight_) StyleWindow(tonight_, style_);
  if (passes_) StyleWindow(passes_, style_);
  if (plot_) plot_->ApplyStyle(style_);
}

}  // namespace kestrava
