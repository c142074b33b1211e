// The star index kept across chart openings, on real files changed on disk.
#include "catalog/star_index_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "catalog/star_file_bytes.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// Stars of the bright file's layout around 05h30m +10deg.
std::string BrightStars(int count) {
  std::string bytes;
  // The stars lie 0.01 degrees apart in right ascension, so even five of them span only 0.04
  // degrees and all fall inside the selection made by StarsNear.
  for (int i = 0; i < count; ++i) bytes += LittleEndianBytes({82.5f + i * 0.01f, 10, 5, 7});
  return bytes;
}

std::int64_t StarsNear(const SkyStarIndex& index) {
  std::vector<ChartStar> stars;
  return index.Select({82.5, 10, 1}, stars).StarsKept;
}

TEST(StarIndexCache, GivesTheSameIndexUntilTheFileChangesAndThenBuildsItAgain) {
  TempDir dir;
  const auto file = dir.Write("STAR2.BIN", BrightStars(3));
  StarIndexCache cache;
  const auto first = cache.Get(file, kStar2RecordSize);
  EXPECT_EQ(StarsNear(*first), 3);
  EXPECT_EQ(cache.Get(file, kStar2RecordSize), first);
  EXPECT_EQ(cache.Builds(), 1);

  // Another size.
  dir.Write("STAR2.BIN", BrightStars(5));
  const auto grown = cache.Get(file, kStar2RecordSize);
  EXPECT_NE(grown, first);
  EXPECT_EQ(StarsNear(*grown), 5);
  EXPECT_EQ(StarsNear(*first), 3) << "an index in use stays as it was";

  // The same size written again in place with its times put back: told by
  // its change time, which no one can set back, and built again.
  std::string moved = BrightStars(5);
  moved.replace(0, 16, LittleEndianBytes({200, -40, 5, 7}));
  dir.RewriteKeepingTimes("STAR2.BIN", moved);
  const auto rewritten = cache.Get(file, kStar2RecordSize);
  EXPECT_NE(rewritten, grown);
  EXPECT_EQ(StarsNear(*rewritten), 4);
  EXPECT_EQ(cache.Builds(), 3);
  EXPECT_EQ(cache.Get(file, kStar2RecordSize), rewritten);
  EXPECT_EQ(cache.Builds(), 3);

  // Only its time changed: built again too.
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(10));
  EXPECT_NE(cache.Get(file, kStar2RecordSize), rewritten);
  EXPECT_EQ(cache.Builds(), 4);
}

TEST(StarIndexCache, AMissingFileIsIndexedWhenItAppearsAndEachFileIsKeptApart) {
  TempDir dir;
  StarIndexCache cache;
  const auto bright = dir.Path() / "STAR2.BIN";
  EXPECT_FALSE(cache.Get(bright, kStar2RecordSize)->Opened());
  EXPECT_FALSE(cache.Get(bright, kStar2RecordSize)->Opened());
  // The result for a missing file is kept too, so asking again does not build again.
  EXPECT_EQ(cache.Builds(), 1);
  dir.Write("STAR2.BIN", BrightStars(2));
  EXPECT_EQ(StarsNear(*cache.Get(bright, kStar2RecordSize)), 2);

  const auto faint = dir.Write("STAR3.BIN", LittleEndianBytes({82.501f, 10.0085f}));
  EXPECT_EQ(StarsNear(*cache.Get(faint, kStar3RecordSize)), 1);
  EXPECT_EQ(StarsNear(*cache.Get(bright, kStar2RecordSize)), 2);
  // The builds are the missing bright file, the bright file once written, and the faint file. The
  // last look at the bright file adds none, which shows that the faint one did not displace it.
  EXPECT_EQ(cache.Builds(), 3);

  std::filesystem::remove(faint);
  // A file that has gone must not be answered from the index kept for it.
  EXPECT_FALSE(cache.Get(faint, kStar3RecordSize)->Opened());
}

}  // namespace
}  // namespace kestrava
