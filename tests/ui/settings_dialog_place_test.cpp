// The settings dialog's place search, elevation and zone: typing letters
// lists the best matches of the world city list, picking one fills the boxes,
// and confirming saves KESTRAV.INI's place and kestrava.conf's name,
// elevation, zone and horizon dip.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "catalog/conf_settings.h"
#include "catalog/settings_file.h"
#include "catalog/temp_dir.h"
#include "common/number_text.h"
#include "ui/form_controls.h"
#include "ui/settings_dialog.h"

namespace kestrava {
namespace {

class SettingsDialogPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The matches the tests expect come from this copy of the city list in the temporary working
    // directory.
    std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / kCityListFileName,
                               work.Path() / kCityListFileName);
    TakeSettings({140, 35, "markfile.mrk", 0.7, 0.7, 0.5f}, state);
    // The zone is set on the state alone and no conf file is written here. Tests of a refused save
    // rely on that when they check that the file does not exist.
    state.Place.Zone = "UTC+09:00";
    ASSERT_TRUE(WriteSettingsFile(work.Path() / kSettingsFileName, SettingsOf(state), messages));
    dialog = new SettingsDialog(store, messages, [](const std::string&) {});
    dialog->SetPlaceChanged([this] { ++placeChanges; });
    dialog->Open();
  }
  // The QPointer turns null if the dialog has already deleted itself, and deleting null does
  // nothing.
  void TearDown() override { delete dialog.data(); }

  template <typename Control>
  Control* Find(const char* name) {
    return FindControl<Control>(dialog.data(), name);
  }
  std::string Box(const char* name) { return Find<QLineEdit>(name)->text().toStdString(); }
  // Sends real key events after clearing the box. QLineEdit emits textEdited for keys but not for
  // setText, so a search that listens to the user's typing runs here as it does in use.
  void Type(const char* box, const QString& text) {
    Find<QLineEdit>(box)->clear();
    QTest::keyClicks(Find<QLineEdit>(box), text);
  }
  QStringList Matches() {
    QStringList shown;
    const QListWidget* list = Find<QListWidget>("PlaceMatches");
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    return shown;
  }
  // An item view takes its mouse events on the viewport, and visualItemRect is given in the
  // viewport's coordinates, so the click has to go there and not to the list itself. The row must
  // exist.
  void Pick(int row) {
    QListWidget* list = Find<QListWidget>("PlaceMatches");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void Save() { QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton); }

  TempDir work;
  // The order of these members matters: the store is built from the path of work, and state is a
  // reference into the store, so both must be declared after what they use.
  ObservingStore store{work.Path()};
  ObservingState& state = store.State();
  CollectedMessages messages;
  QPointer<SettingsDialog> dialog;
  int placeChanges = 0;
};

TEST_F(SettingsDialogPlaceTest, TypedLettersListTheBestMatchesAndAPickFillsThePlace) {
  EXPECT_EQ(Box("ZoneBox"), "UTC+09:00");
  Type("PlaceBox", "sao paulo");
  const QStringList found = Matches();
  ASSERT_FALSE(found.isEmpty());
  EXPECT_EQ(found[0].toStdString(), "São Paulo, São Paulo, Brazil");
  // The number of rows is capped, however many cities match the letters.
  EXPECT_LE(found.size(), static_cast<qsizetype>(PlaceFinder::kShownMatches));
  Pick(0);
  EXPECT_EQ(Box("PlaceBox"), "São Paulo");
  EXPECT_NEAR(ReadNumber(Box("Text2")), -46.64, 0.01);
  EXPECT_NEAR(ReadNumber(Box("Text3")), -23.55, 0.01);
  EXPECT_EQ(Box("ZoneBox"), "America/Sao_Paulo");
  EXPECT_EQ(placeChanges, 0);  // nothing is saved before the confirmation

  Save();
  // The streamed text is evaluated only when the check fails, so All()[0] is not reached while the
  // list is empty.
  EXPECT_TRUE(messages.All().empty()) << messages.All()[0];
  EXPECT_EQ(placeChanges, 1);
  EXPECT_EQ(state.Place.Name, "São Paulo");
  EXPECT_EQ(state.Place.Zone, "America/Sao_Paulo");
  const std::optional<Settings> ini = ReadSettingsFile(work.Path() / kSettingsFileName, messages);
  ASSERT_TRUE(ini);
  EXPECT_NEAR(ini->Longitude, -46.64, 0.01);
  const ConfSettings conf = ReadConfFile(work.Path() / kConfFileName, messages);
  EXPECT_EQ(conf.PlaceName, "São Paulo");
  EXPECT_EQ(conf.Zone, "America/Sao_Paulo");
  EXPECT_EQ(conf.ElevationMetres, state.Place.ElevationMetres);
}

TEST_F(SettingsDialogPlaceTest, CoordinatesInCompassFormElevationAndZoneAreSaved) {
  // West counts as negative: 74 degrees, 0 minutes and 22 seconds become -(74 + 22/3600), about
  // -74.00611.
  Find<QLineEdit>("Text2")->setText(QStringLiteral("74°0'22\" W"));
  // The same form with blanks in place of the signs: 40 + 42/60 + 46/3600 is about 40.71278,
  // positive for north.
  Find<QLineEdit>("Text3")->setText(QStringLiteral("40 42 46 N"));
  Find<QLineEdit>("ElevationBox")->setText(QStringLiteral("10"));
  Find<QLineEdit>("ZoneBox")->setText(QStringLiteral("America/New_York"));
  Save();
  EXPECT_TRUE(messages.All().empty()) << messages.All()[0];
  EXPECT_NEAR(state.Place.Longitude, -(74 + 22 / 3600.0), 1e-9);
  EXPECT_NEAR(state.Place.Latitude, 40 + 42 / 60.0 + 46 / 3600.0, 1e-9);
  EXPECT_EQ(state.Place.ElevationMetres, 10);
  EXPECT_EQ(placeChanges, 1);
  EXPECT_EQ(ReadConfFile(work.Path() / kConfFileName, messages).Zone, "America/New_York");
}

// The dip is the observer's own: a city picked from the list leaves it alone.
TEST_F(SettingsDialogPlaceTest, TheHorizonDipIsSavedAndAPickedCityKeepsIt) {
  EXPECT_EQ(Box("HorizonDipBox"), "0");
  Type("HorizonDipBox", QStringLiteral("6"));
  Save();
  // The refused dip stops the whole confirmation: the box goes back to 0 and no conf file is
  // created. The dialog stays open, so the test goes on typing into the same one.
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_EQ(messages.All()[0],
            "Horizon dip: 6 is outside 0..5 degrees; the previous value 0 is kept");
  EXPECT_EQ(Box("HorizonDipBox"), "0");
  EXPECT_FALSE(std::filesystem::exists(work.Path() / kConfFileName));

  Type("HorizonDipBox", QStringLiteral("0.5"));
  Type("PlaceBox", QStringLiteral("la paz"));
  Pick(0);
  EXPECT_EQ(Box("HorizonDipBox"), "0.5");
  Save();
  // The collector keeps the earlier refusal, so a count that is still 1 means the second
  // confirmation reported nothing.
  EXPECT_EQ(messages.All().size(), 1u) << messages.All().back();
  EXPECT_EQ(placeChanges, 1);
  EXPECT_EQ(state.Place.HorizonDipDeg, 0.5);
  EXPECT_EQ(ReadConfFile(work.Path() / kConfFileName, messages).HorizonDipDeg, 0.5);
}

TEST_F(SettingsDialogPlaceTest, AZoneTheTimeZoneDataDoesNotKnowIsRefusedAndNothingSaved) {
  Find<QLineEdit>("ZoneBox")->setText(QStringLiteral("Europe/Atlantis"));
  Find<QLineEdit>("ElevationBox")->setText(QStringLiteral("9500"));
  Save();
  // Both bad boxes are reported by one confirmation, elevation before zone; the first error does
  // not hide the second.
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("Elevation: 9500 is outside -500..9000 metres"),
            std::string::npos)
      << messages.All()[0];
  EXPECT_NE(messages.All()[1].find("Zone: \"Europe/Atlantis\""), std::string::npos)
      << messages.All()[1];
  EXPECT_EQ(Box("ZoneBox"), "UTC+09:00");
  EXPECT_EQ(placeChanges, 0);
  EXPECT_FALSE(std::filesystem::exists(work.Path() / kConfFileName));
}

TEST_F(SettingsDialogPlaceTest, AZoneNameOutsideTheZoneDatabaseIsRefusedWithTheClosestNames) {
  Find<QLineEdit>("ZoneBox")->setText(QStringLiteral("Tokio"));
  Save();
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_EQ(messages.All()[0],
            "Zone: \"Tokio\" is neither a time zone such as Europe/Berlin nor an offset such as "
            "UTC+09:00 (did you mean Asia/Tokyo?); the previous zone \"UTC+09:00\" is kept");
  EXPECT_EQ(state.Place.Zone, "UTC+09:00");
  // The database's own alias is a zone.
  Find<QLineEdit>("ZoneBox")->setText(QStringLiteral("Japan"));
  // The dialog stayed open after the refusal with "UTC+09:00" put back in the box, so the
  // corrected zone can be confirmed without opening it again.
  Save();
  EXPECT_EQ(messages.All().size(), 1u);
  EXPECT_EQ(state.Place.Zone, "Japan");
}

}  // namespace
}  // namespace kestrava
