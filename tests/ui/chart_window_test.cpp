/*
 * Drives a chart window as a user would, with clicks, presses and keys sent to controls found by
 * name, and checks the labels, boxes, shared state and drawn picture that result. The fixture
 * gives each test its own copy of the data files and its own observing state, so a test may change
 * either before it calls Open. Whether something redrew is judged by comparing copies of the
 * picture taken before and after. The expected texts and positions are written out in full, so a
 * change of layout or format has to be made here too.
 */
#include "ui/chart_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "ui/form_controls.h"
#include "ui/qt_messages.h"
#include "ui/surface_widget.h"

namespace kestrava {
namespace {

// Holds everything a chart window is built on: state, message sink, busy pointer and data folder.
// They are members so that they outlive the windows, which TearDown deletes first.
class ChartWindowTest : public ::testing::Test {
 protected:
  // The files are copied rather than used in place because one test removes a star file.
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    for (const char* name : {"STAR2.BIN", "STAR3.BIN", "NEBULA.MRK", "markfile.mrk"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(KESTRAVA_DATA_DIR "/") + name, work_.filePath(name)))
          << name;
    }
    messages_.SetQuiet(true);
    // The main window's start-up switches.
    state_.Display.ShowPlanets = 1;
    // One zoom in takes the 40 degree field to 28, which the zoom test relies on.
    state_.Display.ZoomDownFactor = 0.7;
    state_.Optics.FrameWidthDeg = 0.7;
    state_.Optics.FrameHeightDeg = 0.5f;
    state_.Display.MarkFileName = "markfile.mrk";
  }
  // A window that a test has already deleted leaves its pointer null, and deleting null does
  // nothing.
  void TearDown() override {
    delete window_.data();
    delete second_.data();
  }

  // The pointer does not own the window: a test that opens several in turn must delete each one
  // first, or the earlier one is lost to TearDown.
  ChartWindow& Open() {
    window_ = new ChartWindow(state_, messages_, busy_, work_.path().toStdString());
    window_->Open(centre_);
    return *window_;
  }
  template <typename Control>
  Control* Find(const char* name) {
    return FindControl<Control>(window_.data(), name);
  }
  SurfaceWidget* Picture() { return Find<SurfaceWidget>("Picture1"); }
  // The copy has pixels of its own, so a later redraw cannot change a picture kept for comparison.
  QImage Shown() { return Picture()->Picture().copy(); }
  QString Box(const char* name) { return Find<QLineEdit>(name)->text(); }
  QString Label(const char* name) { return Find<QLabel>(name)->text(); }
  void Click(const char* name) {
    QTest::mouseClick(window_->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
  }
  // A press on the chart at a point in its drawing units.
  void Press(double x, double y, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {}) {
    PressSurface(*Picture(), x, y, button, modifiers);
  }
  // The brightest star the last redraw drew well inside the chart.
  PlottedStar BrightStar() {
    const auto& stars = window_->View().PlottedStars;
    EXPECT_FALSE(stars.empty());
    PlottedStar best = stars.front();
    for (const PlottedStar& star : stars) {
      // The bounds are in the same drawing units that Press takes, and keep the chosen star away
      // from the chart's edges.
      const bool inside = star.X > 500 && star.X < 6500 && star.Y > 500 && star.Y < 5000;
      if (inside && star.StarInfo < best.StarInfo) best = star;
    }
    return best;
  }

  QTemporaryDir work_;
  ObservingState state_;
  // Orion's sword.
  DrawnPlace centre_{83.8, -5.4};
  MessageBoxSink messages_;
  BusyPointer busy_;
  // These pointers turn null by themselves when their window is deleted.
  QPointer<ChartWindow> window_;
  QPointer<ChartWindow> second_;
};

TEST_F(ChartWindowTest, LaidOutAsTheForm) {
  ChartWindow& window = Open();
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Kestrava \u2013 Chart ")))
      << window.windowTitle().toStdString();
  EXPECT_EQ(window.size(), QSize(619, 367));
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(224, 224, 224));
  EXPECT_EQ(Picture()->geometry(), QRect(0, 0, 467, 367));
  // Labels, buttons and check boxes all have a "text" property, so one loop can check every
  // caption without knowing the control's type.
  const struct {
    const char* name;
    const char* caption;
    QRect place;
  } controls[] = {
      {"Label1", "RA =", {480, 40, 73, 17}},       {"Label2", "RD =", {480, 72, 89, 17}},
      {"Command2", "Display", {544, 96, 65, 25}},  {"Check6", "of date", {480, 98, 64, 18}},
      {"Option1", "Color", {512, 128, 57, 18}},    {"Option2", "B/W", {512, 152, 57, 18}},
      {"Check1", "Planet", {504, 176, 89, 18}},    {"Check2", "Nebula", {504, 200, 89, 18}},
      {"Check3", "Mark file", {504, 224, 89, 18}}, {"Check4", "ccd frame", {504, 248, 89, 18}},
      {"Command4", "+", {504, 280, 33, 18}},       {"Command3", "-", {552, 280, 33, 18}},
      {"Check5", "true", {569, 140, 49, 18}},
  };
  for (const auto& c : controls) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->geometry(), c.place) << c.name;
    EXPECT_EQ(control->property("text").toString(), c.caption) << c.name;
  }
  // The chart and the right-hand column do not overlap.
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The chart starts at 0 and is 467 wide, so right() is 466 and a control may start at 467 at
    // the earliest; the column here starts at 480.
    if (control == Picture()) continue;
    EXPECT_GT(control->geometry().left(), Picture()->geometry().right())
        << control->objectName().toStdString();
  }
  EXPECT_EQ(Find<QLineEdit>("Text1")->geometry(), QRect(528, 32, 81, 27));
  // The three readout lines are 17 high and stacked without a gap; the last ends at 350 + 17 =
  // 367, the window's height.
  EXPECT_EQ(Find<QLabel>("Label4")->geometry(), QRect(480, 316, 139, 17));
  EXPECT_EQ(Find<QLabel>("Label6")->geometry(), QRect(480, 333, 139, 17));
  EXPECT_EQ(Find<QLabel>("Label5")->geometry(), QRect(480, 350, 139, 17));
  // Tab goes through the controls in the form's order.
  const QStringList stops = TabStops(Picture());
  // Comparing one joined string checks the order and that no stop is missing or extra, and prints
  // both lists on failure.
  EXPECT_EQ(stops.join(' ').toStdString(),
            "Picture1 Text1 Text2 Check6 Command2 Check1 Check2 Check3 Option1 Option2 Check5 "
            "Command3 Command4 Check4");
}

// The chart opens true; "true" off draws the classic grid at once, and on
// again the true chart, from its kept sky index.
TEST_F(ChartWindowTest, TheTrueSwitchChoosesTheProjectionAndRedrawsAtOnce) {
  // At declination 80 a degree of right ascension covers only about 0.17 degree of sky, so the
  // choice of projection shows clearly.
  centre_.Dec = 80;
  ChartWindow& window = Open();
  EXPECT_EQ(window.View().Projection, ChartProjection::True);
  EXPECT_TRUE(Find<QCheckBox>("Check5")->isChecked());
  const QImage trueChart = Shown();
  Click("Check5");
  EXPECT_EQ(window.View().Projection, ChartProjection::Classic);
  EXPECT_NE(Shown(), trueChart);
  Click("Check5");
  EXPECT_EQ(window.View().Projection, ChartProjection::True);
  // Equality to the pixel also requires that drawing the same view twice gives the same picture.
  EXPECT_EQ(Shown(), trueChart);
}

TEST_F(ChartWindowTest, OpensOnTheSharedCentreAndSwitches) {
  centre_.Ra = 76.825;  // 5 h 7.3 min: the true chart keeps it unrounded
  centre_.Dec = 35.2;
  state_.Display.ShowPlanets = 1;
  state_.Display.ShowNebulae = 0;
  state_.Display.ShowMarks = 1;
  state_.Display.Colour = false;
  Open();
  // 76.825 / 15 is 5.12167 hours, or 5 h 7.3 min, and 0.3 min is 18 s.
  EXPECT_EQ(Box("Text1"), "05h07m18s");
  EXPECT_EQ(Box("Text2"), "+35\u00b012'00\"");
  // The true width of a chart 40 degrees high: 2 atan(70/55 tan 20 deg).
  EXPECT_EQ(Label("Label3"), " 49.7 x 40deg");
  EXPECT_TRUE(Find<QCheckBox>("Check1")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("Check2")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("Check3")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("Check4")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("Option2")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(Label("Label4"), "");
  EXPECT_EQ(Label("Label5"), "");
  EXPECT_EQ(window_->focusWidget(), Picture());
  EXPECT_FALSE(window_->View().PlottedStars.empty());
  // With all data files in place, opening must report nothing.
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(ChartWindowTest, EveryOpeningClearsTheFrameAndTheReadout) {
  Open();
  Find<QCheckBox>("Check4")->click();
  const PlottedStar star = BrightStar();
  Press(star.X, star.Y, Qt::RightButton);
  // Stops the test if the press filled in nothing, since finding the label empty later would then
  // prove nothing.
  ASSERT_NE(Label("Label4"), "");
  // Opened again, as the main view does for every chart it opens.
  window_->Open(centre_);
  EXPECT_FALSE(Find<QCheckBox>("Check4")->isChecked());
  EXPECT_EQ(Label("Label4"), "");
  EXPECT_EQ(Label("Label5"), "");
  EXPECT_EQ(Label("Label3"), " 49.7 x 40deg");
}

// A right press, or a left press with Shift, Control or Alt, names the star and leaves the view
// alone. A plain left or middle press moves the centre and names nothing.
TEST_F(ChartWindowTest, PressIdentifiesOrRecentres) {
  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool identifies;
  } cases[] = {
      {Qt::LeftButton, Qt::ShiftModifier, true},
      {Qt::LeftButton, Qt::ControlModifier, true},
      {Qt::LeftButton, Qt::AltModifier, true},
      {Qt::RightButton, {}, true},
      {Qt::LeftButton, {}, false},
      {Qt::MiddleButton, {}, false},
  };
  for (const auto& c : cases) {
    Open();
    const QImage before = Shown();
    const QString centre = Box("Text1");
    const PlottedStar star = BrightStar();
    Press(star.X, star.Y, c.button, c.modifiers);
    if (c.identifies) {
      EXPECT_NE(Label("Label4"), "") << c.button << " " << c.modifiers;
      EXPECT_NE(Label("Label5"), "");
      EXPECT_EQ(Box("Text1"), centre);
      EXPECT_EQ(Shown(), before);
    } else {
      EXPECT_EQ(Label("Label4"), "") << c.button;
      // The move is read from the right ascension box, so the pressed star must differ from the
      // centre in that coordinate.
      EXPECT_NE(Box("Text1"), centre) << c.button;
      EXPECT_NE(Shown(), before);
    }
    // Each case starts with a new window, so no readout or centre carries over from the one
    // before.
    delete window_.data();
  }
}

TEST_F(ChartWindowTest, ZoomButtonsChangeTheField) {
  Open();
  const QImage wide = Shown();
  Click("Command4");
  // 40 x 0.7 = 28 degrees high, and the width follows as 2 atan(70/55 tan 14 deg) = 35.2.
  EXPECT_EQ(Label("Label3"), " 35.2 x 28deg");
  EXPECT_NE(Shown(), wide);
  Click("Command3");
  EXPECT_EQ(Label("Label3"), " 49.7 x 40deg");
  Click("Command3");
  EXPECT_EQ(Label("Label3"), " 61.3 x 50deg");
}

TEST_F(ChartWindowTest, SwitchesAreSharedWithoutRedraw) {
  Open();
  const QImage before = Shown();
  // SetUp turned planets on, so one click turns them off, while nebulae and marks end up on. The
  // shared state changes at once, but the picture must wait for the next redraw.
  Click("Check1");
  Click("Check2");
  Click("Check3");
  Click("Option2");
  EXPECT_EQ(state_.Display.ShowPlanets, 0);
  EXPECT_EQ(state_.Display.ShowNebulae, 1);
  EXPECT_EQ(state_.Display.ShowMarks, 1);
  EXPECT_FALSE(state_.Display.Colour);
  EXPECT_EQ(Shown(), before);
  Click("Option1");
  EXPECT_TRUE(state_.Display.Colour);
  // The next redraw reads them.
  Click("Command2");
  EXPECT_NE(Shown(), before);
}

TEST_F(ChartWindowTest, EnterInABoxRedrawsOtherKeysOnlyEdit) {
  for (const char* box : {"Text1", "Text2"}) {
    Open();
    const QImage before = Shown();
    auto* edit = Find<QLineEdit>(box);
    // The box is emptied first because typed keys are added to the text it already holds.
    edit->clear();
    // 5 h 35.3 min is 83.825 degrees, only 0.025 from the opening centre, and even so small a move
    // must change the picture.
    QTest::keyClicks(edit, box == std::string("Text1") ? " 5 35.3" : "-20");
    EXPECT_EQ(Shown(), before) << box;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NE(Shown(), before) << box;
    // After Enter the box shows the value in its full form, whatever shorter form was typed.
    EXPECT_EQ(Box(box), box == std::string("Text1") ? "05h35m18s" : "-20\u00b000'00\"");
    delete window_.data();
  }
}

TEST_F(ChartWindowTest, MissingStarFileIsReportedOncePerOpening) {
  // The file has to go before Open, as the report is expected during opening.
  ASSERT_TRUE(QFile::remove(work_.filePath("STAR2.BIN")));
  Open();
  const size_t first = messages_.Shown().size();
  // At least one message is needed before the first can be read below.
  ASSERT_GE(first, 1u);
  EXPECT_NE(messages_.Shown()[0].find("STAR2.BIN"), std::string::npos) << messages_.Shown()[0];
  Click("Command2");
  Click("Command4");
  // Display and zoom both redraw, yet neither may repeat the report.
  EXPECT_EQ(messages_.Shown().size(), first);
  // A second window, opened while the first still exists, reports afresh. The sink gathers the
  // messages of both, hence twice the first count.
  second_ = new ChartWindow(state_, messages_, busy_, work_.path().toStdString());
  second_->Open(centre_);
  EXPECT_EQ(messages_.Shown().size(), 2 * first);
}

}  // namespace
}  // namespace kestrava
