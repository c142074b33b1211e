#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/observing_state.h"
#include "catalog/star_files.h"
#include "catalog/temp_dir.h"
#include "chart/chart_view.h"
#include "common/messages.h"
#include "common/recording_surface.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// A star of the synthetic files: position in degrees, magnitude, colour code.
struct TestStar {
  float Ra;
  float Dec;
  float Magnitude;
  float ColourCode;
};

inline void AppendFloat(std::string& bytes, float value) {
  char raw[4];
  std::memcpy(raw, &value, 4);
  bytes.append(raw, 4);
}

inline std::string Star2Bytes(const std::vector<TestStar>& stars) {
  std::string bytes;
  for (const TestStar& s : stars) {
    AppendFloat(bytes, s.Ra);
    AppendFloat(bytes, s.Dec);
    AppendFloat(bytes, s.Magnitude);
    AppendFloat(bytes, s.ColourCode);
  }
  return bytes;
}

// Packs like the faint file: the 0.01 degree bin plus code / 1000 and
// magnitude / 1000. Positions should already sit on a bin.
inline std::string Star3Bytes(const std::vector<TestStar>& stars) {
  std::string bytes;
  for (const TestStar& s : stars) {
    AppendFloat(bytes,
                static_cast<float>(std::floor(s.Ra * 100.0 + 1e-6) / 100 + s.ColourCode / 1000.0));
    AppendFloat(bytes,
                static_cast<float>(std::floor(s.Dec * 100.0 + 1e-6) / 100 + s.Magnitude / 1000.0));
  }
  return bytes;
}

// Centred on 05h00.0m +10deg, this field puts the chart's edges on exact
// values: 57.5..92.5 degrees by -3.75..23.75 at 200 units per degree.
inline constexpr double kExactField = 27.5;

// A chart window on a recording surface over a temporary directory, with the
// switches off, colour mode and the default camera frame, in the classic
// projection and the classic colours, whose exact edges and star widths these
// tests work from.
class ChartTest : public ::testing::Test {
 protected:
  ChartTest() : surface(SurfaceSize{7000, 5500}), view(state, messages, busy, dir.Path()) {
    view.Projection = ChartProjection::Classic;
    state.Display.ZoomDownFactor = 0.7;
    state.Optics.FrameWidthDeg = 0.7;
    state.Optics.FrameHeightDeg = 0.5f;
    state.Display.ClassicColours = true;
  }

  void WriteStar2(const std::vector<TestStar>& stars) { dir.Write("STAR2.BIN", Star2Bytes(stars)); }
  void WriteStar3(const std::vector<TestStar>& stars) { dir.Write("STAR3.BIN", Star3Bytes(stars)); }
  void WriteStarFiles(const std::vector<TestStar>& bright, const std::vector<TestStar>& faint) {
    WriteStar2(bright);
    WriteStar3(faint);
  }

  // Opens the window centred on (ra, dec) degrees on `sky`, then sets the
  // field and redraws when it is not the opening 40 degrees.
  void OpenAt(double ra, double dec, double field = 40) {
    surface.Clear();
    view.Open({ra, dec}, sky, surface);
    if (field != 40) Redraw(field);
  }

  void Redraw(double field) {
    view.FieldHeight = field;
    surface.Clear();
    view.RedrawChart(sky, surface);
  }

  // The star dots drawn, in order.
  std::vector<DrawOp> Dots() const { return surface.OpsOf(DrawOp::Kind::kPoint); }

  TempDir dir;
  ObservingState state;
  // The sky the chart is given: the classic method's frame, no bodies.
  SkySnapshot sky;
  CollectedMessages messages;
  BusyPointer busy;
  RecordingSurface surface;
  ChartView view;
};

}  // namespace kestrava
