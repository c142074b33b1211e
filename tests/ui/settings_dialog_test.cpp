/*
 * Drives the settings dialog through its named controls and checks what each action leaves in
 * three places: the shared observing state, the files in a temporary working directory, and the
 * mark file paths handed to the accept callback. The fixture writes a valid settings file first,
 * so a test can tell a kept value from a saved one. A test opens the dialog, types or clicks, then
 * asks whether it has closed and reads the files back from disk.
 */
#include "ui/settings_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <tuple>

#include "catalog/conf_settings.h"
#include "catalog/settings_file.h"
#include "common/decimal_comma_locale.h"
#include "ui/form_controls.h"

namespace kestrava {
namespace {

class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    state_.Place.Longitude = 140;
    state_.Place.Latitude = 35;
    state_.Display.MarkFileName = "markfile.mrk";
    state_.Display.ZoomDownFactor = 0.7;
    state_.Optics.FrameWidthDeg = 0.7;
    state_.Optics.FrameHeightDeg = 0.5f;
    Touch("markfile.mrk");
    ASSERT_TRUE(WriteSettingsFile(SettingsPath(), SettingsOf(state_), messages_));
  }
  void TearDown() override { delete dialog_.data(); }

  std::filesystem::path WorkDir() const { return work_.path().toStdString(); }
  std::filesystem::path SettingsPath() const { return WorkDir() / kSettingsFileName; }
  // Gives the path with native separators, the form in which the path box and the directory list
  // show it, so the strings can be compared directly.
  std::string InWork(const QString& relative) const {
    return QDir::toNativeSeparators(work_.filePath(relative)).toStdString();
  }
  // Creates a small mark file with one object and any folders on the way to it, so
  // Touch("stars/my.mrk") also makes the "stars" directory.
  void Touch(const QString& relative) {
    QDir(work_.path()).mkpath(QFileInfo(work_.filePath(relative)).path());
    QFile file(work_.filePath(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("05 35 17 -05 23 M42\r\n");
  }

  // May be called again within a test, but only after the previous dialog has closed or been
  // deleted: dialog_ is simply pointed at the new one and would not free the old.
  SettingsDialog& Open() {
    dialog_ = new SettingsDialog(store_, messages_,
                                 [this](const std::string& path) { accepted_.push_back(path); });
    dialog_->Open();
    return *dialog_;
  }
  // The dialog deletes itself once it has closed.
  bool Closed() {
    // deleteLater only posts an event, and no event loop runs here to deliver it. Sending the
    // deferred deletions by hand destroys a closed dialog, which turns the QPointer null; a dialog
    // still open is left alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog_.isNull();
  }
  template <typename Control>
  Control* Find(const char* name) {
    return FindControl<Control>(dialog_.data(), name);
  }
  QString Box(const char* name) { return Find<QLineEdit>(name)->text(); }
  // Replaces the whole text in one step without key events, which is enough for boxes that are
  // read on confirmation.
  void Type(const char* box, const QString& text) { Find<QLineEdit>(box)->setText(text); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Matches the end of the text, so an entry is found whatever stands before its name. Gives null
  // when there is none; callers check that before using the item.
  QListWidgetItem* Item(const char* list, const QString& text) {
    const auto found = Find<QListWidget>(list)->findItems(text, Qt::MatchEndsWith);
    return found.isEmpty() ? nullptr : found[0];
  }
  // The point is in the viewport's coordinates, which is why the clicks go to Viewport(list) and
  // not to the list widget.
  QPoint Centre(const char* list, QListWidgetItem* item) {
    return Find<QListWidget>(list)->visualItemRect(item).center();
  }
  QWidget* Viewport(const char* list) { return Find<QListWidget>(list)->viewport(); }
  void ClickItem(const char* list, QListWidgetItem* item) {
    QTest::mouseClick(Viewport(list), Qt::LeftButton, {}, Centre(list, item));
  }
  // A double click as the platform delivers it: a click, then the second press.
  void DoubleClickItem(const char* list, QListWidgetItem* item) {
    ClickItem(list, item);
    QTest::mouseDClick(Viewport(list), Qt::LeftButton, {}, Centre(list, item));
  }
  // Where the directory list stands and which file is selected.
  QString ListedDirectory() {
    // The full path is kept in the item's user data, apart from the text shown. The list must have
    // a current item, since it is used without a check.
    return Find<QListWidget>("Dir1")->currentItem()->data(Qt::UserRole).toString();
  }
  QString SelectedFile() {
    const QListWidgetItem* item = Find<QListWidget>("File1")->currentItem();
    return item ? item->text() : QString();
  }
  std::optional<Settings> SavedSettings() { return ReadSettingsFile(SettingsPath(), messages_); }

  QTemporaryDir work_;
  // Declared after work_, whose path it is built from, and before state_, which refers into it.
  ObservingStore store_{work_.path().toStdString()};
  ObservingState& state_ = store_.State();
  CollectedMessages messages_;
  std::vector<std::string> accepted_;
  QPointer<SettingsDialog> dialog_;
};

TEST_F(SettingsDialogTest, LaidOutAsTheFormWithFocusOnTheUpperOk) {
  SettingsDialog& dialog = Open();
  EXPECT_EQ(dialog.windowTitle(), "Kestrava \u2013 Settings");
  // The form's 367 pixels and the place search, elevation and zone under
  // them; the optics in a column on the right.
  EXPECT_EQ(dialog.size(), QSize(587, 523));
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.focusWidget(), Find<QPushButton>("Command1"));
  const struct {
    const char* name;
    const char* caption;
    // Each rectangle is x, y, width and height: the upper "OK" runs from 168 to 241, and "Cancel"
    // starts at 248.
    QRect place;
  } buttons[] = {
      {"Command1", "OK", {168, 40, 73, 25}},      {"Command2", "Cancel", {248, 40, 73, 25}},
      {"Command5", "+", {240, 224, 33, 25}},      {"Command6", "-", {280, 224, 33, 25}},
      {"Command3", "Change", {168, 264, 73, 25}}, {"Command4", "Cancel", {248, 264, 73, 25}},
      {"Command7", "OK", {264, 336, 57, 25}},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(Find<QPushButton>(b.name)->text(), b.caption) << b.name;
    EXPECT_EQ(Find<QPushButton>(b.name)->geometry(), b.place) << b.name;
  }
  EXPECT_EQ(Find<QLabel>("Label2")->text(), "Latitude");
  EXPECT_EQ(Find<QLabel>("Label4")->text(), "CCD frame size");
  // The chooser's three lists side by side under the path box.
  EXPECT_EQ(Find<QListWidget>("File1")->geometry(), QRect(8, 40, 153, 164));
  EXPECT_EQ(Find<QComboBox>("Drive1")->geometry(), QRect(168, 72, 153, 26));
  EXPECT_EQ(Find<QListWidget>("Dir1")->geometry(), QRect(168, 104, 153, 102));
  // Tab order starts at the upper "OK", then the drive, directory and file
  // lists; the method choice comes last, beside the latitude.
  const QStringList stops = TabStops(Find<QPushButton>("Command1"));
  EXPECT_EQ(
      stops.join(' ').toStdString(),
      "Command1 Drive1 Dir1 File1 Text1 Command2 Text2 Text3 Command3 Command4 Command5 "
      "Command6 Text4 Text5 Command7 PlaceBox PlaceMatches ElevationBox ZoneBox HorizonDipBox "
      "MethodChoice Optics17 Optics20 Optics1 Optics2 Optics3 Optics4 Optics5 Optics6 Optics7 "
      "Optics8 Optics9 Optics10 Optics11 Optics12 Optics13 Optics14 Optics16 Optics18 "
      "Optics19");
  EXPECT_EQ(Find<QComboBox>("MethodChoice")->geometry(), QRect(168, 296, 153, 26));
}

// The optics are kept in kestrava.conf beside the settings file, its other
// keys untouched, and the frame they give is shown with its resolution.
TEST_F(SettingsDialogTest, OpticsAreSavedToTheConfFileAndGiveTheFrame) {
  {
    // The inner block closes the stream, so the line is on disk before the dialog opens.
    std::ofstream conf(WorkDir() / "kestrava.conf");
    conf << "place = Tokyo\n";
  }
  Open();
  // With no optics given, the frame is the 0.7 by 0.5 degrees stored in the state.
  EXPECT_EQ(Find<QLabel>("Optics15")->text(), "frame 0.70 x 0.50deg");
  Type("Optics1", "530");
  Type("Optics5", "17.3");
  Type("Optics6", "13");
  Type("Optics9", "3.76");
  Type("Optics4", "30");
  Click("Optics16");
  // The sensor's 17.3 mm over a focal length of 530 mm is 0.0326 radians, or 1.87 degrees, and 13
  // mm gives 1.41. A pixel of 3.76 micrometres covers 1.46 arcseconds, and the position angle is
  // the 30 typed above.
  EXPECT_EQ(Find<QLabel>("Optics15")->text(), "frame 1.87 x 1.41deg 1.46\"/px PA 30");
  const ConfSettings conf = ReadConfFile(WorkDir() / "kestrava.conf", messages_);
  EXPECT_EQ(conf.PlaceName, "Tokyo");
  EXPECT_EQ(conf.Optics.TelescopeFocalMm, 530);
  EXPECT_EQ(conf.Optics.SensorWidthMm, 17.3);
  EXPECT_EQ(conf.Optics.FrameRotationDeg, 30);
  EXPECT_TRUE(conf.Optics.ShowCameraRectangle);
  EXPECT_TRUE(messages_.All().empty());
}

// The saved sets: "Save as" keeps the boxes under a name and uses them, the
// list chooses one, "Save optics" changes the one in use and "Remove" drops
// it, each kept in kestrava.conf at once.
TEST_F(SettingsDialogTest, OpticsSetsAreSavedAsChosenChangedAndRemoved) {
  {
    std::ofstream conf(WorkDir() / kConfFileName);
    conf << "telescope_focal_mm = 400\noptics_set.Wide = telescope_focal_mm 200\n";
  }
  // The store has to read the conf file before the dialog opens, or the list would not have "Wide"
  // in it.
  store_.LoadConf(messages_);
  Open();
  QComboBox* sets = Find<QComboBox>("Optics17");
  // Writes the list as one string with an asterisk before the current entry: "Wide *Narrow " means
  // two sets with the second in use. When no set is in use the current index matches no row, and
  // no asterisk appears.
  const auto listed = [sets] {
    std::string all;
    for (int i = 0; i < sets->count(); ++i) {
      all += (i == sets->currentIndex() ? "*" : "") + sets->itemText(i).toStdString() + " ";
    }
    return all;
  };
  const auto saved = [this] { return ReadConfFile(WorkDir() / kConfFileName, messages_); };
  EXPECT_EQ(listed(), "Wide ") << "the optics in use are of no set";
  EXPECT_FALSE(Find<QPushButton>("Optics20")->isEnabled());

  Type("Optics1", "530");
  // The blanks around the name are dropped, as the list and the conf file show below.
  Type("Optics18", " Narrow ");
  Click("Optics19");
  EXPECT_EQ(listed(), "Wide *Narrow ");
  EXPECT_EQ(Box("Optics18"), "");
  EXPECT_EQ(saved().OpticsName, "Narrow");
  ASSERT_EQ(saved().OpticsSets.size(), 2u);
  EXPECT_EQ(saved().OpticsSets[1].Optics.TelescopeFocalMm, 530);

  sets->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // test emits it to stand for the pick.
  emit sets->activated(0);
  EXPECT_EQ(Box("Optics1"), "200");
  EXPECT_EQ(state_.Optics.Kit.TelescopeFocalMm, 200);
  EXPECT_EQ(saved().Optics.TelescopeFocalMm, 200);

  Type("Optics1", "250");
  Click("Optics16");
  EXPECT_EQ(saved().OpticsSets[0].Optics.TelescopeFocalMm, 250) << "the set in use follows";

  // "Wide" is in use at this point, so it is the one removed. Its name is cleared, while the 250
  // mm last saved remain as the optics in use.
  Click("Optics20");
  EXPECT_EQ(listed(), "Narrow ");
  EXPECT_EQ(saved().OpticsName, "");
  EXPECT_EQ(saved().Optics.TelescopeFocalMm, 250) << "the optics stay in use";
  EXPECT_TRUE(messages_.All().empty());

  // A set's name is part of its key in the conf file, before the equals sign, and a name with that
  // sign in it is refused. The list stays as it was.
  Type("Optics18", "f=400");
  Click("Optics19");
  EXPECT_EQ(listed(), "Narrow ");
  ASSERT_EQ(messages_.All().size(), 1u);
  EXPECT_NE(messages_.All()[0].find("\"f=400\" cannot name a set"), std::string::npos);
}

TEST_F(SettingsDialogTest, OpeningShowsTheObservingState) {
  Open();
  EXPECT_EQ(Box("Text1"), "markfile.mrk");
  EXPECT_EQ(Box("Text2"), "140");
  EXPECT_EQ(Box("Text3"), "35");
  EXPECT_EQ(Box("Text4"), "0.7");
  EXPECT_EQ(Box("Text5"), "0.5");
  // The zoom-in factor is the inverse of the stored one: 1 / 0.7 is 1.43, shown as 1.4. The label
  // leaves out the zero before the point.
  EXPECT_EQ(Find<QLabel>("Label3")->text(), "zoom = x 1.4 / down = x .7");
}

TEST_F(SettingsDialogTest, MethodChoiceTakesEffectAndIsSavedInTheConfFile) {
  Open();
  QComboBox* choice = Find<QComboBox>("MethodChoice");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->currentText(), "True sky") << "the default";
  EXPECT_FALSE(choice->geometry().intersects(Find<QLineEdit>("Text3")->geometry()));
  // Classic comes first because True is already the default; choosing True at the start would pass
  // even if the choice had no effect.
  for (const auto& [row, method, saved] :
       {std::tuple{1, SkyMethod::Classic, "classic"}, std::tuple{0, SkyMethod::True, "true"}}) {
    choice->setCurrentIndex(row);
    emit choice->activated(row);
    EXPECT_EQ(state_.Method, method) << saved;
    EXPECT_EQ(ReadConfFile(WorkDir() / kConfFileName, messages_).Method, method) << saved;
  }
  EXPECT_TRUE(messages_.All().empty());
  // The settings file keeps its six lines.
  EXPECT_TRUE(SavedSettings().has_value());
}

TEST_F(SettingsDialogTest, StoredPathPlacesTheLists) {
  // Only "stars" is created. The "gone" folder does not exist, so its case falls back to the
  // working directory with no file selected, while the box still shows the stored path.
  Touch("stars/my.mrk");
  const struct {
    std::string stored;
    std::string directory;
    QString selected;
  } cases[] = {
      {"markfile.mrk", InWork("."), "markfile.mrk"},
      {InWork("stars/my.mrk"), InWork("stars"), "my.mrk"},
      {InWork("gone/my.mrk"), InWork("."), ""},
  };
  for (const auto& c : cases) {
    state_.Display.MarkFileName = c.stored;
    Open();
    // InWork(".") ends in "/.", which cleanPath takes off before the comparison.
    EXPECT_EQ(ListedDirectory().toStdString(),
              QDir::cleanPath(QString::fromStdString(c.directory)).toStdString());
    EXPECT_EQ(SelectedFile(), c.selected) << c.stored;
    EXPECT_EQ(Box("Text1").toStdString(), c.stored);
    // The drive list shows the volume that holds the directory.
    EXPECT_TRUE(c.directory.starts_with(Find<QComboBox>("Drive1")->currentText().toStdString()));
    // No button has closed this dialog, so it is deleted directly before the next case opens
    // another.
    delete dialog_.data();
  }
}

TEST_F(SettingsDialogTest, EnteringTheRootGivesNoDoubledSeparator) {
  Open();
  auto* dirs = Find<QListWidget>("Dir1");
  // The first row is the root directory. Its path already ends in a separator, so a file chosen
  // there must be joined without a second one.
  DoubleClickItem("Dir1", dirs->item(0));
  const QString root = QDir::toNativeSeparators(QDir::rootPath());
  EXPECT_EQ(ListedDirectory(), root);
  EXPECT_EQ(Box("Text1"), root);
  auto* files = Find<QListWidget>("File1");
  // Which files the root holds depends on the machine, so without one the last step is skipped,
  // not failed.
  if (files->count() == 0) GTEST_SKIP() << "no file in the root directory to choose";
  ClickItem("File1", files->item(0));
  EXPECT_EQ(Box("Text1"), root + files->item(0)->text());
}

TEST_F(SettingsDialogTest, EnteringADirectoryListsItsFiles) {
  Touch("stars/my.mrk");
  Open();
  QListWidgetItem* stars = Item("Dir1", "stars");
  ASSERT_NE(stars, nullptr);
  DoubleClickItem("Dir1", stars);
  EXPECT_EQ(ListedDirectory().toStdString(), InWork("stars"));
  // Entering a directory puts its path in the box with a separator at the end; clicking a file
  // then completes it.
  EXPECT_EQ(Box("Text1").toStdString(), InWork("stars") + "/");
  ASSERT_EQ(Find<QListWidget>("File1")->count(), 1);
  ClickItem("File1", Item("File1", "my.mrk"));
  EXPECT_EQ(Box("Text1").toStdString(), InWork("stars/my.mrk"));
}

TEST_F(SettingsDialogTest, ZoomButtonsStepAtOnceWithinLimits) {
  state_.Display.ZoomDownFactor = 1;
  Open();
  // The factor already stands at its upper limit of 1, so "-" changes nothing.
  Click("Command6");
  EXPECT_EQ(state_.Display.ZoomDownFactor, 1);
  // Five steps of 0.1 lead from 1 through 0.9, 0.8, 0.7 and 0.6 to the lower limit of 0.5. The
  // sixth click below has no effect.
  for (int i = 0; i < 5; ++i) Click("Command5");
  EXPECT_EQ(state_.Display.ZoomDownFactor, 0.5);
  EXPECT_EQ(Find<QLabel>("Label3")->text(), "zoom = x 2 / down = x .5");
  Click("Command5");
  EXPECT_EQ(state_.Display.ZoomDownFactor, 0.5);
  Click("Command6");
  Click("Command6");
  EXPECT_EQ(state_.Display.ZoomDownFactor, 0.7);
  Click("Command6");
  // The comparison is exact. Adding 0.1 to 0.7 in doubles gives 0.7999999999999999, so each step
  // has to land on the rounded tenth and must not let the error build up.
  EXPECT_EQ(state_.Display.ZoomDownFactor, 0.8);
}

TEST_F(SettingsDialogTest, CancelKeepsTheZoomStepButNotTheFile) {
  for (const char* cancel : {"Command2", "Command4"}) {
    // Set again for each button, because the zoom step of the round before survives its cancel and
    // would leave 0.6 here.
    state_.Display.ZoomDownFactor = 0.7;
    Open();
    Type("Text2", "10");
    Click("Command5");
    Click(cancel);
    EXPECT_TRUE(Closed()) << cancel;
    EXPECT_EQ(state_.Display.ZoomDownFactor, 0.6);
    EXPECT_EQ(state_.Place.Longitude, 140);
    EXPECT_TRUE(accepted_.empty());
    // The step to 0.6 took effect in the state at once, but only a confirmation writes the file,
    // which still has 0.7.
    EXPECT_EQ(SavedSettings()->ZoomDownFactor, 0.7);
  }
}

TEST_F(SettingsDialogTest, WesternAndSouthernPlacesAreKeptAndNonNumbersRefused) {
  Open();
  Type("Text2", "-74");
  Type("Text3", "letters");
  Click("Command1");
  ASSERT_EQ(messages_.All().size(), 1u);
  EXPECT_NE(messages_.All()[0].find("Latitude: \"letters\" is not a number"), std::string::npos)
      << messages_.All()[0];
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Box("Text3"), "35");
  // One bad box holds back the whole save: the longitude of -74 was valid, yet the file keeps 140.
  // The longitude box keeps what was typed, so the second click saves it once the latitude is
  // corrected.
  EXPECT_EQ(SavedSettings()->Longitude, 140);

  Type("Text3", "-33.9");
  Click("Command1");
  EXPECT_TRUE(Closed());
  EXPECT_EQ(state_.Place.Longitude, -74);
  EXPECT_EQ(SavedSettings()->Longitude, -74);
  EXPECT_EQ(SavedSettings()->Latitude, -33.9);
}

// Qt's start puts the C library under the user's locale; under a decimal
// comma an untouched confirmation still saves the same numbers.
TEST_F(SettingsDialogTest, AnUntouchedConfirmationSavesTheSameNumbersUnderADecimalComma) {
  KESTRAVA_UNDER_DECIMAL_COMMA(locale);
  state_.Place.Longitude = 139.75;
  state_.Place.Latitude = 35.5;
  // So small a number has to survive the way through the box's text: a fixed count of decimals
  // could turn it into 0.
  state_.Optics.FrameWidthDeg = 1e-6;
  state_.Optics.FrameHeightDeg = 0.25f;
  Open();
  Click("Command7");
  EXPECT_TRUE(messages_.All().empty());
  EXPECT_TRUE(Closed());
  const auto saved = SavedSettings();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Longitude, 139.75);
  EXPECT_EQ(saved->Latitude, 35.5);
  EXPECT_EQ(saved->CcdFrameWidth, 1e-6);
  EXPECT_EQ(saved->CcdFrameHeight, 0.25f);
}

TEST_F(SettingsDialogTest, EveryConfirmationSavesAndHandsThePathOn) {
  for (const char* confirm : {"Command1", "Command3", "Command7"}) {
    // Emptied for each button, so the single path expected below can only come from this round.
    accepted_.clear();
    Open();
    Type("Text1", "chosen.mrk");
    Type("Text2", "139.5");
    Type("Text4", "1.5");
    Click(confirm);
    EXPECT_TRUE(Closed()) << confirm;
    EXPECT_EQ(accepted_, std::vector<std::string>{"chosen.mrk"}) << confirm;
    const auto saved = SavedSettings();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Longitude, 139.5);
    EXPECT_EQ(saved->MarkFileName, "chosen.mrk");
    EXPECT_EQ(saved->CcdFrameWidth, 1.5);
    // The dialog only reads MarkFileName; the main window copies its box later.
    EXPECT_EQ(state_.Display.MarkFileName, "markfile.mrk");
  }
}

TEST_F(SettingsDialogTest, EnterTakesThePathWithoutSaving) {
  // A click on Command1 saves, but Enter on it only hands the path on, just as Enter in the file
  // list does. The longitude of 10 typed below must therefore reach neither the state nor the
  // file.
  for (const char* control : {"Command1", "File1"}) {
    accepted_.clear();
    Open();
    Type("Text1", "typed.mrk");
    Type("Text2", "10");
    // Looked up as a plain QWidget, since one control is a button and the other a list.
    QWidget* target = dialog_->findChild<QWidget*>(QString::fromLatin1(control));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_TRUE(Closed()) << control;
    EXPECT_EQ(accepted_, std::vector<std::string>{"typed.mrk"}) << control;
    EXPECT_EQ(state_.Place.Longitude, 140);
    EXPECT_EQ(SavedSettings()->Longitude, 140);
  }
}

TEST_F(SettingsDialogTest, DoubleClickedFileIsTaken) {
  Open();
  QListWidgetItem* file = Item("File1", "markfile.mrk");
  ASSERT_NE(file, nullptr);
  // The path box is overwritten first, so the accepted path can only come from the file that was
  // double-clicked.
  Type("Text1", "something else");
  DoubleClickItem("File1", file);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(accepted_, std::vector<std::string>{InWork("markfile.mrk")});
}

TEST_F(SettingsDialogTest, UnwritableSettingsFileEndsTheProgram) {
  // With the working directory gone, the settings file cannot be written when the dialog is
  // confirmed.
  ASSERT_TRUE(QDir(work_.path()).removeRecursively());
  int ends = 0;
  // The counter takes the place of ending the program, so the test can go on and check that it was
  // asked for exactly once and that no path was handed on.
  Open().SetEndProgram([&ends] { ++ends; });
  Click("Command7");
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(accepted_.empty());
  ASSERT_FALSE(messages_.All().empty());
  EXPECT_NE(messages_.All().back().find(kSettingsFileName), std::string::npos);
}

}  // namespace
}  // namespace kestrava
