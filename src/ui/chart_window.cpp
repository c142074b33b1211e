/*
 * Binds a column of fixed-place controls to the chart's logic, whose record lives in view_. An
 * event normally goes through Run, which copies the controls into the record, makes the sky for
 * the state's instant, calls one handler of the view, then writes the record back to the controls
 * and asks for a repaint. A resize skips this round and draws from what the view already holds.
 * The controls must exist before the layout, the tab order and the connections are set up, as
 * these use their pointers.
 */
#include "ui/chart_window.h"

#include <QCheckBox>
#include <QFont>
#include <QRadioButton>
#include <QScreen>
#include <array>
#include <cmath>
#include <utility>

#include "chart/chart_sky.h"
#include "chart/field_motion.h"
#include "common/press_codes.h"
#include "ui/placed_controls.h"
#include "ui/program_icon.h"
#include "ui/surface_widget.h"
#include "ui/twips.h"

namespace kestrava {

namespace {

// The code of the Enter key that the chart's boxes react to.

QString ToQt(const std::string& text) {
  // Qt converts through UTF-8 here and in FromQt, so text outside ASCII survives the trip from the
  // record to a box and back.
  return QString::fromStdString(text);
}
std::string FromQt(const QString& text) {
  return text.toStdString();
}

}  // namespace

// The members are set in the order the class declares them: view_ receives workDir before workDir_
// moves it away. Declaring workDir_ above view_ would hand the view an emptied path.
ChartWindow::ChartWindow(ObservingState& state, MessageSink& messages, BusyPointer& busy,
                         std::filesystem::path workDir, EphemerisFile* ephemeris, QWidget* parent)
    : QWidget(parent, Qt::Window),
      view_(state, messages, busy, workDir),
      state_(state),
      messages_(messages),
      workDir_(std::move(workDir)),
      ephemeris_(ephemeris) {
  // Qt deletes the window on closing, so it must be created with new and not be used after it has
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Kestrava \u2013 Chart"));
  setWindowIcon(ProgramIcon());
  // Kept as a member because ApplyStyle needs this grey palette again when night mode is switched
  // off.
  dayPalette_ = palette();
  dayPalette_.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(dayPalette_);
  setAutoFillBackground(true);
  // Creates picture1_ and the other controls, so it comes before the layout, which is given the
  // picture, and before the tab order and connections.
  BuildControls();
  layout_ = new EdgeLayout(this, picture1_, TwipSize(9285, 5505));
  SetTabOrder();
  Connect();
  AddPictureActions();
}

void ChartWindow::BuildControls() {
  picture1_ = new SurfaceWidget(kChartSurfaceSize, TwipSize(7000, 5500), this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->move(0, 0);
  label3_ = PlaceLabel(this, "Label3", "Label3", TwipRect(7200, 120, 1935, 375));
  PlaceLabel(this, "Label1", "RA =", TwipRect(7200, 600, 1095, 255));
  text1_ = PlaceBox(this, "Text1", "Text1", TwipRect(7920, 480, 1215, 405));
  PlaceLabel(this, "Label2", "RD =", TwipRect(7200, 1080, 1335, 255));
  text2_ = PlaceBox(this, "Text2", "Text2", TwipRect(7920, 960, 1215, 405));
  command2_ = PlaceButton(this, "Command2", "Display", TwipRect(8160, 1440, 975, 375));
  option1_ = PlaceSwitch<QRadioButton>(this, "Option1", "Color", TwipRect(7680, 1920, 855, 270));
  option2_ = PlaceSwitch<QRadioButton>(this, "Option2", "B/W", TwipRect(7680, 2280, 855, 270));
  // Run reads the colour choice from the buttons, so the first handler to run finds black and
  // white chosen.
  option2_->setChecked(true);
  check5_ = PlaceSwitch<QCheckBox>(this, "Check5", "true", TwipRect(8535, 2100, 735, 270));
  // Taken from the record, since the first Run copies this box over view_.Projection and would
  // otherwise replace the view's own starting value.
  check5_->setChecked(view_.Projection == ChartProjection::True);
  check5_->setToolTip(QStringLiteral("The sky as a camera records it; off: the classic grid"));
  check6_ = PlaceSwitch<QCheckBox>(this, "Check6", "of date", TwipRect(7200, 1470, 960, 270));
  check6_->setToolTip(
      QStringLiteral("The boxes give the apparent place of date; off: J2000, as catalogues do"));
  check1_ = PlaceSwitch<QCheckBox>(this, "Check1", "Planet", TwipRect(7560, 2640, 1335, 270));
  check2_ = PlaceSwitch<QCheckBox>(this, "Check2", "Nebula", TwipRect(7560, 3000, 1335, 270));
  check3_ = PlaceSwitch<QCheckBox>(this, "Check3", "Mark file", TwipRect(7560, 3360, 1335, 270));
  check4_ = PlaceSwitch<QCheckBox>(this, "Check4", "ccd frame", TwipRect(7560, 3720, 1335, 270));
  command4_ = PlaceButton(this, "Command4", "+", TwipRect(7560, 4200, 495, 270));
  command3_ = PlaceButton(this, "Command3", "-", TwipRect(8280, 4200, 495, 270));
  // The readout: the star's place, its place of date under the true sky, its
  // magnitude and class.
  label4_ = PlaceLabel(this, "Label4", "", TwipRect(7200, 4740, 2085, 255));
  label6_ = PlaceLabel(this, "Label6", "", TwipRect(7200, 4995, 2085, 255));
  label5_ = PlaceLabel(this, "Label5", "", TwipRect(7200, 5250, 2085, 255));
  // A little smaller, so that the longest place, "18h38m -38d48' of date",
  // fits the column.
  QFont placeFont = label4_->font();
  placeFont.setPointSizeF(placeFont.pointSizeF() * 0.9);
  label4_->setFont(placeFont);
  label6_->setFont(placeFont);
}

void ChartWindow::SetTabOrder() {
  QWidget* const order[] = {picture1_, text1_,   text2_,   check6_, command2_, check1_,   check2_,
                            check3_,   option1_, option2_, check5_, command3_, command4_, check4_};
  // Each call links one neighbouring pair, so the loop starts at the second control; a control
  // added to the window must be put in the array to have a set place in the chain.
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The buttons and boxes are connected by clicked and returnPressed, which setChecked and setText
// do not emit. ShowRecord can therefore write to the controls at the end of Run without starting
// another Run; toggled or textChanged would call back into it.
void ChartWindow::Connect() {
  const auto enter = [this] {
    Run([](ChartView& view, const SkySnapshot& sky, Surface& surface) {
      view.BoxKeyPress(kEnterKey, sky, surface);
    });
  };
  connect(text1_, &QLineEdit::returnPressed, this, enter);
  connect(text2_, &QLineEdit::returnPressed, this, enter);
  // Display and the zoom handlers take the sky and the surface themselves, so their member
  // pointers fit Handler directly.
  connect(command2_, &QPushButton::clicked, this, [this] { Run(&ChartView::Display); });
  connect(command4_, &QPushButton::clicked, this, [this] { Run(&ChartView::ZoomIn); });
  connect(command3_, &QPushButton::clicked, this, [this] { Run(&ChartView::ZoomOut); });
  // Adapts handlers without arguments to Run. They get no surface to paint on, but the controls
  // are still copied in before them and the record shown after them.
  const auto noRedraw = [this](void (ChartView::*handler)()) {
    return [this, handler] {
      Run([handler](ChartView& view, const SkySnapshot&, Surface&) { (view.*handler)(); });
    };
  };
  connect(check1_, &QCheckBox::clicked, this, noRedraw(&ChartView::ClickPlanet));
  connect(check2_, &QCheckBox::clicked, this, noRedraw(&ChartView::ClickNebula));
  connect(check3_, &QCheckBox::clicked, this, noRedraw(&ChartView::ClickMarkFile));
  connect(option1_, &QRadioButton::clicked, this, noRedraw(&ChartView::ClickColour));
  connect(option2_, &QRadioButton::clicked, this, noRedraw(&ChartView::ClickBlackAndWhite));
  // Needs no handler of its own: Run has already copied the box into view_.Projection by the time
  // Display is called.
  connect(check5_, &QCheckBox::clicked, this, [this] { Run(&ChartView::Display); });
  connect(check6_, &QCheckBox::clicked, this, [this] { Run(&ChartView::ClickOfDate); });
  // A grown window draws the same chart again at its new size.
  connect(picture1_, &SurfaceWidget::Resized, this, [this] {
    // While the window is hidden, Open does the drawing. Later resizes call Draw directly, so text
    // half typed into the boxes is not taken over and no new sky is made.
    if (!isVisible()) return;
    view_.Draw(picture1_->Surface());
    picture1_->update();
  });
  connect(picture1_, &SurfaceWidget::Pressed, this,
          [this](int button, int modifiers, double x, double y) {
            Run([=](ChartView& view, const SkySnapshot& sky, Surface& surface) {
              view.Press(button, modifiers, x, y, sky, surface);
            });
          });
}

// The chart is drawn before the window is shown, so it does not appear empty first. Run copies the
// controls in before view.Open is called, so whatever that sets replaces the boxes' starting text
// and is then shown in them.
void ChartWindow::Open(DrawnPlace centre, const QRect& place, const ChartOpening& opening) {
  if (place.isEmpty()) {
    move(screen()->geometry().center() - rect().center());
  } else {
    // A remembered size below the present minimum is raised to it, width and height separately.
    resize(place.size().expandedTo(minimumSize()));
    move(place.topLeft());
  }
  Run([centre, opening](ChartView& view, const SkySnapshot& sky, Surface& surface) {
    view.Open(centre, sky, surface, opening);
  });
  show();
  activateWindow();
  picture1_->setFocus();
}

void ChartWindow::MountMoved(bool follow) {
  Run([follow](ChartView& view, const SkySnapshot& sky, Surface& surface) {
    view.MountMoved(follow, sky, surface);
  });
}

void ChartWindow::FollowInstant() {
  // The dates are in days: a difference of 0.001 is 86.4 seconds. It is measured from the sky the
  // view holds, not from the previous tick, so short steps add up until they reach a pixel. The
  // absolute value lets a clock set backwards count too.
  const double secondsMoved = std::fabs(state_.Instant.At.Mjd - view_.Sky.At.Mjd) * 86400;
  if (secondsMoved < SecondsPerPixelOfMotion(view_.FieldHeight, picture1_->height())) return;
  Run([](ChartView& view, const SkySnapshot& sky, Surface& surface) {
    view.RedrawChart(sky, surface);
  });
}

// The order matters: the handler must see what the user typed and ticked, and the record is shown
// after it because the handler may change any of those values.
void ChartWindow::Run(const Handler& handler) {
  CopyControlsIn();
  // The true sky needs both the method and an ephemeris. Without either, null is passed for the
  // ephemeris and for the imported objects, and neither is asked for.
  const bool wantTrue = state_.Method == SkyMethod::True && ephemeris_ != nullptr;
  const SkySnapshot sky =
      ChartSkyOf(state_, wantTrue ? ephemeris_->At(workDir_, state_.Instant.At, messages_) : nullptr,
                 wantTrue ? imported_.In(workDir_, messages_) : nullptr, kept_);
  handler(view_, sky, picture1_->Surface());
  ShowRecord();
  ShowTitle();
  picture1_->update();
}

// Pairs each widget with a pointer to a member of ChartView, so that one table serves copying in
// and showing. The labels are used in one direction, from the record to the window.
struct ChartWindow::Fields {
  std::array<std::pair<QLineEdit*, std::string ChartView::*>, 2> Boxes;
  std::array<std::pair<QLabel*, std::string ChartView::*>, 4> Labels;
  std::array<std::pair<QCheckBox*, bool ChartView::*>, 4> Switches;
};

// The order and number of entries must match the arrays in Fields. A missing entry would still
// compile, leaving a null widget pointer that the loops in CopyControlsIn and ShowRecord would
// follow.
ChartWindow::Fields ChartWindow::FieldsOfControls() {
  return {{{{text1_, &ChartView::CentreRaBox}, {text2_, &ChartView::CentreDecBox}}},
          {{{label3_, &ChartView::FieldSizeLabel},
            {label4_, &ChartView::StarPositionLabel},
            {label6_, &ChartView::StarOfDateLabel},
            {label5_, &ChartView::StarMagnitudeLabel}}},
          {{{check1_, &ChartView::ShowPlanets},
            {check2_, &ChartView::ShowNebulae},
            {check3_, &ChartView::ShowMarks},
            {check4_, &ChartView::ShowCameraFrame}}}};
}

void ChartWindow::CopyControlsIn() {
  const Fields fields = FieldsOfControls();
  for (const auto& [box, text] : fields.Boxes) view_.*text = FromQt(box->text());
  for (const auto& [check, on] : fields.Switches) view_.*on = check->isChecked();
  // Colour, projection and the frame of the centre are copied by hand here and in ShowRecord; a
  // change to one method needs its counterpart in the other.
  view_.Colour = option1_->isChecked();
  view_.Projection = check5_->isChecked() ? ChartProjection::True : ChartProjection::Classic;
  view_.CentreOfDate = check6_->isChecked();
}

void ChartWindow::ShowRecord() {
  const Fields fields = FieldsOfControls();
  for (const auto& [box, text] : fields.Boxes) box->setText(ToQt(view_.*text));
  for (const auto& [label, text] : fields.Labels) label->setText(ToQt(view_.*text));
  for (const auto& [check, on] : fields.Switches) check->setChecked(view_.*on);
  (view_.Colour ? option1_ : option2_)->setChecked(true);
  check5_->setChecked(view_.Projection == ChartProjection::True);
  check6_->setChecked(view_.CentreOfDate);
}

void ChartWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // A box around the options, switches and zoom buttons, open at the top
  // where "of date" and "Display" stand.
  PaintLines(*this,
             {TwipLine(7200, 1800, 7200, 4680), TwipLine(7200, 4680, 9120, 4680),
              TwipLine(9120, 4680, 9120, 1680)},
             layout_->Shift());
}

}  // namespace kestrava
