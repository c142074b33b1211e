// The star index by cells of the sky, against a brute-force scan of the same
// files with ERFA's separation.
#include "catalog/sky_star_index.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/star_file_bytes.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

std::filesystem::path Shipped(const char* name) {
  return std::filesystem::path(KESTRAVA_DATA_DIR) / name;
}

double Separation(double ra1, double dec1, double ra2, double dec2) {
  return eraSeps(ra1 * ERFA_DD2R, dec1 * ERFA_DD2R, ra2 * ERFA_DD2R, dec2 * ERFA_DD2R) / ERFA_DD2R;
}

// A star as a sortable key, to compare selections as sets.
using StarKey = std::tuple<double, double, double, double>;

StarKey KeyOf(const ChartStar& s) {
  return {s.Ra, s.Dec, s.Magnitude, s.ColourCode};
}

std::vector<ChartStar> AllStars(const std::filesystem::path& file, int recordSize) {
  std::vector<ChartStar> stars;
  StarFileReader reader(file, recordSize);
  ChartStar star;
  while (reader.Next(star)) stars.push_back(star);
  return stars;
}

// Faint stars spread evenly over the whole sphere from a fixed seed, with
// some on both poles and either side of 0 h, sorted by right ascension as the
// shipped file is.
std::string SpreadFaintFile(int count) {
  std::mt19937 random(20261220);
  auto uniform = [&random] { return random() / 4294967296.0; };
  std::vector<std::pair<float, float>> packed;
  auto add = [&packed](double ra, double dec, int code, double magnitude) {
    packed.emplace_back(static_cast<float>(std::floor(ra * 100) / 100 + code / 1000.0),
                        static_cast<float>(std::floor(dec * 100) / 100 + magnitude / 1000.0));
  };
  for (int i = 0; i < count; ++i) {
    add(360 * uniform(), std::asin(2 * uniform() - 1) / ERFA_DD2R, 1 + i % 7, 6.5 + i % 30 / 10.0);
  }
  for (double ra : {0.0, 90.0, 180.0, 359.99}) {
    add(ra, 89.99, 5, 8);
    add(ra, -90, 4, 9);
  }
  std::sort(packed.begin(), packed.end());
  std::string bytes;
  for (const auto& [ra, dec] : packed) bytes += LittleEndianBytes({ra, dec});
  return bytes;
}

struct ConeCase {
  const char* where;
  SkyCone cone;
};

// A 9.6 degree chart's circle (radius 7.77 degrees), narrower ones, both
// poles, Polaris, and fields across 0 h.
const std::vector<ConeCase> kCones = {
    {"north pole", {0, 90, 7.77}},
    {"Polaris", {37.95, 89.26, 7.77}},
    {"near the pole", {123, 84, 7.77}},
    {"south pole", {0, -90, 2}},
    {"south of the pole", {250, -88.5, 7.77}},
    {"M31", {10.68, 41.27, 7.77}},
    {"across 0 h", {359.5, 20, 7.77}},
    {"just past 0 h", {0.3, -35, 1.2}},
    {"equator", {83.8, 0, 0.3}},
    {"Cygnus", {305, 40, 7.77}},
};

TEST(SkyStarIndex, SelectsEveryStarOfTheConeThatABruteForceScanFindsAndFewOthers) {
  TempDir dir;
  struct File {
    std::filesystem::path path;
    int recordSize;
  };
  const std::vector<File> files = {
      {Shipped(kStar3FileName), kStar3RecordSize},
      {Shipped(kStar2FileName), kStar2RecordSize},
      {dir.Write("spread.bin", SpreadFaintFile(60000)), kStar3RecordSize},
  };
  for (const File& file : files) {
    const SkyStarIndex index = SkyStarIndex::Build(file.path, file.recordSize);
    const std::vector<ChartStar> all = AllStars(file.path, file.recordSize);
    ASSERT_TRUE(index.Opened());
    ASSERT_EQ(index.RecordCount(), static_cast<std::int64_t>(all.size()));
    for (const ConeCase& c : kCones) {
      SCOPED_TRACE(file.path.filename().string() + " " + c.where);
      std::vector<ChartStar> selected;
      const SkySelection result = index.Select(c.cone, selected);
      EXPECT_EQ(result.StarsKept, static_cast<std::int64_t>(selected.size()));
      std::vector<StarKey> kept;
      for (const ChartStar& s : selected) kept.push_back(KeyOf(s));
      std::sort(kept.begin(), kept.end());
      EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << "a star twice";

      std::vector<StarKey> inCone;
      for (const ChartStar& s : all) {
        if (Separation(s.Ra, s.Dec, c.cone.Ra, c.cone.Dec) <= c.cone.Radius)
          inCone.push_back(KeyOf(s));
      }
      std::sort(inCone.begin(), inCone.end());
      EXPECT_TRUE(std::includes(kept.begin(), kept.end(), inCone.begin(), inCone.end()))
          << inCone.size() << " in the cone, " << kept.size() << " kept";
      // Cells of half a degree on a field of 7.77: the reading stays within
      // twice what the cone holds (a strip of right ascension read ten times as much).
      if (c.cone.Radius > 5 && file.recordSize == kStar3RecordSize) {
        EXPECT_LE(result.RecordsRead, 2 * static_cast<std::int64_t>(inCone.size()));
      }
    }
  }
}

// A rectangle of the plane touching the sky at a centre, as a chart's
// surface is, turned by `turnDeg` from north through east; half sizes in
// radians of the plane.
struct RectangleCase {
  const char* where;
  double ra, dec;
  double halfXi, halfEta;
  double turnDeg;
};

// The 9.6 degree chart's rectangle (12.2 by 9.6 degrees) about fields of the
// cone cases, turned and not, a narrow one, and ones holding a pole.
const std::vector<RectangleCase> kRectangles = {
    {"Cygnus", 305, 40, 0.1066, 0.0838, 0},
    {"M31 turned", 10.68, 41.27, 0.1066, 0.0838, 30},
    {"across 0 h", 359.5, 20, 0.1066, 0.0838, 0},
    {"near the pole", 123, 84, 0.1066, 0.0838, -50},
    {"south of the pole", 250, -82, 0.1066, 0.0838, 90},
    {"narrow", 0.3, -35, 0.0187, 0.0148, 10},
    {"Polaris, round the pole", 37.95, 89.26, 0.1066, 0.0838, 0},
    {"round the south pole, turned", 200, -87, 0.1066, 0.0838, 20},
};

// The standard coordinates of a place on the rectangle's own axes, through
// ERFA; false when it has no point on the plane.
bool OnRectangle(const RectangleCase& r, double ra, double dec) {
  double xi = 0, eta = 0;
  if (eraTpxes(ra * ERFA_DD2R, dec * ERFA_DD2R, r.ra * ERFA_DD2R, r.dec * ERFA_DD2R, &xi, &eta)) {
    return false;
  }
  const double c = std::cos(r.turnDeg * ERFA_DD2R), s = std::sin(r.turnDeg * ERFA_DD2R);
  return std::abs(xi * c - eta * s) <= r.halfXi && std::abs(xi * s + eta * c) <= r.halfEta;
}

SkyQuadrilateral CornersOf(const RectangleCase& r) {
  SkyQuadrilateral q;
  const double c = std::cos(r.turnDeg * ERFA_DD2R), s = std::sin(r.turnDeg * ERFA_DD2R);
  const double signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int k = 0; k < 4; ++k) {
    const double u = signs[k][0] * r.halfXi, v = signs[k][1] * r.halfEta;
    double ra = 0, dec = 0;
    eraTpsts(u * c + v * s, -u * s + v * c, r.ra * ERFA_DD2R, r.dec * ERFA_DD2R, &ra, &dec);
    eraS2c(ra, dec, q.Corners[k].data());
  }
  return q;
}

TEST(SkyStarIndex, SelectsEveryStarOfARectangleOfTheSkyAndLittleElse) {
  TempDir dir;
  const std::filesystem::path spread = dir.Write("spread.bin", SpreadFaintFile(60000));
  for (const std::filesystem::path& file : {Shipped(kStar3FileName), spread}) {
    const SkyStarIndex index = SkyStarIndex::Build(file, kStar3RecordSize);
    const std::vector<ChartStar> all = AllStars(file, kStar3RecordSize);
    for (const RectangleCase& r : kRectangles) {
      SCOPED_TRACE(file.filename().string() + " " + r.where);
      const SkyCone cone{r.ra, r.dec, std::atan(std::hypot(r.halfXi, r.halfEta)) / ERFA_DD2R};
      std::vector<std::int32_t> records;
      const SkySelection result = index.SelectRecords(cone, CornersOf(r), std::numeric_limits<double>::infinity(), records);
      EXPECT_EQ(result.StarsKept, static_cast<std::int64_t>(records.size()));
      // Each record comes with its unit vector, as exact as single precision.
      std::vector<ChartStar> selected;
      for (const std::int32_t n : records) {
        const ChartStar star = index.Star(n);
        double v[3];
        eraS2c(star.Ra * ERFA_DD2R, star.Dec * ERFA_DD2R, v);
        std::array<double, 3> axis;
        StarMotion motion;
        index.AxisAndMotion(n, axis, motion);
        for (int k = 0; k < 3; ++k) ASSERT_NEAR(axis[k], v[k], 6e-8) << star.Ra;
        EXPECT_EQ(motion.ParallaxRad, 0);
        selected.push_back(star);
      }
      std::vector<StarKey> kept;
      for (const ChartStar& s : selected) kept.push_back(KeyOf(s));
      std::sort(kept.begin(), kept.end());
      EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << "a star twice";
      std::vector<StarKey> inside;
      for (const ChartStar& s : all) {
        if (OnRectangle(r, s.Ra, s.Dec)) inside.push_back(KeyOf(s));
      }
      std::sort(inside.begin(), inside.end());
      ASSERT_FALSE(inside.empty());
      EXPECT_TRUE(std::includes(kept.begin(), kept.end(), inside.begin(), inside.end()))
          << inside.size() << " inside, " << kept.size() << " kept";
      // The circle about the rectangle holds 1.6 times as much; the cells the
      // rectangle meets read little more than it holds, round a pole as well.
      EXPECT_LE(result.RecordsRead, 1.25 * static_cast<double>(inside.size()) + 20);
    }
  }
}

TEST(SkyStarIndex, AStarOnAPoleOrOnTheEdgeOfACellIsFoundFromEitherSide) {
  TempDir dir;
  // The poles, corners of cells, 0 h, and a star a hair south of the equator
  // and west of 0 h whose cell is found by rounding (to the equator's north
  // and to 360 degrees).
  const auto file =
      dir.Write("edges.bin", LittleEndianBytes({0,    90,    5, 1, 180,       -90,       5, 2,
                                                0.5f, 10.5f, 6, 3, 359.5f,    -0.5f,     6, 4,  //
                                                0,    0,     6, 5, -4.7e-21f, -3.4e-37f, 6, 6}));
  const SkyStarIndex index = SkyStarIndex::Build(file, kStar2RecordSize);
  struct Case {
    SkyCone cone;
    std::vector<double> colourCodes;
  };
  const std::vector<Case> cases = {
      {{123, 89.5, 0.6}, {1}},
      {{300, -89.9, 0.2}, {2}},
      {{0.4, 10.4, 0.2}, {3}},
      {{0.6, 10.6, 0.2}, {3}},
      {{0.2, -0.2, 0.8}, {4, 5, 6}},
      {{359.8, 0.2, 0.8}, {4, 5, 6}},
      // A cone of a ten-millionth of a degree, nearly a hemisphere, the whole sky.
      {{0, 0, 1e-7}, {5, 6}},
      {{0, 0, 89}, {3, 4, 5, 6}},
      {{0, 0, 180}, {1, 2, 3, 4, 5, 6}},
      {{180, 0, 180}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    std::vector<ChartStar> stars;
    index.Select(c.cone, stars);
    std::vector<double> codes;
    for (const ChartStar& s : stars) {
      if (Separation(s.Ra, s.Dec, c.cone.Ra, c.cone.Dec) <= c.cone.Radius)
        codes.push_back(s.ColourCode);
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, c.colourCodes) << c.cone.Ra << " " << c.cone.Dec;
  }
}

TEST(SkyStarIndex, AnUnsortedDamagedOrMissingFileGivesWhatCanBePlaced) {
  TempDir dir;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Out of order, a record of no number, a declination beyond the pole, and
  // three stray bytes of a record cut short.
  const std::string damaged = LittleEndianBytes({200, 5, 6,   1,  10, 5, 6,     2,    nan, 5,
                                                 6,   3, 100, 95, 6,  4, 10.2f, 5.1f, 6,   5}) +
                              "abc";
  const SkyStarIndex index =
      SkyStarIndex::Build(dir.Write("damaged.bin", damaged), kStar2RecordSize);
  EXPECT_TRUE(index.Opened());
  EXPECT_FALSE(index.WholeFile());
  EXPECT_EQ(index.RecordCount(), 3);
  EXPECT_EQ(index.LeftOut(), 2);
  std::vector<ChartStar> stars;
  index.Select({10, 5, 1}, stars);
  ASSERT_EQ(stars.size(), 2u);
  stars.clear();
  index.Select({200, 5, 1}, stars);
  EXPECT_EQ(stars.size(), 1u);

  for (const auto& missing : {dir.Path() / "none.bin", dir.Path()}) {
    const SkyStarIndex nothing = SkyStarIndex::Build(missing, kStar3RecordSize);
    EXPECT_FALSE(nothing.Opened());
    stars.clear();
    EXPECT_EQ(nothing.Select({0, 90, 10}, stars).RecordsRead, 0);
    EXPECT_TRUE(stars.empty());
  }
}

}  // namespace
}  // namespace kestrava
