#pragma once

#include <QColor>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>

#include "catalog/temp_dir.h"
#include "ui/form_controls.h"

namespace kestrava {

// A temporary working directory holding copies of the shipped data files, as
// the program finds them where it is started, and a kestrava.conf that sets
// the classic clock, 9 hours ahead of UT, whatever the computer's zone is
// (ZoneFree leaves it out: the computer's zone is then the clock). With a
// name, the directory of that name in a fresh one (TempDir).
class ShippedWorkDir : public TempDir {
 public:
  enum Clock { ClassicClock, ZoneFree };
  explicit ShippedWorkDir(Clock clock = ClassicClock, std::string_view name = {}) : TempDir(name) {
    for (const auto& entry : std::filesystem::directory_iterator(KESTRAVA_DATA_DIR)) {
      if (entry.path().filename() == "README.md") continue;
      std::filesystem::copy_file(entry.path(), Path() / entry.path().filename());
    }
    if (clock == ClassicClock) Write("kestrava.conf", "zone = UTC+09:00\n");
  }
};

// 2024-01-15 16:30:00 UTC: 01:30:00 on the 16th on the clock 9 hours ahead,
// so a window that used the computer's own zone would show another day.
inline std::chrono::system_clock::time_point FixedInstant() {
  using namespace std::chrono;
  return sys_days{year{2024} / January / 15} + hours{16} + minutes{30};
}

// A computer's clock that stands at the fixed instant, so that no test reads
// the real one.
inline std::function<std::chrono::system_clock::time_point()> FixedClock() {
  return [] { return FixedInstant(); };
}

// A drawn horizon view: the light blue backdrop in its corner and more than a
// handful of pixels that are neither backdrop nor black sky.
inline bool ShowsSky(const QImage& picture) {
  const QColor backdrop(0, 0, 255);
  if (picture.pixelColor(2, 2) != backdrop) return false;
  int drawn = 0;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) {
      const QColor c = picture.pixelColor(x, y);
      if (c != backdrop && c != QColor(0, 0, 0)) ++drawn;
    }
  }
  return drawn > 50;
}

}  // namespace kestrava
