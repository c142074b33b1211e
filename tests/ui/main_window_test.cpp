/*
 * Drives one real main window over a temporary copy of the shipped data files, at a fixed instant,
 * and checks its layout, start-up, redraws, switches, presses and colours. A test calls Build(),
 * then Start() where it needs a drawn sky, then shows the window; StartAndShow() does all three.
 * Redraws are proved in two ways: by the count of busy pointers, which stands at 1 after a good
 * start, and by comparing copies of the picture. The window and the test share the store's state,
 * so a click's effect on it can be read at once, while the picture waits for the next redraw.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "horizon/main_view.h"
#include "ui/main_window_support.h"
#include "ui/surface_widget.h"
#include "ui/twips.h"

namespace kestrava {
namespace {

// Counts redraws: every redraw puts the busy pointer up once.
class CountingBusy : public BusyPointer {
 public:
  // Shows and restores are counted apart, so a pointer left up after a redraw appears as two
  // unequal numbers.
  void Show() override { ++shown; }
  void Restore() override { ++restored; }
  int shown = 0;
  int restored = 0;
};

// One main window on a temporary working directory, built and started at the
// fixed instant, with the hooks to the other windows counted.
class MainWindowTest : public ::testing::Test {
 protected:
  // Makes the window without starting it, so the boxes still hold their layout texts and nothing
  // is drawn. A second call replaces the window but keeps the store, messages and counters. The
  // two filled hooks only count, so no other window opens in these tests.
  void Build() {
    window = std::make_unique<MainWindow>(store, messages, busy,
                                          MainWindowHooks{[this] { ++settingsOpened; },
                                                          [this](DrawnPlace) { ++chartsOpened; },
                                                          {},
                                                          {},
                                                          FixedClock(),
                                                          {}});
  }
  // The start with the work directory's kestrava.conf, as the window flow reads it.
  bool Start() {
    // The conf has to be loaded first: its zone, 9 hours ahead of UT, must be in the store when
    // Start() fills the date and time boxes.
    store.LoadConf(messages);
    return window->Start();
  }
  // Leaves busy.shown at 1, from the first picture. A failed ASSERT in here returns from this
  // helper, not from the test that called it.
  void StartAndShow() {
    Build();
    ASSERT_TRUE(Start());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // A name the window lacks is recorded as a failure and comes back as null, so callers that use
  // the result directly depend on the name being right.
  template <typename Control>
  Control* Find(const char* name) {
    return FindControl<Control>(window.get(), name);
  }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  QAbstractButton* Button(const char* name) { return Find<QAbstractButton>(name); }
  std::string TextOf(const char* box) { return Box(box)->text().toStdString(); }
  // Sends real key events, as a user's typing does, and presses no Enter, so the text alone is
  // changed and a redraw is left to the caller.
  void Type(const char* box, const QString& text) {
    Box(box)->clear();
    QTest::keyClicks(Box(box), text);
  }
  // A deep copy, so that a later redraw cannot alter a picture kept for comparison.
  QImage Picture() { return window->Picture().Picture().copy(); }

  void PressView(double x, double y, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
    PressSurface(window->Picture(), x, y, button, modifiers);
  }

  // The order matters: members are destroyed from the last to the first, so the window goes before
  // the store, messages and busy pointer it was given. `state` refers into the store and is no
  // copy.
  ShippedWorkDir dir;
  ObservingStore store{dir.Path()};
  ObservingState& state = store.State();
  CollectedMessages messages;
  CountingBusy busy;
  int settingsOpened = 0;
  int chartsOpened = 0;
  std::unique_ptr<MainWindow> window;
};

// The controls of the layout table: name, caption (or the text a box holds
// before start-up), left, top, width, height in twips.
struct Placed {
  const char* name;
  // Null where the control has no text to compare. Leading and trailing spaces of a caption count.
  const char* caption;
  int left, top, width, height;
};
const Placed kLayout[] = {
    {"Picture1", nullptr, 0, 0, 6855, 5535},
    {"Label1", "date", 6960, 240, 495, 255},
    {"Text1", "Text1", 7680, 120, 1575, 405},
    {"Label2", "time", 6960, 720, 495, 255},
    {"Text2", "Text2", 7680, 600, 1575, 405},
    {"Option1", "Color", 7200, 1080, 855, 270},
    {"Option2", "B/W", 8400, 1080, 735, 270},
    {"Command1", "Display", 7440, 1440, 1335, 375},
    {"Check1", "      Star", 7200, 1920, 1815, 270},
    {"Check5", "     Planet", 7200, 2280, 1815, 270},
    {"Check2", "    Nebula", 7200, 2640, 1815, 270},
    {"Check3", " Constellation", 7200, 3000, 1815, 270},
    {"Check6", "Alt-az grid", 7200, 3360, 1815, 270},
    {"Check4", "   Mark file", 7200, 3720, 1815, 270},
    {"Command4", "Various setting", 7080, 4200, 2055, 375},
    {"Text3", "markfile.mrk", 6960, 4680, 2295, 405},
    {"Command2", "+30 min", 6960, 5160, 1095, 375},
    {"Command3", "-30 min", 8160, 5160, 1095, 375},
    {"Now", "Now", 6960, 6240, 1095, 375},
};

// Check boxes, radio buttons and push buttons all answer as QAbstractButton. A control of another
// kind gives an empty text, which fails against a caption in the table.
QString CaptionOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

// The menu bar stands above the form; every control keeps its table place
// below it.
int MenuBarHeight(const QWidget& window) {
  // Without a bar the height is 0 and the table places would be expected unshifted; the layout
  // test rules that out by asking for more than 10 pixels.
  const auto* bar = window.findChild<QMenuBar*>(QStringLiteral("MenuBar"));
  return bar != nullptr ? bar->height() : 0;
}

TEST_F(MainWindowTest, PlacesEveryControlOfTheTableWithItsCaption) {
  Build();
  window->show();
  // Measured after show(), when the bar has its real height; the expected places below are all
  // shifted by it.
  const int bar = MenuBarHeight(*window);
  EXPECT_GT(bar, 10);
  EXPECT_EQ(window->windowTitle(), "Kestrava");
  // The form's 5610 twips and a strip under them for the zone, the place and
  // "Now" beside whether time runs.
  EXPECT_EQ(window->size(), TwipSize(9435, 5610 + 1080) + QSize(0, bar));
  // The first size is also the smallest, so the window can grow but the table's places can never
  // be squeezed.
  EXPECT_EQ(window->minimumSize(), window->size());
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(224, 224, 224));
  EXPECT_FALSE(window->windowIcon().isNull());
  for (const Placed& p : kLayout) {
    const QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(control, nullptr) << p.name;
    // At 15 twips to a pixel, Picture1's 6855 by 5535 twips are 457 by 369 pixels. Its border
    // takes one pixel on each side, which leaves the 455 by 367 expected at the end.
    EXPECT_EQ(control->geometry(), TwipRect(p.left, p.top, p.width, p.height).translated(0, bar))
        << p.name;
    if (p.caption) {
      EXPECT_EQ(CaptionOf(control), QString::fromLatin1(p.caption)) << p.name;
    }
  }
  // The surface's picture lies inside its one-pixel border.
  EXPECT_EQ(window->Picture().Surface().PixelSize(), QSize(455, 367));
}

TEST_F(MainWindowTest, SurfaceAndRightColumnDoNotOverlap) {
  Build();
  // QRect::right() is the last column inside the rectangle, so a control may begin at the very
  // next one. Here the picture ends at column 456 and the leftmost control begins at 6960 / 15 =
  // 464.
  const int surfaceRight = window->Picture().geometry().right();
  for (const Placed& p : kLayout) {
    if (std::string(p.name) == "Picture1") continue;
    EXPECT_GT(window->findChild<QWidget*>(p.name)->geometry().left(), surfaceRight) << p.name;
  }
}

// The line at 1680 twips is row 112, and the button covers rows 96 to 120. The gap runs from
// column 496 to 584 and the button from 496 up to 585, so no open end of the line shows beside it.
TEST_F(MainWindowTest, DisplayButtonCoversTheGapInTheGroupLine) {
  Build();
  const QRect display = Button("Command1")->geometry();
  const int lineY = TwipsToPixels(1680);
  EXPECT_LE(display.top(), lineY);
  EXPECT_GE(display.bottom(), lineY);
  EXPECT_LE(display.left(), TwipsToPixels(7440));
  // right() is the last column inside, hence the 1 added to get the edge itself.
  EXPECT_GE(display.right() + 1, TwipsToPixels(8760));
}

TEST_F(MainWindowTest, PaintsTheFiveGroupLinesOnePixelWide) {
  Build();
  window->show();
  const int bar = MenuBarHeight(*window);
  const QImage shot = window->grab().toImage();
  const QColor line = window->palette().color(QPalette::WindowText);
  const QColor form(224, 224, 224);
  // A point on each line, and its neighbour off the line.
  const struct {
    // The offset leads to one neighbour, which must have the form's colour, so a line thickened
    // towards that side fails. The points lie where no control covers the line: for instance
    // (8000, 4080) falls between Check4, which ends at 3990, and Command4, which begins at 4200.
    int x, y, offX, offY;
  } points[] = {{6960, 3000, 1, 0},
                {9240, 3000, -1, 0},
                {8000, 4080, 0, 1},
                {7200, 1680, 0, 1},
                {9000, 1680, 0, -1}};
  for (const auto& p : points) {
    // The bar moves the form down and not sideways, so it is added to y alone.
    const int x = TwipsToPixels(p.x), y = TwipsToPixels(p.y) + bar;
    EXPECT_EQ(shot.pixelColor(x, y), line) << p.x << "," << p.y;
    EXPECT_EQ(shot.pixelColor(x + p.offX, y + p.offY), form) << p.x << "," << p.y;
  }
}

// A window made larger gives the sky all it gains: the disc fills the larger
// picture, the controls stay at the right edge with their group lines, and
// the picture keeps the shape of the first one.
TEST_F(MainWindowTest, TheSkyGrowsWithTheWindowAndTheControlsKeepToTheRightEdge) {
  StartAndShow();
  const int bar = MenuBarHeight(*window);
  window->resize(1200, 900);
  // Lets the resize and the redraw that follows it take place before anything is measured.
  QApplication::processEvents();
  const QRect picture = window->Picture().geometry();
  EXPECT_EQ(picture.topLeft(), QPoint(0, bar));
  // The picture takes the whole gain in height. What lies under it stays as it was at first: 446 -
  // 369 = 77 pixels, so 900 pixels of window leave 823 less the bar.
  EXPECT_EQ(picture.height(),
            900 - bar - (TwipSize(9435, 5610 + 1080).height() - TwipSize(6855, 5535).height()));
  const QSize pixels = window->Picture().Surface().PixelSize();
  EXPECT_GT(pixels.width(), 900);
  // The width is scaled back to the first picture's height of 367 and must give about its width of
  // 455; the 2 allows for rounding to whole pixels.
  EXPECT_NEAR(pixels.width() * 367.0 / pixels.height(), 455, 2);
  // The first width is 9435 / 15 = 629 pixels, so 571 are gained, and each control of the right
  // column moves by that much.
  const int gained = 1200 - TwipSize(9435, 5610).width();
  EXPECT_EQ(Find<QPushButton>("Command4")->geometry(),
            TwipRect(7080, 4200, 2055, 375).translated(gained, bar));
  // The disc is drawn again at the new size: black sky at its centre and the
  // backdrop's light blue outside it in the corner.
  const QImage shot = window->Picture().Picture();
  const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
  const QColor corner = shot.pixelColor(2, 2);
  EXPECT_NE(centre, corner);
  EXPECT_EQ(corner, QColor(0, 0, 255));
}

TEST_F(MainWindowTest, StarBoxIsDarkGreyOnWhite) {
  Build();
  QCheckBox* star = Find<QCheckBox>("Check1");
  const QImage shot = star->grab().toImage();
  // Taken near the right edge at half height, clear of the check mark and the caption, so it is
  // the box's background that is read.
  EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() / 2), QColor(255, 255, 255));
  EXPECT_EQ(star->palette().color(QPalette::WindowText), QColor(64, 64, 64));
  // The planet box is the counter-example: the grey belongs to the star box and not to check boxes
  // in general.
  EXPECT_NE(Find<QCheckBox>("Check5")->palette().color(QPalette::WindowText), QColor(64, 64, 64));
}

TEST_F(MainWindowTest, TabOrderFollowsTheTableAndFocusStartsOnTheSurface) {
  StartAndShow();
  window->activateWindow();
  // A window has the keyboard focus only while it is active, so the focus cannot be asked for
  // before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), &window->Picture());

  // Every control of the table but the two labels, 17 names. The walk begins at the surface, so
  // Picture1 leads, and Check5 and Check6 come last although they stand among the other boxes.
  const std::vector<std::string> expected = {
      "Picture1", "Text1",   "Text2",   "Command1", "Command2", "Command3",
      "Now",      "Text3",   "Check1",  "Check2",   "Check3",   "Check4",
      "Command4", "Option1", "Option2", "Check5",   "Check6"};
  std::vector<std::string> order;
  for (const QString& name : TabStops(&window->Picture())) order.push_back(name.toStdString());
  EXPECT_EQ(order, expected);
}

// The picture must be ready while the window is still hidden, so that it never appears empty; one
// busy pointer shows that it was drawn once.
TEST_F(MainWindowTest, StartUpDrawsTheFirstPictureBeforeTheWindowShows) {
  Build();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(ShowsSky(window->Picture().Picture()));
  EXPECT_EQ(busy.shown, 1);
  EXPECT_EQ(busy.restored, 1);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(MainWindowTest, StartUpSetsBoxesSwitchesAndTheObservingState) {
  // Replaces the shipped file before the window is started. The lines are read in order:
  // longitude, latitude, the mark file's name, then three more numbers. The name arrives in the
  // box without its quotes and with its space.
  dir.Write("KESTRAV.INI", "139.5\r\n36\r\n\"my marks.mrk\"\r\n.7\r\n.7\r\n.5\r\n");
  Build();
  ASSERT_TRUE(Start());
  // The clock 9 hours ahead of UT, not the computer's own zone.
  EXPECT_EQ(TextOf("Text1"), "2024-01-16");
  EXPECT_EQ(TextOf("Text2"), "01:30:00");
  EXPECT_EQ(TextOf("Text3"), "my marks.mrk");
  EXPECT_EQ(state.Display.MarkFileName, "my marks.mrk");
  EXPECT_DOUBLE_EQ(state.Place.Longitude, 139.5);
  EXPECT_DOUBLE_EQ(state.Place.Latitude, 36);
  const struct {
    const char* name;
    bool checked;
  } switches[] = {{"Check1", true}, {"Check2", false}, {"Check3", true},  {"Check4", false},
                  {"Check5", true}, {"Check6", false}, {"Option1", true}, {"Option2", false}};
  for (const auto& s : switches) EXPECT_EQ(Button(s.name)->isChecked(), s.checked) << s.name;
  EXPECT_EQ(state.Display.ShowPlanets, 1);
  EXPECT_EQ(state.Display.ShowNebulae, 0);
  EXPECT_EQ(state.Display.ShowMarks, 0);
  EXPECT_TRUE(state.Display.Colour);
}

TEST_F(MainWindowTest, StartUpEndsOnAMissingOrShortSettingsFile) {
  // Null stands for a missing file; the text has three of the six lines. The cast is needed
  // because nullptr and a string literal give the list no common type.
  for (const char* content : {static_cast<const char*>(nullptr), "135\r\n35\r\nmarks.mrk\r\n"}) {
    std::filesystem::remove(dir.Path() / "KESTRAV.INI");
    if (content) dir.Write("KESTRAV.INI", content);
    // Assigned in place, so the object keeps the address that windows are given, and the count
    // below covers this round alone.
    messages = CollectedMessages();
    Build();
    EXPECT_FALSE(Start());
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find("KESTRAV.INI"), std::string::npos) << messages.All()[0];
    // A failed start stops before the first redraw.
    EXPECT_EQ(busy.shown, 0);
  }
}

TEST_F(MainWindowTest, EnterInTheTimeBoxRedrawsButMovingFocusDoesNot) {
  StartAndShow();
  const QImage first = Picture();
  // Typed without leading zeros, so that a rewritten box can be told from an untouched one: Tab
  // leaves "7:0:0" standing, and Enter turns it into "07:00:00".
  Type("Text2", "7:0:0");
  QTest::keyClick(Box("Text2"), Qt::Key_Tab);
  EXPECT_EQ(busy.shown, 1);
  EXPECT_EQ(TextOf("Text2"), "7:0:0");
  EXPECT_EQ(Picture(), first);

  QTest::keyClick(Box("Text2"), Qt::Key_Return);
  EXPECT_EQ(busy.shown, 2);
  EXPECT_EQ(busy.restored, 2);
  // The box is read at fixed places and written back in normal form.
  EXPECT_EQ(TextOf("Text2"), "07:00:00");
  EXPECT_NE(Picture(), first);
}

TEST_F(MainWindowTest, EnterRedrawsFromTheDateBoxAndTheDisplayButtonOnly) {
  StartAndShow();
  Type("Text1", "2024-07-01");
  EXPECT_EQ(busy.shown, 1);
  // Qt::Key_Enter is the key of the number pad and Qt::Key_Return the main one; both have to
  // redraw.
  QTest::keyClick(Box("Text1"), Qt::Key_Enter);
  EXPECT_EQ(busy.shown, 2);

  QTest::keyClick(Button("Command1"), Qt::Key_Return);
  EXPECT_EQ(busy.shown, 3);
  // On the Display button Return redraws but a letter does not, and in the mark file box not even
  // Return does, so the count stays at 3.
  QTest::keyClick(Button("Command1"), Qt::Key_A);
  EXPECT_EQ(busy.shown, 3);
  QTest::keyClick(Box("Text3"), Qt::Key_Return);
  EXPECT_EQ(busy.shown, 3);

  const QImage summer = Picture();
  Type("Text1", "2024-01-16");
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_EQ(busy.shown, 4);
  EXPECT_NE(Picture(), summer);
}

TEST_F(MainWindowTest, TheBoxesReadCommonFormsAndRefuseOtherText) {
  StartAndShow();
  // The rows share one window and build on each other: a refused text gives way to the value an
  // earlier row left. In the fourth row that value is the very day that was typed, so the box
  // alone could not show the refusal; the message does.
  struct Case {
    const char* box;
    const char* typed;
    const char* shown;
    bool refused;
  } cases[] = {
      {"Text1", "21.12.2026", "2026-12-21", false},
      {"Text1", "5/1/2026", "2026-05-01", false},  // US order
      {"Text2", "9:30", "09:30:00", false},
      {"Text1", "1 May 2026", "2026-05-01", true},  // kept from before
      {"Text2", "half past nine", "09:30:00", true},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so that one message means this row's text was refused.
    messages = CollectedMessages();
    Type(c.box, c.typed);
    QTest::keyClick(Box(c.box), Qt::Key_Return);
    EXPECT_EQ(TextOf(c.box), c.shown) << c.typed;
    const bool refused = c.refused;
    ASSERT_EQ(messages.All().size(), refused ? 1u : 0u) << c.typed;
    if (refused) {
      // Turned into a std::string so that the characters are compared and not the pointers.
      EXPECT_NE(messages.All()[0].find(c.box == std::string("Text1") ? "Date box" : "Time box"),
                std::string::npos)
          << messages.All()[0];
    }
  }
}

// From 01:30 one step on gives 02:00, four steps back give 00:00, and a fifth crosses midnight to
// 23:30 of the day before. With the first picture that makes 1 + 1 + 4 + 1 = 7 redraws, one for
// each press.
TEST_F(MainWindowTest, HalfHourButtonsStepTheBoxesAndRedraw) {
  StartAndShow();
  const QImage first = Picture();
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(TextOf("Text1"), "2024-01-16");
  EXPECT_EQ(TextOf("Text2"), "02:00:00");
  EXPECT_EQ(busy.shown, 2);
  EXPECT_NE(Picture(), first);

  for (int i = 0; i < 4; ++i) QTest::mouseClick(Button("Command3"), Qt::LeftButton);
  EXPECT_EQ(TextOf("Text1"), "2024-01-16");
  EXPECT_EQ(TextOf("Text2"), "00:00:00");
  QTest::mouseClick(Button("Command3"), Qt::LeftButton);
  EXPECT_EQ(TextOf("Text1"), "2024-01-15");
  EXPECT_EQ(TextOf("Text2"), "23:30:00");
  EXPECT_EQ(busy.shown, 7);
}

TEST_F(MainWindowTest, SwitchesHandedToTheChartChangeTheStateButNotThePicture) {
  StartAndShow();
  const QImage first = Picture();
  const struct {
    const char* name;
    // A pointer to the member, so that one loop can check each button against its own field of the
    // state.
    bool DisplayChoices::*value;
  } switches[] = {{"Check2", &DisplayChoices::ShowNebulae},
                  {"Check4", &DisplayChoices::ShowMarks},
                  {"Check5", &DisplayChoices::ShowPlanets}};
  for (const auto& s : switches) {
    // Read before the click because the switches do not all start alike: nebulae and marks are
    // off, planets are on.
    const bool before = state.Display.*s.value;
    QTest::mouseClick(Button(s.name), Qt::LeftButton);
    EXPECT_EQ(state.Display.*s.value, !before) << s.name;
    EXPECT_EQ(Button(s.name)->isChecked(), state.Display.*s.value) << s.name;
  }
  // Still the redraw of the start: three clicks changed the state and drew nothing.
  EXPECT_EQ(busy.shown, 1);
  EXPECT_EQ(Picture(), first);

  // Nebulae and marks on, planets off: the next "Display" shows it.
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_NE(Picture(), first);
}

TEST_F(MainWindowTest, ExactlyOneColourOptionIsChosen) {
  StartAndShow();
  const QImage first = Picture();
  QTest::mouseClick(Button("Option2"), Qt::LeftButton);
  EXPECT_FALSE(Button("Option1")->isChecked());
  EXPECT_TRUE(Button("Option2")->isChecked());
  // The choice reaches the state at once, but the picture keeps its colours until "Display".
  EXPECT_FALSE(state.Display.Colour);
  EXPECT_EQ(Picture(), first);

  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  const QImage blackAndWhite = Picture();
  EXPECT_NE(blackAndWhite, first);

  QTest::mouseClick(Button("Option1"), Qt::LeftButton);
  EXPECT_TRUE(Button("Option1")->isChecked());
  EXPECT_FALSE(Button("Option2")->isChecked());
  EXPECT_TRUE(state.Display.Colour);
  // The same the other way round: colour is chosen again, yet the black and white picture stands.
  EXPECT_EQ(Picture(), blackAndWhite);
}

TEST_F(MainWindowTest, StarConstellationAndGridBoxesAreOnlyReadByTheNextRedraw) {
  StartAndShow();
  const QImage first = Picture();
  // A copy by value; `state` itself refers to the store and would change along with it, making the
  // comparisons below empty.
  const ObservingState before = state;
  // One click each turns stars and constellations off and the grid on. These boxes must leave the
  // three switches that the state holds for the chart as they were.
  for (const char* name : {"Check1", "Check3", "Check6"}) {
    QTest::mouseClick(Button(name), Qt::LeftButton);
  }
  EXPECT_EQ(busy.shown, 1);
  EXPECT_EQ(Picture(), first);
  EXPECT_EQ(state.Display.ShowPlanets, before.Display.ShowPlanets);
  EXPECT_EQ(state.Display.ShowNebulae, before.Display.ShowNebulae);
  EXPECT_EQ(state.Display.ShowMarks, before.Display.ShowMarks);
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_NE(Picture(), first);
}

TEST_F(MainWindowTest, PressZoomsAndAPressOutsideTheDiscReturns) {
  StartAndShow();
  const QImage wholeSky = Picture();
  PressView(600, 900);  // the southern horizon
  EXPECT_EQ(window->View().View.ZoomMode, 1);
  EXPECT_NE(Picture(), wholeSky);

  PressView(600, 950);  // 950 units below the zenith at (600, 0), outside the radius 900
  EXPECT_EQ(window->View().View.ZoomMode, 0);
  // The pictures can be compared pixel by pixel because the computer's clock stands still: both
  // show the same instant.
  EXPECT_EQ(Picture(), wholeSky);
  EXPECT_EQ(chartsOpened, 0);
  EXPECT_EQ(busy.restored, busy.shown);
}

TEST_F(MainWindowTest, ChartOpensFromTheZoomedViewOnly) {
  StartAndShow();
  // In the whole-sky view a right press or a modifier acts like the left button.
  PressView(600, 900, Qt::RightButton, Qt::ShiftModifier);
  EXPECT_EQ(window->View().View.ZoomMode, 1);
  EXPECT_EQ(chartsOpened, 0);

  // Set after the view was zoomed, so the name can reach the state only through the presses below,
  // which must hand the box on to the chart.
  Box("Text3")->setText("typed.mrk");
  const QImage zoomed = Picture();
  // The zooming press has already redrawn, so the count is taken afresh; opening a chart with a
  // modifier must add nothing to it.
  const int busyBefore = busy.shown;
  for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    PressView(600, 300, Qt::LeftButton, modifier);
  }
  EXPECT_EQ(chartsOpened, 3);
  EXPECT_EQ(busy.shown, busyBefore);
  EXPECT_EQ(Picture(), zoomed);
  EXPECT_EQ(state.Display.MarkFileName, "typed.mrk");

  // The right button opens the chart and then turns the view.
  PressView(900, 300, Qt::RightButton);
  EXPECT_EQ(chartsOpened, 4);
  EXPECT_EQ(window->View().View.ZoomMode, 1);
  EXPECT_NE(Picture(), zoomed);
  EXPECT_EQ(busy.restored, busy.shown);
}

TEST_F(MainWindowTest, VariousSettingHandsTheMarkFileBoxOnWithoutRedrawing) {
  StartAndShow();
  // Typing alone does not pass the name on; the button does, before the settings open, and it
  // needs no redraw.
  Type("Text3", "/tmp/other.mrk");
  QTest::mouseClick(Button("Command4"), Qt::LeftButton);
  EXPECT_EQ(settingsOpened, 1);
  EXPECT_EQ(state.Display.MarkFileName, "/tmp/other.mrk");
  EXPECT_EQ(busy.shown, 1);

  // The way back, from a file chosen elsewhere into the box, does not redraw either.
  window->SetMarkFileBox("chosen.mrk");
  EXPECT_EQ(TextOf("Text3"), "chosen.mrk");
  EXPECT_EQ(busy.shown, 1);
}

TEST_F(MainWindowTest, UnreadableMarkFileIsReportedOnceAndTheRedrawGoesOn) {
  StartAndShow();
  Type("Text3", "missing.mrk");
  // Marks are off at the start, so the file's absence goes unnoticed until this switch is on and
  // "Display" draws.
  QTest::mouseClick(Button("Check4"), Qt::LeftButton);
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("missing.mrk"), std::string::npos) << messages.All()[0];
  EXPECT_TRUE(ShowsSky(window->Picture().Picture()));
  EXPECT_EQ(busy.restored, busy.shown);

  // The user's own marks drawn from the file the box names.
  Type("Text3", "markfile.mrk");
  // Taken with the marks switched on but their file missing, so the marks are what the next
  // picture can add: time, place and switches stay the same.
  const QImage without = Picture();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  // The list was not emptied, so it still holds the first message, and the good file has added
  // none.
  EXPECT_EQ(messages.All().size(), 1u);
  EXPECT_NE(Picture(), without);
}

}  // namespace
}  // namespace kestrava

namespace kestrava {
namespace {

// At the telescope every pixel of the view is red: no green or blue beyond a
// quarter of its red, antialiased edges included.
TEST_F(MainWindowTest, NightModeDrawsTheSkyInRedsOnly) {
  StartAndShow();
  // Redraws the picture by itself; no press of "Display" comes before it is read.
  window->ApplyStyle(DisplayStyle{true, false});
  const QImage shot = window->Picture().Picture();
  int lit = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      // A pixel with red 200 may have at most 50 of green and of blue. Black passes as well, which
      // is why the lit pixels are counted: an empty picture must not pass.
      ASSERT_LE(c.green() * 4, c.red()) << x << "," << y;
      ASSERT_LE(c.blue() * 4, c.red()) << x << "," << y;
      if (c.red() > 0) ++lit;
    }
  }
  EXPECT_GT(lit, 1000);
  // And the window's own controls.
  const QImage controls = window->grab().toImage();
  // Each third pixel of each third row is enough for the controls and keeps the test quick.
  for (int y = 0; y < controls.height(); y += 3) {
    for (int x = 0; x < controls.width(); x += 3) {
      const QColor c = controls.pixelColor(x, y);
      ASSERT_LE(c.green() * 4, std::max(c.red(), 3)) << x << "," << y;
      ASSERT_LE(c.blue() * 4, std::max(c.red(), 3)) << x << "," << y;
    }
  }
  // The default style has to bring the day's grey back, so nothing of the night palette may stick.
  window->ApplyStyle(DisplayStyle{});
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// The grid switch says what it draws, and keeps the first version's words
// under the classic colours.
TEST_F(MainWindowTest, TheGridSwitchIsNamedByTheStyle) {
  StartAndShow();
  EXPECT_EQ(Button("Check6")->text(), "Alt-az grid");
  // The three styles follow each other on one window, so the last step also proves that the
  // classic words are taken back when that style ends.
  window->ApplyStyle(DisplayStyle{false, true});
  EXPECT_EQ(Button("Check6")->text(), "Azimuth $ High ");
  window->ApplyStyle(DisplayStyle{true, false});
  EXPECT_EQ(Button("Check6")->text(), "Alt-az grid");
}

}  // namespace
}  // namespace kestrava
