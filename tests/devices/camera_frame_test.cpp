/*
 * Checks the step from a camera's sensor and a focal length to the angles its frame covers, and
 * the choice of that focal length among three sources.
 */
#include "devices/camera_frame.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(CameraFrame, SensorOnFocalLengthGivesTheSkyItCovers) {
  // 1280 x 1024 pixels of 5.2 um on 900 mm: 2 * atan(6.656 mm / 1800 mm) =
  // 0.4237 deg and 2 * atan(5.3248 mm / 1800 mm) = 0.3390 deg.
  const auto frame = FrameOfSensor({1280, 1024, 5.2, 5.2}, 900);
  ASSERT_TRUE(frame);
  EXPECT_NEAR(frame->WidthDeg, 0.4237, 5e-5);
  EXPECT_NEAR(frame->HeightDeg, 0.3390, 5e-5);
}

// The zero sits in a different place each time: pixel count, pixel size, focal length.
TEST(CameraFrame, EmptySensorOrFocalLengthGivesNoFrame) {
  EXPECT_FALSE(FrameOfSensor({0, 1024, 5.2, 5.2}, 900));
  EXPECT_FALSE(FrameOfSensor({1280, 1024, 0, 5.2}, 900));
  EXPECT_FALSE(FrameOfSensor({1280, 1024, 5.2, 5.2}, 0));
}

// The first positive value wins. Zero and -1 both count as not given, and with no source left the
// result is empty.
TEST(CameraFrame, FocalLengthComesFromCameraThenMountThenSettings) {
  struct Case {
    double Camera, Mount, Settings;
    std::optional<double> Chosen;
  };
  const Case cases[] = {
      {400, 900, 1200, 400},
      {0, 900, 1200, 900},
      {0, 0, 1200, 1200},
      {-1, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseFocalLength(c.Camera, c.Mount, c.Settings), c.Chosen)
        << c.Camera << " " << c.Mount << " " << c.Settings;
  }
}

}  // namespace
}  // namespace kestrava
