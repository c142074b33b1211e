// The three windows under a long run of random events from a fixed seed:
// clicks on every control, presses with every button and modifier on both
// drawing surfaces, junk, huge and empty text in every box, the dialog and the
// chart opened and closed. Nothing may crash, block or keep growing.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPointer>
#include <QTest>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "catalog/mark_file.h"
#include "common/palette.h"
#include "horizon/main_view.h"
#include "horizon/view_projection.h"
#include "render/qimage_surface.h"
#include "ui/main_window_support.h"
#include "ui/surface_widget.h"
#include "ui/window_flow.h"

#if defined(__SANITIZE_ADDRESS__)
#define KESTRAVA_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRAVA_SOAK_UNDER_ASAN 1
#endif
#endif
#ifdef KESTRAVA_SOAK_UNDER_ASAN
// The sanitizer runtime's count of heap bytes in use, from its public
// interface; the compiler need not ship the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// Short enough for every CI run under the sanitizers; a longer soak sets
// KESTRAVA_SOAK_EVENTS.
constexpr long kDefaultEvents = 1500;
// Memory is compared with its level after this many events when the run is at
// least twice as long.
constexpr long kSettledEvents = 1000;
constexpr long kMostGrowthKilobytes = 5 * 1024;
constexpr int kHugeText = 10000;
constexpr int kPixmapCacheKilobytes = 1024;

long SoakEvents() {
  const char* text = std::getenv("KESTRAVA_SOAK_EVENTS");
  const long events = text ? std::atol(text) : kDefaultEvents;
  return events > 0 ? events : kDefaultEvents;
}

// Resident memory of this process, VmRSS of /proc/self/status.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

constexpr std::array kModifiers = {
    Qt::KeyboardModifiers(Qt::NoModifier),
    Qt::KeyboardModifiers(Qt::ShiftModifier),
    Qt::KeyboardModifiers(Qt::ControlModifier),
    Qt::KeyboardModifiers(Qt::AltModifier),
    Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier),
    Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier),
    Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier),
    Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)};
constexpr std::array kButtons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

// Texts that sit at the edges of what the boxes read: out-of-range dates,
// times, places and centres, digits beyond a double, a lone sign or point.
const char* const kEdgeTexts[] = {"0",
                                  "-0",
                                  "1e308",
                                  "99999999999999999999999999",
                                  "-90",
                                  "91",
                                  "360",
                                  "-361",
                                  "23:59:60",
                                  "24:00:00",
                                  "2024-02-30",
                                  "9999-99-99",
                                  "0000-00-00",
                                  "-1",
                                  ".5",
                                  ".",
                                  "-",
                                  "nan",
                                  "inf",
                                  "12h99.9m",
                                  "23h59.9m",
                                  "+90.0deg",
                                  "-90deg",
                                  "  1 2 3  ",
                                  "markfile.mrk",
                                  "NEBULA.MRK",
                                  "marks/soak.mrk",
                                  "no/such/dir/x.mrk"};

// The program's three windows on a temporary working directory, driven one
// random event at a time.
class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed), flow_(dir_.Path(), FixedClock()) {
    // Qt's pixmap cache keeps a button picture for every palette, and each
    // chart window brings its own; a small limit makes it full from the start.
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
    flow_.Messages().SetQuiet(true);
    fs::create_directory(dir_.Path() / "marks");
    std::ofstream(dir_.Path() / "marks" / "soak.mrk") << "05 35 17 -05 23 M42\r\n";
  }

  ~Soak() { QPixmapCache::setCacheLimit(pixmapCacheLimit_); }
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

  bool Start() { return flow_.Start(); }

  // The program's memory with only the main window open: resident memory
  // once the memory freed has been handed back to the system, or, under the
  // address sanitizer, whose allocator keeps freed blocks and their histories
  // resident, the heap bytes in use.
  long SettledKilobytes() {
    CloseOther(true);
    CloseOther(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef KESTRAVA_SOAK_UNDER_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    malloc_trim(0);
    return ResidentKilobytes();
#endif
  }

  // Before memory is first measured, every file of the working directory is
  // drawn once as the mark file in both views, and every line of each, the
  // binary ones too, is written as a name at each quarter pixel: the fonts
  // of every script those names bring and their glyphs are then loaded.
  static constexpr size_t kWarmedNames = 1000;

  void WarmUp() {
    QImageSurface scratch(kSkySurfaceSize, flow_.Main()->Picture().Surface().PixelSize(),
                          qApp->devicePixelRatio());
    const double quarterPixel = kSkySurfaceSize.width / scratch.PixelSize().width() / 4;
    MainWindow* main = flow_.Main();
    auto* markFileBox = main->findChild<QLineEdit*>(QStringLiteral("Text3"));
    main->findChild<QAbstractButton*>(QStringLiteral("Check4"))->click();
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Path())) {
      // The names that the label cache can hold at all: a catalogue of
      // ninety thousand objects read as a mark file adds nothing past them.
      size_t warmed = 0;
      ReadMarkFile(entry.path(), [&](const Mark& mark) {
        if (++warmed > kWarmedNames) return;
        for (int quarter = 0; quarter < 4; ++quarter) {
          scratch.DrawText(quarter * quarterPixel, 0, mark.Name, kWhite);
        }
      });
      markFileBox->setText(QString::fromStdString(entry.path().string()));
      QTest::keyClick(main->findChild<QWidget*>(QStringLiteral("Command1")), Qt::Key_Return);
      OpenChart();
      while (flow_.Chart()->View().FieldHeight >= 10) {
        flow_.Chart()->findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
      }
    }
    markFileBox->setText(QStringLiteral("markfile.mrk"));
  }

  WindowFlow& Flow() {
    return flow_;
  }
  int ProgramEnds() const {
    return programEnds_;
  }
  int ChartsOpened() const {
    return chartsOpened_;
  }
  int DialogsOpened() const {
    return dialogsOpened_;
  }
  long Messages() const {
    return messages_;
  }
  const std::string& LastEvent() const {
    return last_;
  }

  void Step() {
    WatchNewWindows();
    const int kind = Below(100);
    if (kind < 30) {
      ClickControl();
    } else if (kind < 55) {
      PressSurface();
    } else if (kind < 75) {
      TypeIntoBox();
    } else if (kind < 83) {
      PressEnterOnControl();
    } else if (kind < 89) {
      UseDialogLists();
    } else if (kind < 94) {
      OpenChart();
    } else if (kind < 97) {
      CloseOther(Below(2) == 0);
    } else {
      last_ = "events";
      QApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages_ += flow_.Messages().Shown().size();
    flow_.Messages().ClearShown();
  }

 private:
  int Below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
  }
  template <typename T>
  T* Pick(const QList<T*>& items) {
    return items.isEmpty() ? nullptr : items[Below(static_cast<int>(items.size()))];
  }

  // Main window, dialog and chart, those that are open.
  QList<QWidget*> Windows() const {
    QList<QWidget*> windows{flow_.Main()};
    if (flow_.Dialog()) windows << flow_.Dialog();
    if (flow_.Chart()) windows << flow_.Chart();
    return windows;
  }

  // Counts the openings; a dialog that cannot save ends the program, which
  // here is only counted too.
  void WatchNewWindows() {
    if (flow_.Chart() != watchedChart_) {
      watchedChart_ = flow_.Chart();
      if (watchedChart_) ++chartsOpened_;
    }
    if (flow_.Dialog() != watchedDialog_) {
      watchedDialog_ = flow_.Dialog();
      if (watchedDialog_) {
        ++dialogsOpened_;
        watchedDialog_->SetEndProgram([this] { ++programEnds_; });
      }
    }
  }

  // The form's own controls: the menu bar's buttons open popup menus that run
  // a loop of their own, which random presses cannot close; the menus are
  // tried by their actions in the window tests.
  template <typename Control>
  static QList<Control*> FormControls(QWidget* window) {
    QList<Control*> controls;
    for (Control* c : window->findChildren<Control*>()) {
      bool inMenuBar = false;
      for (QWidget* up = c; up != nullptr && up != window; up = up->parentWidget()) {
        if (qobject_cast<QMenuBar*>(up)) inMenuBar = true;
      }
      if (!inMenuBar) controls << c;
    }
    return controls;
  }

  static std::string NameOf(const QWidget* window) {
    return window->metaObject()->className();
  }

  void ClickControl() {
    QWidget* window = Pick(Windows());
    QAbstractButton* button = Pick(FormControls<QAbstractButton>(window));
    last_ = "click " + NameOf(window) + " " + button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Inside the picture and up to a tenth of its size beyond each edge.
  void PressSurface() {
    QWidget* window = Pick(Windows());
    auto* surface = window->findChild<SurfaceWidget*>(QStringLiteral("Picture1"));
    if (surface == nullptr) return;
    const QSize size = surface->size();
    const QPoint at(Below(size.width() * 12 / 10) - size.width() / 10,
                    Below(size.height() * 12 / 10) - size.height() / 10);
    const Qt::MouseButton button = kButtons[Below(kButtons.size())];
    const Qt::KeyboardModifiers modifiers = kModifiers[Below(kModifiers.size())];
    last_ = "press " + NameOf(window) + " " + std::to_string(at.x()) + "," +
            std::to_string(at.y()) + " button " + std::to_string(button) + " modifiers " +
            std::to_string(modifiers.toInt());
    QTest::mouseClick(surface, button, modifiers, at);
  }

  QString Junk(int length) {
    // Printable ASCII without path separators, so that no typed path leads
    // out of the working directory, and a few letters beyond it.
    static const QString kLetters = QString::fromUtf8(
        " !\"#$%&'()*+,-.0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz"
        "{|}~\u00e9\u00df\u2609\u4e2d");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text += kLetters[Below(static_cast<int>(kLetters.size()))];
    return text;
  }

  // Key by key; letters beyond ASCII come as key events carrying their text.
  static void Type(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClick(box, static_cast<char>(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  void TypeIntoBox() {
    QWidget* window = Pick(Windows());
    QLineEdit* box = Pick(window->findChildren<QLineEdit*>());
    if (box == nullptr) return;
    const int kind = Below(5);
    last_ = "type " + std::to_string(kind) + " into " + NameOf(window) + " " +
            box->objectName().toStdString();
    box->clear();
    if (kind == 0) {
      box->setText(Junk(kHugeText - 1));
      Type(box, Junk(1));
    } else if (kind == 1) {
      Type(box, Junk(1 + Below(30)));
    } else if (kind == 2) {
      Type(box, QString::fromLatin1(kEdgeTexts[Below(std::size(kEdgeTexts))]));
    } else if (kind == 3) {
      box->setText(QString::fromStdString((dir_.Path() / "marks" / "soak.mrk").string()));
    }
    QTest::keyClick(box, Qt::Key_Return);
  }

  void PressEnterOnControl() {
    QWidget* window = Pick(Windows());
    QList<QWidget*> controls;
    for (QWidget* child : FormControls<QWidget>(window)) {
      if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QListWidget*>(child) ||
          qobject_cast<QLineEdit*>(child)) {
        controls << child;
      }
    }
    QWidget* control = Pick(controls);
    last_ = "enter on " + NameOf(window) + " " + control->objectName().toStdString();
    QTest::keyClick(control, Qt::Key_Return);
  }

  // The file list clicked or double-clicked, a folder inside the working
  // directory entered, the shown drive chosen again.
  void UseDialogLists() {
    SettingsDialog* dialog = flow_.Dialog();
    if (dialog == nullptr) return;
    const int kind = Below(3);
    if (kind == 0) {
      auto* files = dialog->findChild<QListWidget*>(QStringLiteral("File1"));
      QListWidgetItem* item = files->count() ? files->item(Below(files->count())) : nullptr;
      if (item == nullptr) return;
      last_ = "file " + item->text().toStdString();
      files->scrollToItem(item);
      const QPoint at = files->visualItemRect(item).center();
      if (Below(2) == 0) {
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
      } else {
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
      }
    } else if (kind == 1) {
      auto* folders = dialog->findChild<QListWidget*>(QStringLiteral("Dir1"));
      const QString inside = QString::fromStdString(dir_.Path().string());
      QList<QListWidgetItem*> within;
      for (int i = 0; i < folders->count(); ++i) {
        if (folders->item(i)->data(Qt::UserRole).toString().startsWith(inside)) {
          within << folders->item(i);
        }
      }
      QListWidgetItem* item = Pick(within);
      if (item == nullptr) return;
      last_ = "folder " + item->data(Qt::UserRole).toString().toStdString();
      folders->scrollToItem(item);
      QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {},
                         folders->visualItemRect(item).center());
    } else {
      // As the drive list's popup does when its shown entry is picked.
      auto* drives = dialog->findChild<QComboBox*>(QStringLiteral("Drive1"));
      last_ = "drive " + drives->currentText().toStdString();
      emit drives->activated(drives->currentIndex());
    }
  }

  // A press on the zoomed main view with the right button.
  void OpenChart() {
    MainWindow* main = flow_.Main();
    last_ = "open chart";
    if (main->View().View.ZoomMode == 0) kestrava::PressSurface(main->Picture(), 600, 900);
    kestrava::PressSurface(main->Picture(), Below(1200), Below(1000), Qt::RightButton);
  }

  void CloseOther(bool chart) {
    if (chart && flow_.Chart()) {
      last_ = "close chart";
      flow_.Chart()->close();
    } else if (!chart && flow_.Dialog()) {
      last_ = "close dialog";
      flow_.Dialog()->close();
    }
  }

  const int pixmapCacheLimit_ = QPixmapCache::cacheLimit();
  std::mt19937 random_;
  ShippedWorkDir dir_;
  WindowFlow flow_;
  QPointer<SettingsDialog> watchedDialog_;
  QPointer<ChartWindow> watchedChart_;
  int chartsOpened_ = 0;
  int dialogsOpened_ = 0;
  int programEnds_ = 0;
  // Messages are counted and dropped: the program shows each and forgets it.
  long messages_ = 0;
  std::string last_;
};

TEST(Soak, RandomEventsOverTheThreeWindowsNeitherCrashNorBlockNorGrow) {
  const long events = SoakEvents();
  Soak soak(20240115);
  ASSERT_TRUE(soak.Start());
  soak.WarmUp();
  long settledKilobytes = 0;
  for (long i = 1; i <= events; ++i) {
    soak.Step();
    // Every redraw takes the busy pointer down again, and the program lives on.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr)
        << "after event " << i << ": " << soak.LastEvent();
    ASSERT_TRUE(soak.Flow().Main()->isVisible()) << "after event " << i << ": " << soak.LastEvent();
    if (i == kSettledEvents) settledKilobytes = soak.SettledKilobytes();
  }
  EXPECT_EQ(soak.ProgramEnds(), 0);
  EXPECT_GT(soak.ChartsOpened(), 0);
  EXPECT_GT(soak.DialogsOpened(), 0);
  const long endKilobytes = soak.SettledKilobytes();
  std::cout << "soak: " << events << " events, " << soak.ChartsOpened() << " charts and "
            << soak.DialogsOpened() << " dialogs opened, " << soak.Messages() << " messages; "
            << settledKilobytes << " kB after " << kSettledEvents << " events, " << endKilobytes
            << " kB at the end, VmRSS " << ResidentKilobytes() << " kB\n";
  if (events >= 2 * kSettledEvents) {
    EXPECT_LE(endKilobytes - settledKilobytes, kMostGrowthKilobytes);
  }
}

}  // namespace
}  // namespace kestrava
