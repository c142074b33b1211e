// The horizon view's backdrop, kept by the window's surface from one redraw
// to the next, gives the very picture a fresh surface draws.
#include <gtest/gtest.h>

#include <chrono>

#include "astro/ephemeris_file.h"
#include "catalog/observing_state.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/press_codes.h"
#include "horizon/main_view.h"
#include "render/qimage_surface.h"

namespace kestrava {
namespace {

QImageSurface WindowSurface(const ColourStyle& style) {
  return QImageSurface(kSkySurfaceSize, QSize(455, 367), 1.0, style);
}

// The shipped sky on a January evening with every layer on.
class KeptBackdropTest : public ::testing::TestWithParam<SkyMethod> {
 protected:
  KeptBackdropTest() : view(store, messages, busy, &ephemeris) {}

  void StartOn(Surface& surface) {
    ASSERT_TRUE(view.StartUp(
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 26} + std::chrono::hours{12}, surface));
    state.Method = GetParam();
    view.ShowStars = view.ShowNebulae = view.ShowConstellations = view.ShowPlanets = view.ShowGrid =
        true;
    view.RedrawSky(surface);
  }

  // Draws the view's present state on a surface of its own.
  QImage Fresh(const ColourStyle& style) const {
    QImageSurface fresh = WindowSurface(style);
    view.DrawSky(fresh);
    return fresh.Image();
  }

  ObservingStore store{KESTRAVA_DATA_DIR};
  ObservingState& state = store.State();
  CollectedMessages messages;
  BusyPointer busy;
  EphemerisFile ephemeris;
  MainView view;
};

TEST_P(KeptBackdropTest, EveryRedrawIsThePictureAFreshSurfaceDraws) {
  QImageSurface window = WindowSurface(LegibleColours());
  StartOn(window);
  EXPECT_EQ(window.Image(), Fresh(LegibleColours()));
  // Another instant: the backdrop is put back, the sky drawn anew over it.
  view.StepForward();
  view.RedrawSky(window);
  EXPECT_EQ(window.Image(), Fresh(LegibleColours()));
  // The grid switched off and on, the view zoomed and turned: each backdrop
  // differs from the one kept.
  view.ShowGrid = false;
  view.RedrawSky(window);
  EXPECT_EQ(window.Image(), Fresh(LegibleColours()));
  view.ShowGrid = true;
  view.Press(kLeftButton, 0, 400, 300, window);
  EXPECT_EQ(window.Image(), Fresh(LegibleColours()));
  view.Press(kLeftButton, 0, 900, 700, window);
  EXPECT_EQ(window.Image(), Fresh(LegibleColours()));
  // Night mode: the same operations in other colours.
  window.SetStyle(NightColours(LegibleColours()));
  view.RedrawSky(window);
  EXPECT_EQ(window.Image(), Fresh(NightColours(LegibleColours())));
}

INSTANTIATE_TEST_SUITE_P(BothMethods, KeptBackdropTest,
                         ::testing::Values(SkyMethod::Classic, SkyMethod::True));

}  // namespace
}  // namespace kestrava
