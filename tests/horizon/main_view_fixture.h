#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/time_base.h"
#include "catalog/observing_state.h"
#include "catalog/temp_dir.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/recording_surface.h"
#include "horizon/main_view.h"

namespace kestrava {

// Counts the busy pointer's showings and how deep they are nested now.
class CountingPointer : public BusyPointer {
 public:
  void Show() override {
    ++shown;
    ++depth;
  }
  void Restore() override { --depth; }
  int shown = 0;
  int depth = 0;
};

// Just south of the zenith at 35 N, 0.04 units from it in the whole sky: at the
// zenith itself the single-precision azimuth leaves the altitude's sign to chance.
inline constexpr double kNearZenithDec = 34.99;

// A main view at 140 E, 35 N on a January night (Sun and Moon down), with
// every check box cleared, colour chosen and a fresh directory for its files.
class MainViewTest : public ::testing::Test {
 protected:
  MainViewTest() : view(store, messages, pointer) {
    state.Place.Longitude = 140;
    state.Place.Latitude = 35;
    view.DateBox = "2026-01-15";
    view.TimeBox = "21:00:00";
    surface.SetFillStyle(FillStyle::kSolid);
  }

  // Local sidereal time, degrees, of the boxes' instant: a position at this
  // right ascension and kNearZenithDec is drawn on the zenith.
  double ZenithRa() const {
    TimeBase t;
    t.CurYear = 2026;
    t.CurMonth = 1;
    t.CurDay = 15;
    t.CurDayFraction = ReadNumber(view.TimeBox.substr(0, 2)) / 24;
    t.Longitude = state.Place.Longitude;
    t.Mjd = LocalClockToMjd(t);
    ComputeSidereal(t);
    return t.SiderealDeg;
  }

  std::vector<DrawOp> OpsOf(DrawOp::Kind kind, int colour) const {
    std::vector<DrawOp> result;
    for (const DrawOp& op : surface.OpsOf(kind)) {
      if (op.colour == colour) result.push_back(op);
    }
    return result;
  }

  TempDir dir;
  ObservingStore store{dir.Path()};
  ObservingState& state = store.State();
  CollectedMessages messages;
  CountingPointer pointer;
  MainView view;
  RecordingSurface surface{kSkySurfaceSize};
};

}  // namespace kestrava
