/*
 * Shows the settings in a fixed-size window whose state lives in form_, a SettingsForm without
 * widgets. User actions go through Run, which copies the boxes into the form, calls one of its
 * handlers and copies the result back. The drive, directory and file lists are not part of that
 * round trip: ShowChooser refills them from the form when the drive or directory changes. The
 * constructor only builds and connects the controls, so Open must follow to load the values and
 * show the window.
 */
#include "ui/settings_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QStorageInfo>
#include <QStyle>
#include <utility>

#include "render/qt_clock_zone.h"
#include "ui/method_choice.h"
#include "ui/night_mode.h"
#include "ui/placed_controls.h"
#include "ui/program_icon.h"
#include "ui/twips.h"

namespace kestrava {

namespace {

// The optics group's column beside the form, twips.
constexpr int kOpticsColumnWidth = 3900;

QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}
std::string FromQt(const QString& text) {
  return text.toStdString();
}

// A path of the file system as the chooser shows it, with the platform's
// separator.
QString NativePath(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// Accepts both the main Enter key and the one on the number pad; the cast is valid only after the
// type check.
bool IsEnterKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The roots of the mounted volumes, the drives of this platform.
std::vector<std::string> MountedRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Leaves out volumes that cannot be read now, such as a drive without a medium.
    if (volume.isValid() && volume.isReady()) roots << NativePath(volume.rootPath());
  }
  // Added in any case, so the list is never empty; when the root is among the volumes already,
  // removeDuplicates drops the second entry.
  roots << NativePath(QDir::rootPath());
  roots.removeDuplicates();
  roots.sort();
  std::vector<std::string> drives;
  for (const QString& root : roots) drives.push_back(FromQt(root));
  return drives;
}

}  // namespace

// The hooks given to the form read endProgram_ and placeChanged_ only when they run, so functions
// set after construction still take effect.
SettingsDialog::SettingsDialog(ObservingStore& store, MessageSink& messages,
                               std::function<void(const std::string&)> acceptMarkFile,
                               QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      messages_(messages),
      finder_(store.Folder() / kCityListFileName),
      form_(store, messages,
            SettingsFormHooks{
                std::move(acceptMarkFile), [this] { close(); }, [this] { endProgram_(); },
                [](const std::string& zone) { return MakeClockZone(zone) != nullptr; },
                [this] {
                  // Optional: without a function set, a changed place is simply not passed on.
                  if (placeChanged_) placeChanged_();
                }}),
      endProgram_([] { QCoreApplication::exit(1); }) {
  // Closing deletes the window, so it must be created with new, and a pointer kept elsewhere must
  // not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Kestrava \u2013 Settings"));
  setWindowIcon(ProgramIcon());
  // The form's controls, the place search under them, and the optics in a
  // column of their own on the right.
  setFixedSize(TwipSize(4905 + kOpticsColumnWidth, 7845));
  // Taken before any style is applied, as ApplyStyle needs the original colours to style from.
  dayPalette_ = palette();
  BuildControls();
  PlaceMethodChoice(this, TwipRect(2520, 4440, 2295, 390), store, messages);
  optics_ = new OpticsGroup(store, messages, this);
  optics_->setObjectName(QStringLiteral("Optics"));
  // Starts where the form's 4905 twips end; 90 of the column's 3900 stay free as the right margin,
  // leaving 3810.
  optics_->setGeometry(TwipRect(4905, 60, kOpticsColumnWidth - 90, 5385));
  // The tab order and the connections use the controls, so both come after BuildControls.
  SetTabOrder();
  Connect();
}

// Replaces the default, which leaves the event loop with exit code 1. It is called without a
// check, so it must hold a function.
void SettingsDialog::SetEndProgram(std::function<void()> endProgram) {
  endProgram_ = std::move(endProgram);
}

void SettingsDialog::SetPlaceChanged(std::function<void()> placeChanged) {
  placeChanged_ = std::move(placeChanged);
}

// Positions and sizes are in twips. The texts given to the path, place, coordinate and frame boxes
// and to the zoom label only last until Open, where ShowRecord overwrites them.
void SettingsDialog::BuildControls() {
  text1_ = PlaceBox(this, "Text1", "Text1", TwipRect(120, 120, 4695, 405));
  file1_ = PlaceControl<QListWidget>(this, "File1", TwipRect(120, 600, 2295, 2460));
  command1_ = PlaceButton(this, "Command1", "OK", TwipRect(2520, 600, 1095, 375));
  command2_ = PlaceButton(this, "Command2", "Cancel", TwipRect(3720, 600, 1095, 375));
  drive1_ = PlaceControl<QComboBox>(this, "Drive1", TwipRect(2520, 1080, 2295, 390));
  dir1_ = PlaceControl<QListWidget>(this, "Dir1", TwipRect(2520, 1560, 2295, 1530));
  QFont system(QStringLiteral("System"));
  system.setPointSizeF(13.5);
  dir1_->setFont(system);
  label3_ = PlaceLabel(this, "Label3", "Label3", TwipRect(120, 3360, 3375, 375));
  command5_ = PlaceButton(this, "Command5", "+", TwipRect(3600, 3360, 495, 375));
  command6_ = PlaceButton(this, "Command6", "-", TwipRect(4200, 3360, 495, 375));
  PlaceLabel(this, "Label1", "Longitude", TwipRect(120, 4080, 1095, 375));
  text2_ = PlaceBox(this, "Text2", "140", TwipRect(1200, 3960, 1095, 405));
  command3_ = PlaceButton(this, "Command3", "Change", TwipRect(2520, 3960, 1095, 375));
  command4_ = PlaceButton(this, "Command4", "Cancel", TwipRect(3720, 3960, 1095, 375));
  PlaceLabel(this, "Label2", "Latitude", TwipRect(120, 4560, 1215, 375));
  text3_ = PlaceBox(this, "Text3", "35", TwipRect(1200, 4440, 1095, 405));
  PlaceLabel(this, "Label4", "CCD frame size", TwipRect(120, 5040, 1815, 255));
  text4_ = PlaceBox(this, "Text4", "0.7", TwipRect(2040, 5040, 735, 405));
  PlaceLabel(this, "Label5", "x", TwipRect(2880, 5040, 135, 255));
  text5_ = PlaceBox(this, "Text5", "0.5", TwipRect(3120, 5040, 735, 405));
  command7_ = PlaceButton(this, "Command7", "OK", TwipRect(3960, 5040, 855, 375));
  PlaceLabel(this, "PlaceLabel", "Place", TwipRect(120, 5680, 1095, 375));
  placeBox_ = PlaceBox(this, "PlaceBox", "", TwipRect(1200, 5600, 3615, 405));
  placeBox_->setPlaceholderText(QStringLiteral("type a city to search"));
  placeMatches_ = PlaceControl<QListWidget>(this, "PlaceMatches", TwipRect(120, 6080, 4695, 1140));
  PlaceLabel(this, "ElevationLabel", "Elevation", TwipRect(120, 7400, 1095, 375));
  elevationBox_ = PlaceBox(this, "ElevationBox", "0", TwipRect(1200, 7320, 1095, 405));
  PlaceLabel(this, "ZoneLabel", "Zone", TwipRect(2520, 7400, 615, 375));
  zoneBox_ = PlaceBox(this, "ZoneBox", "", TwipRect(3120, 7320, 1695, 405));
  zoneBox_->setPlaceholderText(QStringLiteral("the computer's"));
  // Under the optics, on the elevation's line: the dip is the observer's, not the city's.
  PlaceLabel(this, "HorizonDipLabel", "Horizon dip", TwipRect(4995, 7400, 1215, 375));
  horizonDipBox_ = PlaceBox(this, "HorizonDipBox", "0", TwipRect(6240, 7320, 735, 405));
  PlaceLabel(this, "HorizonDipUnit", "degrees", TwipRect(7080, 7400, 1095, 375));
}

void SettingsDialog::SetTabOrder() {
  QWidget* const order[] = {command1_, drive1_,       dir1_,         file1_,    text1_,
                            command2_, text2_,        text3_,        command3_, command4_,
                            command5_, command6_,     text4_,        text5_,    command7_,
                            placeBox_, placeMatches_, elevationBox_, zoneBox_,  horizonDipBox_};
  // Each call links one neighbouring pair, so the 20 controls take 19 calls, made in order to form
  // one chain.
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void SettingsDialog::Connect() {
  // The three buttons share one handler, so each saves the whole form and not just the fields
  // beside it.
  connect(command1_, &QPushButton::clicked, this, [this] { Run(&SettingsForm::SaveSettings); });
  connect(command3_, &QPushButton::clicked, this, [this] { Run(&SettingsForm::SaveSettings); });
  connect(command7_, &QPushButton::clicked, this, [this] { Run(&SettingsForm::SaveSettings); });
  // Closes without Run, so edits still in the boxes never reach the form.
  connect(command2_, &QPushButton::clicked, this, &QWidget::close);
  connect(command4_, &QPushButton::clicked, this, &QWidget::close);
  connect(command5_, &QPushButton::clicked, this, [this] { Run(&SettingsForm::ZoomStepDown); });
  connect(command6_, &QPushButton::clicked, this, [this] { Run(&SettingsForm::ZoomStepUp); });

  // The activated signal comes from the user's choice only, so ShowChooser can set the index
  // without starting this handler again.
  connect(drive1_, &QComboBox::activated, this, [this](int index) {
    const std::string drive = FromQt(drive1_->itemText(index));
    Run([&drive](SettingsForm& form) { form.ChangeDrive(drive); });
    // Run writes back only the boxes and the zoom label; the lists need this refill to follow the
    // new drive.
    ShowChooser();
  });
  connect(dir1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The full path is in the item's data, as its text is just an indented name. It is copied out
    // first because ShowChooser deletes the item.
    const std::string directory = FromQt(item->data(Qt::UserRole).toString());
    Run([&directory](SettingsForm& form) { form.ChangeDirectory(directory); });
    ShowChooser();
  });
  // A click, or moving the selection with the keys, shows the chosen path.
  const auto clickFile = [this](QListWidgetItem* item) {
    // The current item is null when the list is left without a selection.
    if (!item) return;
    const std::string name = FromQt(item->text());
    Run([&name](SettingsForm& form) { form.ClickFile(name); });
  };
  // Both signals are needed: clicking the row that is already current changes no selection, while
  // the keys cause no click. A click on another row runs the handler twice with the same name.
  connect(file1_, &QListWidget::itemClicked, this, clickFile);
  connect(file1_, &QListWidget::currentItemChanged, this, clickFile);
  connect(file1_, &QListWidget::itemDoubleClicked, this,
          [this] { Run(&SettingsForm::AcceptMarkFile); });
  command1_->installEventFilter(this);
  file1_->installEventFilter(this);

  // textEdited reports typing only, so the setText in ShowRecord does not start a new search.
  connect(placeBox_, &QLineEdit::textEdited, this, &SettingsDialog::SearchPlaces);
  connect(placeMatches_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The row doubles as the index into the finder's last result, so the list must keep the order
    // Find returned.
    const size_t index = static_cast<size_t>(placeMatches_->row(item));
    Run([this, index](SettingsForm& form) { finder_.Pick(index, form); });
  });
  // Passes a click on as an activation, so that a single click picks the place as Enter does.
  connect(placeMatches_, &QListWidget::itemClicked, placeMatches_, &QListWidget::itemActivated);
}

void SettingsDialog::SearchPlaces() {
  // Holds back the list's signals until the function returns, so refilling does not look like a
  // choice.
  const QSignalBlocker quiet(placeMatches_);
  placeMatches_->clear();
  for (const std::string& label : finder_.Find(FromQt(placeBox_->text()), messages_)) {
    placeMatches_->addItem(ToQt(label));
  }
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter on the upper "OK" or in the file list takes the path box as it
  // stands and saves nothing.
  if ((watched == command1_ || watched == file1_) && IsEnterKey(event)) {
    Run(&SettingsForm::AcceptMarkFile);
    // Stops the key here, so that neither the button nor the list acts on it as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SettingsDialog::Open() {
  // Puts the window's middle on the screen's: on a 1920 by 1080 screen at the origin, a 600 by 500
  // window moves to (959 - 299, 539 - 249) = (660, 290). The fixed size makes rect() right before
  // the window is shown.
  move(screen()->geometry().center() - rect().center());
  form_.Drives = MountedRoots();
  form_.Open();
  optics_->Load();
  // Both calls copy from the form, so they come after form_.Open().
  ShowRecord();
  ShowChooser();
  show();
  activateWindow();
  // With the focus here, Enter goes through eventFilter and takes the path box.
  command1_->setFocus();
}

// The nine boxes are read before the handler, whichever button was pressed. Otherwise ShowRecord
// would put older values over unsaved typing: a longitude just changed to 139.7 would be lost on a
// zoom step.
void SettingsDialog::Run(const std::function<void(SettingsForm&)>& handler) {
  form_.MarkFilePathBox = FromQt(text1_->text());
  form_.LongitudeBox = FromQt(text2_->text());
  form_.LatitudeBox = FromQt(text3_->text());
  form_.FrameWidthBox = FromQt(text4_->text());
  form_.FrameHeightBox = FromQt(text5_->text());
  form_.PlaceNameBox = FromQt(placeBox_->text());
  form_.ElevationBox = FromQt(elevationBox_->text());
  form_.ZoneBox = FromQt(zoneBox_->text());
  form_.HorizonDipBox = FromQt(horizonDipBox_->text());
  handler(form_);
  // Still valid after a handler that closed the window, as Qt puts the deletion off until control
  // is back in the event loop.
  ShowRecord();
}

void SettingsDialog::ShowRecord() {
  text1_->setText(ToQt(form_.MarkFilePathBox));
  text2_->setText(ToQt(form_.LongitudeBox));
  text3_->setText(ToQt(form_.LatitudeBox));
  text4_->setText(ToQt(form_.FrameWidthBox));
  text5_->setText(ToQt(form_.FrameHeightBox));
  // Goes one way: the user cannot edit the zoom label, so Run does not read it back.
  label3_->setText(ToQt(form_.ZoomLabel));
  placeBox_->setText(ToQt(form_.PlaceNameBox));
  elevationBox_->setText(ToQt(form_.ElevationBox));
  zoneBox_->setText(ToQt(form_.ZoneBox));
  horizonDipBox_->setText(ToQt(form_.HorizonDipBox));
}

void SettingsDialog::ShowChooser() {
  drive1_->clear();
  for (const std::string& drive : form_.Drives) drive1_->addItem(ToQt(drive));
  int shown = drive1_->findText(ToQt(form_.Drive));
  // A current drive missing from the list is added at the end, so the box can show it: after two
  // drives it gets index 2. With no drive the index stays -1 and nothing is selected.
  if (shown < 0 && !form_.Drive.empty()) {
    drive1_->addItem(ToQt(form_.Drive));
    shown = drive1_->count() - 1;
  }
  drive1_->setCurrentIndex(shown);
  FillDirectoryList();
  FillFileList();
}

void SettingsDialog::ApplyStyle(const DisplayStyle& style) {
  StyleWindow(this, style, dayPalette_);
  // The window's style is applied each time, but the folder icons depend on night mode alone and
  // are rebuilt only when it switches.
  if (night_ == style.night) return;
  night_ = style.night;
  // Before the opening the list is empty, and the opening fills it.
  if (dir1_->count() > 0) FillDirectoryList();
}

QIcon SettingsDialog::FolderIcon(QStyle::StandardPixmap which) const {
  const QIcon day = style()->standardIcon(which);
  // The night icon is made for one fixed size, the small icon size the style uses for this list.
  const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, dir1_);
  return night_ ? NightIcon(day, QSize(side, side)) : day;
}

void SettingsDialog::FillDirectoryList() {
  // Clearing and selecting rows below must not reach the handlers as if the user had done it.
  const QSignalBlocker quiet(dir1_);
  dir1_->clear();
  const QString current = QDir::fromNativeSeparators(ToQt(form_.Directory));
  // The open folders from the root down to the directory, then its
  // subdirectories one step further in, as a classic directory list shows them.
  QStringList chain;
  // Climbs until cdUp fails at the root, putting each parent in front: "/data/sky" gives "/",
  // "/data", "/data/sky".
  for (QDir up(current);;) {
    chain.prepend(up.absolutePath());
    if (!up.cdUp()) break;
  }
  const QIcon open = FolderIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = FolderIcon(QStyle::SP_DirClosedIcon);
  for (int depth = 0; depth < chain.size(); ++depth) {
    // The root has no directory name of its own, so its whole path is shown.
    const QString name = depth == 0 ? NativePath(chain[depth]) : QDir(chain[depth]).dirName();
    // Two blanks for each level: in the example the rows are indented by 0, 2 and 4, and the
    // subdirectories by 6. An item made with the list as parent appends itself and belongs to the
    // list.
    auto* item = new QListWidgetItem(open, QString(depth * 2, ' ') + name, dir1_);
    // The path that the handler in Connect reads when the row is activated.
    item->setData(Qt::UserRole, NativePath(chain[depth]));
  }
  // Selects the directory itself, the last of the open folders: row 2 in a chain of three.
  dir1_->setCurrentRow(static_cast<int>(chain.size()) - 1);
  const QDir here(current);
  const QString indent(static_cast<int>(chain.size()) * 2, ' ');
  for (const QString& name :
       here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(closed, indent + name, dir1_);
    item->setData(Qt::UserRole, NativePath(here.filePath(name)));
  }
}

void SettingsDialog::FillFileList() {
  // Keeps the setCurrentItem below from running ClickFile through currentItemChanged.
  const QSignalBlocker quiet(file1_);
  file1_->clear();
  const QDir here(QDir::fromNativeSeparators(ToQt(form_.Directory)));
  file1_->addItems(here.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  const QList<QListWidgetItem*> selected =
      file1_->findItems(ToQt(form_.SelectedFile), Qt::MatchExactly);
  // A selected file that is not in this directory leaves the list without a selection.
  if (!form_.SelectedFile.empty() && !selected.isEmpty()) file1_->setCurrentItem(selected[0]);
}

void SettingsDialog::paintEvent(QPaintEvent* event) {
  // The lines lie in the gaps between the rows placed by BuildControls and must move with them:
  // the one at 3240 runs between the directory list, ending at 1560 + 1530 = 3090, and the zoom
  // row, starting at 3360.
  QWidget::paintEvent(event);
  // Below the chooser, below the zoom row, above the camera frame row.
  PaintLines(*this, {TwipLine(120, 3240, 4800, 3240), TwipLine(120, 3840, 4800, 3840),
                     TwipLine(120, 4920, 4800, 4920), TwipLine(120, 5520, 4800, 5520)});
}

}  // namespace kestrava
