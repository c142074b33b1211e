/*
 * Lays out the window's controls and keeps them in step with the MainView record behind them. A
 * button press or a new minute goes through Run, which copies the controls into the record, calls
 * one handler on it, writes the record back and repaints the picture. Start must come before the
 * first Run, since it fills the record and shows it in the controls. Resizing draws straight from
 * the record and leaves the controls alone. The timer that Start sets going feeds FollowClock,
 * which draws when the view says the clock has moved on.
 */
#include "ui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <cmath>
#include <utility>

#include "horizon/main_view.h"
#include "horizon/view_press.h"
#include "render/qt_clock_zone.h"
#include "ui/placed_controls.h"
#include "ui/program_icon.h"
#include "ui/surface_widget.h"
#include "ui/twips.h"

namespace kestrava {
namespace {

const QColor kFormBackground(224, 224, 224);
// Under the buttons: the zone, the place, then "Now" beside whether time runs.
constexpr int kClockStripHeight = 1080;
// The running clock asks the computer's clock this often; a tick that finds
// the same minute costs a comparison.
constexpr int kClockTickMs = 1000;

// The five lines boxing the check boxes; the "Display" button stands in the
// gap of the top edge like a group title.
const std::initializer_list<QLine> kGroupLines = {
    TwipLine(6960, 1680, 6960, 4080), TwipLine(9240, 1680, 9240, 4080),
    TwipLine(6960, 4080, 9240, 4080), TwipLine(6960, 1680, 7440, 1680),
    TwipLine(8760, 1680, 9240, 1680),
};

std::string TextOf(const QLineEdit* box) {
  return box->text().toStdString();
}

// Equal text is left alone, because setText moves the cursor to the end and drops the selection
// and the undo history even when the text is the same.
void ShowText(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box->text() != shown) box->setText(shown);
}

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// The hooks parameter is moved from here, so the body must read hooks_ instead. The order of the
// calls matters: the layout takes picture1_ and menu_.bar, and the tab order and the connections
// take the controls, so these must exist first.
MainWindow::MainWindow(ObservingStore& store, MessageSink& messages, BusyPointer& busy,
                       MainWindowHooks hooks, EphemerisFile* ephemeris, QWidget* parent)
    : QWidget(parent),
      view_(std::make_unique<MainView>(store, messages, busy, ephemeris)),
      messages_(messages),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kestrava"));
  setWindowIcon(ProgramIcon());
  // Kept apart from the widget's current palette, as ApplyStyle hands it to StyleWindow at each
  // change of style.
  dayPalette_ = palette();
  dayPalette_.setColor(QPalette::Window, kFormBackground);
  setPalette(dayPalette_);
  setAutoFillBackground(true);
  view_->OnOpenChart = hooks_.openChart;
  view_->OnVariousSetting = hooks_.openSettings;
  view_->MakeZone = MakeClockZone;
  // Start, FollowClock and RunClock call the clock without testing it, and an empty std::function
  // would throw.
  if (!hooks_.clock) hooks_.clock = std::chrono::system_clock::now;
  menu_ = BuildMainMenu(this);
  pressFirst_ = hooks_.pressFirst;
  BuildControls();
  // Under the buttons a strip holds the zone and the place.
  layout_ = new EdgeLayout(this, picture1_, TwipSize(9435, 5610 + kClockStripHeight), menu_.bar);
  SetTabOrder();
  Connect();
  ConnectMenu();
  picture1_->setFocus();
}

// Defined here, where MainView is complete: the header only declares it, and unique_ptr needs the
// whole type to delete it.
MainWindow::~MainWindow() = default;

// Positions are in twips, with the picture at the left edge and the column of controls from 6960
// on. What the boxes and switches hold here lasts until Start shows the record in them.
void MainWindow::BuildControls() {
  picture1_ = new SurfaceWidget(kSkySurfaceSize, TwipSize(6855, 5535), this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->move(0, 0);
  PlaceLabel(this, "Label1", "date", TwipRect(6960, 240, 495, 255));
  text1_ = PlaceBox(this, "Text1", "Text1", TwipRect(7680, 120, 1575, 405));
  PlaceLabel(this, "Label2", "time", TwipRect(6960, 720, 495, 255));
  text2_ = PlaceBox(this, "Text2", "Text2", TwipRect(7680, 600, 1575, 405));
  option1_ = PlaceSwitch<QRadioButton>(this, "Option1", "Color", TwipRect(7200, 1080, 855, 270));
  option2_ = PlaceSwitch<QRadioButton>(this, "Option2", "B/W", TwipRect(8400, 1080, 735, 270));
  option1_->setChecked(true);
  command1_ = PlaceButton(this, "Command1", "Display", TwipRect(7440, 1440, 1335, 375));
  // Outside a dialog a push button answers the space bar but not Enter; eventFilter adds that.
  command1_->installEventFilter(this);
  check1_ = PlaceSwitch<QCheckBox>(this, "Check1", "      Star", TwipRect(7200, 1920, 1815, 270));
  // Only the Star box has colours of its own: dark grey on white.
  QPalette starColours = check1_->palette();
  starColours.setColor(check1_->backgroundRole(), QColor(255, 255, 255));
  starColours.setColor(QPalette::WindowText, QColor(64, 64, 64));
  check1_->setPalette(starColours);
  check1_->setAutoFillBackground(true);
  check5_ = PlaceSwitch<QCheckBox>(this, "Check5", "     Planet", TwipRect(7200, 2280, 1815, 270));
  check2_ = PlaceSwitch<QCheckBox>(this, "Check2", "    Nebula", TwipRect(7200, 2640, 1815, 270));
  check3_ =
      PlaceSwitch<QCheckBox>(this, "Check3", " Constellation", TwipRect(7200, 3000, 1815, 270));
  check6_ =
      PlaceSwitch<QCheckBox>(this, "Check6", "Azimuth $ High ", TwipRect(7200, 3360, 1815, 270));
  check4_ = PlaceSwitch<QCheckBox>(this, "Check4", "   Mark file", TwipRect(7200, 3720, 1815, 270));
  command4_ = PlaceButton(this, "Command4", "Various setting", TwipRect(7080, 4200, 2055, 375));
  text3_ = PlaceBox(this, "Text3", kSampleMarkFileName, TwipRect(6960, 4680, 2295, 405));
  command2_ = PlaceButton(this, "Command2", "+30 min", TwipRect(6960, 5160, 1095, 375));
  command3_ = PlaceButton(this, "Command3", "-30 min", TwipRect(8160, 5160, 1095, 375));
  zoneLabel_ = PlaceLabel(this, "ZoneName", "", TwipRect(6960, 5600, 2295, 270));
  zoneLabel_->setAlignment(Qt::AlignCenter);
  placeLabel_ = PlaceLabel(this, "PlaceName", "", TwipRect(6960, 5880, 2295, 270));
  placeLabel_->setAlignment(Qt::AlignCenter);
  now_ = PlaceButton(this, "Now", "Now", TwipRect(6960, 6240, 1095, 375));
  now_->setToolTip(QStringLiteral("Show the sky of now and follow the clock (Ctrl+T)"));
  clockLabel_ = PlaceLabel(this, "ClockState", "", TwipRect(8160, 6300, 1095, 270));
  clockLabel_->setAlignment(Qt::AlignCenter);
  // Set up but not started: Start does that once the view has started up, so that no tick reaches
  // it earlier.
  clockTimer_ = new QTimer(this);
  clockTimer_->setObjectName(QStringLiteral("RunningClock"));
  clockTimer_->setInterval(kClockTickMs);
}

void MainWindow::SetTabOrder() {
  // The keyboard order of the layout table; the labels take no focus.
  QWidget* const order[] = {picture1_, text1_,   text2_,   command1_, command2_, command3_,
                            now_,      text3_,   check1_,  check2_,   check3_,   check4_,
                            command4_, option1_, option2_, check5_,   check6_};
  // Each call links two neighbours, so the loop begins at 1: first picture1_ to text1_, then
  // text1_ to text2_, and 16 calls for the 17 controls.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The switches use clicked, which setChecked does not emit, so ShowRecord can set them without
// starting their handlers again. check1_, check3_ and check6_ have no handler of their own: their
// state is picked up by CopyControlsIn at the next Run, for instance on "Display".
void MainWindow::Connect() {
  connect(command1_, &QPushButton::clicked, this, &MainWindow::Display);
  connect(text1_, &QLineEdit::returnPressed, this, &MainWindow::Display);
  connect(text2_, &QLineEdit::returnPressed, this, &MainWindow::Display);
  // Typing a time stops the clock at once, so that its next minute does not
  // overwrite what is being typed.
  for (QLineEdit* box : {text1_, text2_}) {
    // textEdited comes from typing and not from setText, so the running clock can write its own
    // time into the boxes without stopping itself.
    connect(box, &QLineEdit::textEdited, this, [this] {
      view_->StopClock();
      ShowClockState();
    });
  }
  connect(now_, &QPushButton::clicked, this, &MainWindow::RunClock);
  connect(clockTimer_, &QTimer::timeout, this, &MainWindow::FollowClock);
  connect(command2_, &QPushButton::clicked, this, [this] {
    Run([](MainView& view, Surface& sky) {
      view.StepForward();
      view.RedrawSky(sky);
    });
  });
  connect(command3_, &QPushButton::clicked, this, [this] {
    Run([](MainView& view, Surface& sky) {
      view.StepBack();
      view.RedrawSky(sky);
    });
  });
  // A grown window draws the same sky again at its new size.
  connect(picture1_, &SurfaceWidget::Resized, this, [this] {
    // Not through Run, so a half-typed date is neither read nor overwritten while the window
    // changes size.
    view_->DrawSky(picture1_->Surface());
    picture1_->update();
  });
  connect(picture1_, &SurfaceWidget::Pressed, this,
          [this](int button, int modifiers, double x, double y) {
            // A press taken by the hook never reaches the view, and the controls are not copied in
            // for it.
            if (pressFirst_ && pressFirst_(button, modifiers, x, y)) return;
            Run([=](MainView& view, Surface& sky) { view.Press(button, modifiers, x, y, sky); });
          });
  connect(command4_, &QPushButton::clicked, this,
          [this] { Run([](MainView& view, Surface&) { view.VariousSetting(); }); });
  connect(check2_, &QCheckBox::clicked, this,
          [this] { Run([](MainView& view, Surface&) { view.ClickNebula(); }); });
  connect(check4_, &QCheckBox::clicked, this,
          [this] { Run([](MainView& view, Surface&) { view.ClickMarkFile(); }); });
  connect(check5_, &QCheckBox::clicked, this,
          [this] { Run([](MainView& view, Surface&) { view.ClickPlanet(); }); });
  connect(option1_, &QRadioButton::clicked, this,
          [this] { Run([](MainView& view, Surface&) { view.ClickColour(); }); });
  connect(option2_, &QRadioButton::clicked, this,
          [this] { Run([](MainView& view, Surface&) { view.ClickBlackAndWhite(); }); });
}

// A failed start-up returns before the timer runs. ShowRecord must come before any Run, which
// would otherwise copy the controls' first contents over the record that StartUp has filled.
bool MainWindow::Start() {
  CentreOnScreen();
  if (!view_->StartUp(hooks_.clock(), picture1_->Surface())) return false;
  ShowRecord();
  picture1_->update();
  clockTimer_->start();
  return true;
}

// The clock is read once, so the instant that is tested is also the one drawn, even if the minute
// changes in between. ClockMoved follows Run, so its receivers find the record already moved on.
void MainWindow::FollowClock() {
  const std::chrono::system_clock::time_point now = hooks_.clock();
  if (!view_->ClockMovedOn(now)) return;
  Run([now](MainView& view, Surface& sky) { view.FollowClock(now, sky); });
  emit ClockMoved();
}

// Unlike FollowClock it does not ask whether the minute has changed: it draws and emits ClockMoved
// each time.
void MainWindow::RunClock() {
  Run([now = hooks_.clock()](MainView& view, Surface& sky) { view.RunClock(now, sky); });
  emit ClockMoved();
}

void MainWindow::Display() {
  Run([](MainView& view, Surface& sky) { view.RedrawSky(sky); });
}

// The order is the rule here. With "+30 min", the date and time as typed go into the record first,
// StepForward then works on them, and ShowRecord puts the result back into the boxes. A handler
// that throws skips the last two steps, so the controls keep what they showed.
void MainWindow::Run(const std::function<void(MainView&, Surface&)>& handler) {
  CopyControlsIn();
  handler(*view_, picture1_->Surface());
  ShowRecord();
  picture1_->update();
}

// Pairs a control with a pointer to its member in MainView. CopyControlsIn and ShowRecord walk the
// same table in opposite directions, so a control added to it is both read and written; the array
// sizes must grow with it.
struct MainWindow::Fields {
  std::array<std::pair<QLineEdit*, std::string MainView::*>, 3> Boxes;
  std::array<std::pair<QCheckBox*, bool MainView::*>, 6> Switches;
};

MainWindow::Fields MainWindow::FieldsOfControls() const {
  return {{{{text1_, &MainView::DateBox},
            {text2_, &MainView::TimeBox},
            {text3_, &MainView::MarkFileBox}}},
          {{{check1_, &MainView::ShowStars},
            {check2_, &MainView::ShowNebulae},
            {check3_, &MainView::ShowConstellations},
            {check4_, &MainView::ShowMarks},
            {check5_, &MainView::ShowPlanets},
            {check6_, &MainView::ShowGrid}}}};
}

// The options are not in the table because two buttons share one field: Colour is true for
// option1_, and false means option2_.
void MainWindow::CopyControlsIn() {
  MainView& view = *view_;
  const Fields fields = FieldsOfControls();
  for (const auto& [box, text] : fields.Boxes) view.*text = TextOf(box);
  for (const auto& [check, on] : fields.Switches) view.*on = check->isChecked();
  view.Colour = option1_->isChecked();
}

// The reverse of CopyControlsIn, with the zone, the place and the clock's state added, which are
// shown but never read back.
void MainWindow::ShowRecord() {
  const MainView& view = *view_;
  const Fields fields = FieldsOfControls();
  for (const auto& [box, text] : fields.Boxes) ShowText(box, view.*text);
  for (const auto& [check, on] : fields.Switches) check->setChecked(view.*on);
  // Choosing one option clears the other.
  (view.Colour ? option1_ : option2_)->setChecked(true);
  zoneLabel_->setText(QString::fromStdString(view.ZoneText));
  placeLabel_->setText(QString::fromStdString(view.PlaceText));
  ShowClockState();
}

// Apart from ShowRecord so that the handler for typing can update this label without rewriting the
// box being typed in.
void MainWindow::ShowClockState() {
  clockLabel_->setText(view_->ClockRuns() ? QStringLiteral("time runs")
                                          : QStringLiteral("time stands"));
}

// The screen's own corner is added because it need not be at 0,0. On a screen 1920 wide at 0, a
// window 700 wide goes to (1920 - 700) / 2 = 610. Without a screen the window stays where it is.
void MainWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

// The view is turned inside the handler, after the controls are copied in and before the drawing
// that needs it.
void MainWindow::TurnTowards(double azimuthDeg) {
  Run([azimuthDeg](MainView& view, Surface& sky) {
    FaceAzimuth(view.View, azimuthDeg);
    view.RedrawSky(sky);
  });
}

// Only the box changes here; the record takes the path at the next Run.
void MainWindow::SetMarkFileBox(const std::string& path) {
  ShowText(text3_, path);
}

// The zone is taken before the redraw, and Run then shows the new date, time, zone and place
// texts.
void MainWindow::PlaceChanged() {
  Run([](MainView& view, Surface& sky) {
    view.TakeZoneOfSettings();
    view.RedrawSky(sky);
  });
}

// The lines are no widgets, so no layout places them; they are painted with the layout's Shift
// instead.
void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  PaintLines(*this, kGroupLines, layout_->Shift());
}

// A close that was refused leaves the window open, so Closed is emitted only for an accepted one.
void MainWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

// Returning true ends the key press here, so the button does not see it as well; other events go
// on as usual.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == command1_ && event->type() == QEvent::KeyPress &&
      IsEnter(static_cast<QKeyEvent*>(event))) {
    Display();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kestrava
