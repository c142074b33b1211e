// Night mode in every window the program opens: the pixels each one shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "ui/altitude_plot_window.h"
#include "ui/main_window_support.h"
#include "ui/object_card_window.h"
#include "ui/search_box.h"
#include "ui/tonight_window.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

// The most green or blue a pixel may hold at night: the window's reds are
// drawn without either, and a style's own greys would show far more.
constexpr int kMostGreenOrBlue = 24;

// The first pixel of the picture with more green or blue than the bound,
// as "x,y r g b", or empty when there is none.
std::string FirstPixelNotRed(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (std::max(c.green(), c.blue()) > kMostGreenOrBlue) {
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(c.red()) + " " +
               std::to_string(c.green()) + " " + std::to_string(c.blue());
      }
    }
  }
  return {};
}

class NightWindowsTest : public ::testing::Test {
 protected:
  NightWindowsTest() { flow.Messages().SetQuiet(true); }

  void SetUp() override {
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow.Main()));
  }
  static void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void OpenCard() {
    SearchBox& search = *flow.Planning()->Search();
    search.clear();
    QTest::keyClicks(&search, "Vega");
    QTest::keyClick(&search, Qt::Key_Return);
  }
  void OpenPlot() {
    flow.Main()->findChild<QAction*>("TonightAction")->trigger();
    TonightWindow* tonight = flow.Planning()->Tonight();
    ASSERT_NE(tonight, nullptr);
    tonight->Table().selectRow(0);
    Click(tonight, "TonightPlot");
  }

  ShippedWorkDir dir;
  WindowFlow flow{dir.Path(), FixedClock()};
};

// Each window opened in the day and after night mode is chosen, and opened
// again when night mode is already on: the window grabbed, controls and
// picture, and the altitude plot's own picture.
TEST_F(NightWindowsTest, EveryWindowShowsOnlyRedsAtNight) {
  struct Window {
    const char* name;
    std::function<void()> open;
    std::function<QWidget*()> window;
  } windows[] = {
      {"main", [] {}, [this] { return static_cast<QWidget*>(flow.Main()); }},
      {"settings", [this] { flow.OpenSettings(); },
       [this] { return static_cast<QWidget*>(flow.Dialog()); }},
      {"chart", [this] { flow.OpenChart(DrawnPlace{10.68, 41.27}); },
       [this] { return static_cast<QWidget*>(flow.Chart()); }},
      {"card", [this] { OpenCard(); },
       [this] { return static_cast<QWidget*>(flow.Planning()->Card()); }},
      {"tonight", [this] { OpenPlot(); },
       [this] { return static_cast<QWidget*>(flow.Planning()->Tonight()); }},
      {"plot", [this] { OpenPlot(); },
       [this] { return static_cast<QWidget*>(flow.Planning()->PlotWindow()); }},
      {"telescope", [this] { flow.OpenTelescope(); },
       [this] { return static_cast<QWidget*>(flow.TelescopeWin()); }},
  };
  QAction* night = flow.Main()->Menu().nightMode;
  for (bool openedAtNight : {false, true}) {
    SCOPED_TRACE(openedAtNight ? "opened at night" : "opened in the day");
    if (night->isChecked() != openedAtNight) night->trigger();
    for (const Window& w : windows) w.open();
    if (!night->isChecked()) night->trigger();
    ASSERT_TRUE(night->isChecked());
    for (const Window& w : windows) {
      SCOPED_TRACE(w.name);
      QWidget* window = w.window();
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(window->isVisible());
      EXPECT_EQ(FirstPixelNotRed(window->grab().toImage()), "");
    }
    EXPECT_EQ(FirstPixelNotRed(flow.Planning()->PlotWindow()->Picture()), "");
  }
}

}  // namespace
}  // namespace kestrava
