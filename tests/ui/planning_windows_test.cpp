#include "ui/planning_windows.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "horizon/main_view.h"
#include "satellites/two_line_elements.h"
#include "ui/altitude_plot_window.h"
#include "ui/elements_import.h"
#include "ui/form_controls.h"
#include "ui/main_window_support.h"
#include "ui/object_card_window.h"
#include "ui/satellite_passes_window.h"
#include "ui/search_box.h"
#include "ui/tonight_window.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

// The program on the shipped data at the fixed instant, with the search bar.
class PlanningWindowsTest : public ::testing::Test {
 protected:
  PlanningWindowsTest() { flow.Messages().SetQuiet(true); }

  void SetUp() override {
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow.Main()));
  }
  PlanningWindows& Planning() { return *flow.Planning(); }
  SearchBox& Search() { return *Planning().Search(); }
  // Types the text key by key; a letter beyond ASCII (which the test's key
  // events cannot spell) is entered as an input method would.
  void Type(const char* text) {
    Search().clear();
    const QString typed = QString::fromUtf8(text);
    for (const QChar c : typed) {
      if (c.unicode() < 128) {
        QTest::keyClick(&Search(), c.toLatin1());
      } else {
        Search().insert(c);
        emit Search().textEdited(Search().text());
      }
    }
  }
  static void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  ShippedWorkDir dir;
  WindowFlow flow{dir.Path(), FixedClock()};
};

// Satellites imported from the menu's handler are found at once by name and number.
TEST_F(PlanningWindowsTest, ImportedSatellitesAreFoundByNameAndCatalogueNumber) {
  Type("25544");
  EXPECT_TRUE(Search().Matches().isEmpty() ||
              !Search().Matches().front().contains(QStringLiteral("ISS")));
  auto* import = static_cast<ElementsImport*>(flow.Main()->findChild<QObject*>("ElementsImport"));
  ASSERT_NE(import, nullptr);
  ASSERT_NE(flow.Main()->findChild<QAction*>("ImportSatellitesAction"), nullptr);
  import->ImportSatellites(KESTRAVA_TESTS_DIR "/data/satellites/gpredict_sample.tle");
  ASSERT_EQ(flow.Messages().Shown().size(), 1u);
  EXPECT_EQ(flow.Messages().Shown()[0],
            "21 satellites imported from gpredict_sample.tle as the group gpredict_sample.");
  for (const char* typed : {"ISS", "25544"}) {
    SCOPED_TRACE(typed);
    Type(typed);
    ASSERT_FALSE(Search().Matches().isEmpty());
    EXPECT_TRUE(Search().Matches().front().contains(QStringLiteral("ISS (ZARYA)")))
        << Search().Matches().front().toStdString();
  }
}

// The ISS's elements moved to the day of the fixed instant: its card offers
// the pass list, which lists its passes of the next days.
TEST_F(PlanningWindowsTest, ASatellitesCardOpensItsPassList) {
  const auto checked = [](std::string line) {
    line.back() = static_cast<char>('0' + TwoLineChecksum(line));
    return line;
  };
  const std::filesystem::path file = dir.Path() / "stations.tle";
  std::ofstream(file)
      << "ISS (ZARYA)\n"
      << checked("1 25544U 98067A   24015.50000000  .00002078  00000-0  38550-4 0  9992") << "\n"
      << checked("2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614") << "\n";
  static_cast<ElementsImport*>(flow.Main()->findChild<QObject*>("ElementsImport"))
      ->ImportSatellites(file);
  Type("ISS");
  QTest::keyClick(&Search(), Qt::Key_Return);
  ObjectCardWindow* card = Planning().Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->Value("Range").endsWith(QStringLiteral(" km")))
      << card->Value("Range").toStdString();
  EXPECT_TRUE(card->Value("Elements").contains(QStringLiteral("days old")));
  auto* passes = card->findChild<QPushButton*>("CardPasses");
  ASSERT_NE(passes, nullptr);
  ASSERT_TRUE(passes->isVisible());
  QTest::mouseClick(passes, Qt::LeftButton);
  ASSERT_NE(Planning().Passes(), nullptr);
  auto* table = Planning().Passes()->findChild<QTableWidget*>("PassTable");
  ASSERT_NE(table, nullptr);
  // Some four to six passes a day over the ten days.
  EXPECT_GT(table->rowCount(), 20);
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Highest"));
  EXPECT_TRUE(table->item(0, 1)->text().contains(QStringLiteral("° up in ")));
}

TEST_F(PlanningWindowsTest, TypingShowsTheBestMatchesAndEnterShowsTheCard) {
  const struct {
    const char* typed;
    const char* first;
  } cases[] = {
      {"vega", "Vega"},
      {"M 31", "M 31 — Andromeda Galaxy"},
      {"α Lyr", "α Lyr — Vega"},
      {"jupi", "Jupiter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    ASSERT_FALSE(Search().Matches().isEmpty());
    EXPECT_EQ(Search().Matches().front(), QString::fromUtf8(c.first));
  }
  Type("xyzzy");
  ASSERT_EQ(Search().Matches().size(), 1);
  EXPECT_TRUE(Search().Matches().front().startsWith("\"xyzzy\" not found; did you mean "))
      << Search().Matches().front().toStdString();

  Type("vega");
  QTest::keyClick(&Search(), Qt::Key_Return);
  ObjectCardWindow* card = Planning().Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible());
  EXPECT_EQ(card->Title(), "Vega");
  EXPECT_EQ(card->Value("Type"), "star");
  EXPECT_EQ(card->Value("Designations"), QString::fromUtf8("α Lyr, 3 Lyr, HIP 91262, HD 172167"));
  EXPECT_FALSE(card->Value("Transit").isEmpty());
  EXPECT_FALSE(card->Value("Altitude").isEmpty());
}

TEST_F(PlanningWindowsTest, TheCardTurnsTheViewAndCentresTheChart) {
  Type("Vega");
  QTest::keyClick(&Search(), Qt::Key_Return);
  ObjectCardWindow* card = Planning().Card();
  ASSERT_NE(card, nullptr);
  const double azimuth = card->Value("Azimuth").chopped(1).toDouble();
  const QImage before = flow.Main()->Picture().Picture().copy();
  Click(card, "CardTurn");
  const ViewState& view = flow.Main()->View().View;
  EXPECT_EQ(view.ZoomMode, 1);
  EXPECT_EQ(view.ViewRotation, static_cast<int>(std::lround(azimuth + 180)) % 360);
  EXPECT_NE(flow.Main()->Picture().Picture(), before);  // redrawn, zoomed and turned

  Click(card, "CardChart");
  ASSERT_NE(flow.Chart(), nullptr);
  // Vega's catalogue place, taken to the frame the chart draws: its place of
  // date under the true sky.
  const J2000Place vega{279.2347, 38.7837};
  const ChartView& chart = flow.Chart()->View();
  const DrawnPlace centre = chart.Sky.Catalogue.Drawn(vega);
  // The true chart keeps it unrounded, its boxes naming Vega's J2000 place.
  EXPECT_NEAR(chart.TrueChart.Plane.Centre().Ra, centre.Ra, 1e-6);
  EXPECT_NEAR(chart.TrueChart.Plane.Centre().Dec, centre.Dec, 1e-6);
  EXPECT_NEAR(chart.Given.Ra, vega.Ra, 1e-6);
  EXPECT_NEAR(chart.Given.Dec, vega.Dec, 1e-6);
  // Which is the place of date the card shows, not the J2000 one.
  EXPECT_GT(std::fabs(centre.Ra - vega.Ra), 0.1);
  // The card offers the telescope the catalogue place.
  EXPECT_TRUE(card->findChild<QPushButton*>("CardSlew")->isEnabled());
}

// A planet has no catalogue place: its chart is centred where the chart
// draws it, its place of date, not that place taken as J2000 and precessed
// again (20' off in 2024).
TEST_F(PlanningWindowsTest, TheCardCentresTheChartOnAPlanetWhereItIsDrawn) {
  Type("Jupiter");
  QTest::keyClick(&Search(), Qt::Key_Return);
  ObjectCardWindow* card = Planning().Card();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Title(), "Jupiter");
  Click(card, "CardChart");
  ASSERT_NE(flow.Chart(), nullptr);
  const ChartView& chart = flow.Chart()->View();
  const auto jupiter = std::find_if(chart.Sky.Bodies.begin(), chart.Sky.Bodies.end(),
                                    [](const SolarSystemObject& b) { return b.Name == "Jupiter"; });
  ASSERT_NE(jupiter, chart.Sky.Bodies.end());
  const SkyPosition centre = chart.TrueChart.Plane.Centre();
  EXPECT_NEAR(centre.Ra, jupiter->Drawn.Ra, 1e-4);
  EXPECT_NEAR(centre.Dec, jupiter->Drawn.Dec, 1e-4);
}

// Sizes from DEEPSKY.TBL: M 31 189.1', the Large Magellanic Cloud 645'; Vega
// has none and gets the narrowest chart.
TEST_F(PlanningWindowsTest, TheCardsChartFramesTheObjectWithItsNebulaeAndTheCameraFrame) {
  ASSERT_FALSE(flow.State().Display.ShowNebulae);
  const struct {
    const char* typed;
    double field;
  } cases[] = {{"M 31", 3 * 189.1 / 60}, {"Large Magellanic Cloud", 3 * 645.0 / 60}, {"Vega", 1.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    QTest::keyClick(&Search(), Qt::Key_Return);
    ObjectCardWindow* card = Planning().Card();
    ASSERT_NE(card, nullptr);
    Click(card, "CardChart");
    ASSERT_NE(flow.Chart(), nullptr);
    const ChartView& chart = flow.Chart()->View();
    EXPECT_NEAR(chart.FieldHeight, c.field, 0.05);
    EXPECT_TRUE(chart.ShowNebulae);
    // The shipped settings type a frame of 0.7 by 0.5 degrees.
    EXPECT_TRUE(chart.ShowCameraFrame);
    // Its pictures are named by the object.
    EXPECT_EQ(chart.Subject(), card->Title().toStdString());
  }
  // The main window's switch stays as it was.
  EXPECT_FALSE(flow.State().Display.ShowNebulae);
  // A chart opened from the view keeps the opening field and the switches.
  flow.OpenChart(DrawnPlace{10.68, 41.27});
  EXPECT_EQ(flow.Chart()->View().FieldHeight, 40);
  EXPECT_FALSE(flow.Chart()->View().ShowNebulae);
  EXPECT_FALSE(flow.Chart()->View().ShowCameraFrame);
  EXPECT_EQ(flow.Chart()->View().Subject(), "Chart 00h41m25s +41°08′08″");
}

TEST_F(PlanningWindowsTest, TonightListsAndPlotsTheChosenObjects) {
  auto* action = flow.Main()->findChild<QAction*>("TonightAction");
  ASSERT_NE(action, nullptr);
  action->trigger();
  TonightWindow* tonight = Planning().Tonight();
  ASSERT_NE(tonight, nullptr);
  QTableWidget& table = tonight->Table();
  ASSERT_GT(table.rowCount(), 10);
  EXPECT_EQ(static_cast<size_t>(table.rowCount()), tonight->Entries().size());
  // By default 20 degrees, each type's own magnitude limit, and the well
  // known opening the list by the time each is best.
  EXPECT_EQ(tonight->findChild<QDoubleSpinBox*>("TonightAltitude")->value(), 20);
  EXPECT_TRUE(tonight->findChild<QCheckBox*>("TonightByType")->isChecked());
  EXPECT_FALSE(tonight->findChild<QDoubleSpinBox*>("TonightMagnitude")->isEnabled());
  const std::vector<TonightEntry>& entries = tonight->Entries();
  const SkyCatalogue& sky = tonight->ListedSky();
  ASSERT_TRUE(IsWellKnown(sky, entries.front().Object));
  for (size_t i = 1; i < entries.size() && IsWellKnown(sky, entries[i].Object); ++i)
    EXPECT_LE(entries[i - 1].BestMjd, entries[i].BestMjd);
  // A rise or set off the evening's date carries its date, as on the card:
  // the night's objects that set after midnight, at least.
  int dated = 0;
  for (int row = 0; row < table.rowCount(); ++row) {
    for (const int column : {7, 8}) {
      const QString text = table.item(row, column)->text();
      EXPECT_TRUE(text.size() == 5 || text.size() == 16 || text == QStringLiteral("—")) << row;
      if (text.size() == 16) ++dated;
    }
  }
  EXPECT_GT(dated, 0);

  table.selectRow(0);
  Click(tonight, "TonightPlot");
  AltitudePlotWindow* plot = Planning().PlotWindow();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->Picture().size(), QSize(800, 450));
  // The night's black, the twilights' blues and a curve drawn over them.
  EXPECT_EQ(plot->Picture().pixelColor(400, 200), QColor(0, 0, 0));

  // A double click on a line shows its card.
  table.cellDoubleClicked(1, 0);
  ASSERT_NE(Planning().Card(), nullptr);
  EXPECT_EQ(Planning().Card()->Title(), table.item(1, 0)->text());
}

// A damaged star name file: typing is answered from the planets and the
// other files, and the fault is shown once, not at every keystroke.
class DamagedNamesTest : public PlanningWindowsTest {
 protected:
  void SetUp() override {
    dir.Write("STARNAME.TBL", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    PlanningWindowsTest::SetUp();
  }
  int StarFileMessages() {
    const auto& shown = flow.Messages().Shown();
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const std::string& m) {
      return m.find("STARNAME.TBL") != std::string::npos;
    }));
  }
};

TEST_F(DamagedNamesTest, TheListDropsDownAndTheFaultIsShownOnce) {
  Type("jupi");
  EXPECT_EQ(StarFileMessages(), 1);
  ASSERT_FALSE(Search().Matches().isEmpty());
  EXPECT_EQ(Search().Matches().front(), QStringLiteral("Jupiter"));
  EXPECT_TRUE(Search().findChild<QCompleter*>()->popup()->isVisible());
  Type("M 31");
  ASSERT_FALSE(Search().Matches().isEmpty());
  EXPECT_EQ(Search().Matches().front(), QString::fromUtf8("M 31 — Andromeda Galaxy"));
  QTest::keyClick(&Search(), Qt::Key_Return);
  ASSERT_NE(Planning().Card(), nullptr);
  EXPECT_EQ(Planning().Card()->Title(), "Andromeda Galaxy");
  EXPECT_EQ(StarFileMessages(), 1);

  // The file mended (a new stamp): the next keystroke reads it again.
  std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / "STARNAME.TBL",
                             dir.Path() / "STARNAME.TBL",
                             std::filesystem::copy_options::overwrite_existing);
  Type("vega");
  ASSERT_FALSE(Search().Matches().isEmpty());
  EXPECT_EQ(Search().Matches().front(), QStringLiteral("Vega"));
  EXPECT_EQ(StarFileMessages(), 1);
}

// Near the north pole in January the Sun stays below -18 deg all day (at 89 N
// it culminates at -20 deg): the list covers the 24 hours from noon and the
// title says why.
TEST_F(PlanningWindowsTest, TonightInAPolarNightListsTheWholeDay) {
  flow.State().Place.Latitude = 89;
  Planning().ShowTonight();
  TonightWindow* tonight = Planning().Tonight();
  ASSERT_NE(tonight, nullptr);
  EXPECT_EQ(tonight->windowTitle(),
            QString::fromUtf8("Tonight: 2024-01-16 12:00 to 2024-01-17 12:00, dark all day: the "
                              "Sun stays below -18°"));
  EXPECT_GT(tonight->Table().rowCount(), 10);
}

// The window at La Paz, 3640 m, with a 0.5 degree dip set in kestrava.conf.
class HighPlaceCardTest : public PlanningWindowsTest {
 protected:
  HighPlaceCardTest() {
    dir.Write("KESTRAV.INI", " -68.1193\n -16.4897\n\"markfile.mrk\"\n .7\n .7\n .5\n");
    dir.Write("kestrava.conf", "zone = UTC\nelevation = 3640\nhorizon_dip_deg = 0.5\n");
  }
  // Minutes after midnight of a card's "HH:MM".
  static int Minutes(const QString& text) {
    return text.left(2).toInt() * 60 + text.mid(3, 2).toInt();
  }
};

// The card takes the place's dip as find does: on 2026-01-15 the Sun rises
// at 10:09:36 and sets at 23:14:07 UT below the dipped horizon (PyEphem, by
// tools/reference_rise_set.py --high-places; 10:11:52 and 23:11:51 on the
// standard one).
TEST_F(HighPlaceCardTest, TheCardsSunRisesAndSetsBelowTheDippedHorizon) {
  QLineEdit* date = FindControl<QLineEdit>(flow.Main(), "Text1");
  date->setText(QStringLiteral("2026-01-15"));
  QTest::keyClick(date, Qt::Key_Return);
  Type("Sun");
  QTest::keyClick(&Search(), Qt::Key_Return);
  ObjectCardWindow* card = Planning().Card();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Title(), "Sun");
  // The card shows the minute nearest the event.
  EXPECT_NEAR(Minutes(card->Value("Rise")), 10 * 60 + 9.6, 1) << card->Value("Rise").toStdString();
  EXPECT_NEAR(Minutes(card->Value("Set")), 23 * 60 + 14.1, 1) << card->Value("Set").toStdString();
}

}  // namespace
}  // namespace kestrava
