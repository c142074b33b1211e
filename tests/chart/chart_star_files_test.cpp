#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chart/chart_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// Ten bright stars one degree apart from `firstRa`, at declination 10.
std::vector<TestStar> TenStarsFrom(float firstRa) {
  std::vector<TestStar> stars;
  for (int i = 0; i < 10; ++i) stars.push_back({firstRa + i, 10, 3, 2});
  return stars;
}

TEST_F(ChartTest, AStarFileChangedWhileTheChartIsOpenIsIndexedAnew) {
  // Rewritten longer, and rewritten at the same length with another time:
  // both are noticed at the next redraw.
  WriteStar3({});
  WriteStar2({{75, 10, 3, 2}});
  OpenAt(75, 10);
  EXPECT_EQ(view.PlottedStarCount(), 1);

  WriteStar2(TenStarsFrom(70));
  Redraw(40);
  EXPECT_EQ(view.PlottedStarCount(), 10);

  const fs::file_time_type before = fs::last_write_time(dir.Path() / "STAR2.BIN");
  WriteStar2(TenStarsFrom(60));
  fs::last_write_time(dir.Path() / "STAR2.BIN", before + std::chrono::seconds(1));
  Redraw(40);
  // The chart spans 57.5..92.5 degrees of right ascension at this centre.
  EXPECT_EQ(view.PlottedStarCount(), 10);
  EXPECT_EQ(view.PlottedStars.front().Ra, 60);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ChartTest, AStarFileRewrittenInPlaceWithItsTimesPutBackIsDrawnAnewInBothProjections) {
  // The same number of stars, so the same size, and the old modification
  // time: only the change time tells the file from the one indexed.
  WriteStar3({});
  for (const ChartProjection projection : {ChartProjection::Classic, ChartProjection::True}) {
    SCOPED_TRACE(projection == ChartProjection::True ? "true" : "classic");
    view.Projection = projection;
    WriteStar2(TenStarsFrom(70));
    OpenAt(75, 10);
    ASSERT_EQ(view.PlottedStarCount(), 10);
    EXPECT_EQ(view.PlottedStars.front().Ra, 70);

    dir.RewriteKeepingTimes("STAR2.BIN", Star2Bytes(TenStarsFrom(60)));
    Redraw(40);
    // The chart spans 57.5..92.5 degrees of right ascension at this centre.
    ASSERT_EQ(view.PlottedStarCount(), 10);
    EXPECT_EQ(view.PlottedStars.front().Ra, 60);
  }
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ChartTest, AStarFileThatCannotBeReadOrIsHugeIsToldInBothProjectionsAndNotRead) {
  WriteStar3({});
  const struct {
    const char* what;
    const char* reason;
  } cases[] = {{"memory", "STAR2.BIN\" is not read (Input/output error)"},
               {"sparse", "STAR2.BIN\" is not read (larger than 64 MiB"}};
  for (const ChartProjection projection : {ChartProjection::Classic, ChartProjection::True}) {
    view.Projection = projection;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) +
                   (projection == ChartProjection::True ? " true" : " classic"));
      fs::remove(dir.Path() / "STAR2.BIN");
      if (std::string(c.what) == "memory") {
        fs::create_symlink("/proc/self/mem", dir.Path() / "STAR2.BIN");
      } else {
        fs::resize_file(dir.Write("STAR2.BIN", ""), std::uintmax_t{4} << 30);
      }
      const size_t before = messages.All().size();
      OpenAt(75, 10);
      EXPECT_EQ(view.PlottedStarCount(), 0);
      ASSERT_EQ(messages.All().size(), before + 1);
      EXPECT_NE(messages.All().back().find(c.reason), std::string::npos) << messages.All().back();
    }
  }
}

TEST_F(ChartTest, AStarFileOfZerosIsPlottedOnceAndAHugeOneIsToldAndNotRead) {
  // 32 MiB of zeros: two million equal records at 0h, +0 degrees.
  WriteStar3({});
  fs::resize_file(dir.Write("STAR2.BIN", ""), 32 << 20);
  OpenAt(1, 0);
  EXPECT_EQ(view.PlottedStarCount(), 1);
  EXPECT_EQ(Dots().size(), 1u);
  EXPECT_TRUE(messages.All().empty());

  // 256 MiB, sparse: larger than any catalogue, named once and not read.
  fs::resize_file(dir.Path() / "STAR2.BIN", 256 << 20);
  OpenAt(1, 0);
  Redraw(40);
  EXPECT_EQ(view.PlottedStarCount(), 0);
  EXPECT_EQ(view.LastRedrawRecordsRead.Star2, 0);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("STAR2.BIN\" is not read (larger than 64 MiB"),
            std::string::npos)
      << messages.All()[0];
}

TEST_F(ChartTest, AStarFileThatIsNoPlainFileIsToldWithoutWaiting) {
  // A FIFO would hold the opening for good; /dev/zero never ends.
  for (const char* kind : {"fifo", "device"}) {
    SCOPED_TRACE(kind);
    fs::remove(dir.Path() / "STAR2.BIN");
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(::mkfifo((dir.Path() / "STAR2.BIN").c_str(), 0644), 0);
    } else {
      fs::create_symlink("/dev/zero", dir.Path() / "STAR2.BIN");
    }
    const size_t before = messages.All().size();
    OpenAt(75, 10);
    EXPECT_EQ(view.PlottedStarCount(), 0);
    ASSERT_EQ(messages.All().size(), before + 1);
    EXPECT_NE(messages.All().back().find("not a regular file"), std::string::npos)
        << messages.All().back();
  }
}

}  // namespace
}  // namespace kestrava
