/*
 * Checks star records read through SkyStarIndex, from the shipped deep star file and from small
 * files made for a test. The shipped index is built once and shared; RecordNear turns a known
 * place and magnitude into a record number, with which Star and AxisAndMotion give the values to
 * compare. Those are held against the numbers of the sources and, carried to other dates, against
 * ERFA. The last two tests write bytes from DeepStarFileBytes to a temporary folder, to check the
 * choice by magnitude and the refusal of damaged files.
 */
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "astro/chebyshev_ephemeris.h"
#include "astro/star_places.h"
#include "catalog/sky_star_index.h"
#include "catalog/star_file_bytes.h"
#include "catalog/temp_dir.h"
#include "astro/shipped_ephemeris.h"

namespace kestrava {
namespace {

// 180 * 3600 / pi: an angle in radians times this is in seconds of arc, and times a further 1000
// in milliarcseconds.
constexpr double kRadToArcsec = 206264.80624709636;
// As the faintest magnitude asked, infinity shuts out no star.
constexpr double kAllStars = std::numeric_limits<double>::infinity();

const SkyStarIndex& Shipped() {
  // Built at the first call and kept until the program ends, so the reference stays valid and
  // later tests do not read the file again.
  static const SkyStarIndex index =
      SkyStarIndex::Build(std::filesystem::path(KESTRAVA_DATA_DIR) / kDeepStarFileName,
                          kDeepStarRecordSize);
  return index;
}

// The piece of sky `half` degrees either way of a place in both coordinates.
SkyQuadrilateral Around(double raDeg, double decDeg, double half) {
  // The offset in right ascension is one of the coordinate, not of arc: at declination 60, one
  // degree of it covers only about half a degree of sky.
  auto corner = [&](double dRa, double dDec) {
    return DirectionOf(DegreesToRadians(raDeg + dRa), DegreesToRadians(decDeg + dDec));
  };
  // The corners go round the outline in turn; in another order its sides could cross.
  return {{corner(-half, -half), corner(half, -half), corner(half, half), corner(-half, half)}};
}

// The shipped record nearest a J2000 place, within 1" and 0.1 magnitude.
std::int32_t RecordNear(double raDeg, double decDeg, double magnitude) {
  std::vector<std::int32_t> records;
  // The circle asked for has a radius of 0.01 degrees, or 36", well inside the piece of sky one
  // degree either way. The loop then returns the first record that passes both narrow limits.
  Shipped().SelectRecords({raDeg, decDeg, 0.01}, Around(raDeg, decDeg, 1), kAllStars, records);
  for (std::int32_t n : records) {
    const ChartStar star = Shipped().Star(n);
    const double apart = eraSeps(DegreesToRadians(star.Ra), DegreesToRadians(star.Dec),
                                 DegreesToRadians(raDeg), DegreesToRadians(decDeg));
    if (apart * kRadToArcsec < 1 && std::fabs(star.Magnitude - magnitude) < 0.1) return n;
  }
  // No record has a negative number, so -1 means none was found. Callers must test for it before
  // they use the number.
  return -1;
}

double Mjd(int year, int month, int day) {
  double jd0 = 0, mjd = 0;
  // ERFA returns the date in two parts, 2400000.5 and the modified Julian date, and only the
  // second is wanted: 1 January 2000 gives 51544.
  eraCal2jd(year, month, day, &jd0, &mjd);
  return mjd;
}

TEST(DeepStarFile, TheShippedMotionsAreTheSourcesToTheirRounding) {
  // The sources' text: stars.dat (place, 0.1 mas/yr, 0.1 mas, V, B-V) and for
  // Barnard's Star, which stars.dat lacks, d3-celestial's place, V and B-V
  // and stellarium's hip_pm.dat motions (0.01 mas/yr), no parallax.
  struct Source {
    const char* name;
    // Places are in degrees, with hours of right ascension times 15: 14h 15m 39.67s is 213.91529.
    // Motions are in milliarcseconds a year and parallaxes in milliarcseconds. For Sirius the
    // minus stands before the whole sum, so the minutes and seconds also count southwards.
    // placeArcsec is the distance allowed from the place.
    double raDeg, decDeg, pmRa, pmDec, parallax, magnitude, bMinusV, placeArcsec;
  } sources[] = {
      {"Arcturus", 15 * (14 + 15 / 60. + 39.67 / 3600), 19 + 10 / 60. + 56.7 / 3600, -1093.5,
       -1999.4, 88.8, -0.05, 1.24, 0.1},
      {"61 Cyg A", 15 * (21 + 6 / 60. + 53.95 / 3600), 38 + 44 / 60. + 57.9 / 3600, 4155.1,
       3258.9, 287.1, 5.20, 1.07, 0.1},
      {"Sirius", 15 * (6 + 45 / 60. + 8.92 / 3600), -(16 + 42 / 60. + 58.0 / 3600), -546.0,
       -1223.1, 379.2, -1.44, 0.01, 0.1},
      {"Barnard's Star", 269.4521, 4.6934, -798.80, 10277.30, 0, 9.54, 1.570, 0.2},
  };
  for (const Source& s : sources) {
    const std::int32_t n = RecordNear(s.raDeg, s.decDeg, s.magnitude);
    ASSERT_GE(n, 0) << s.name;
    const ChartStar star = Shipped().Star(n);
    EXPECT_LT(eraSeps(DegreesToRadians(star.Ra), DegreesToRadians(star.Dec),
                      DegreesToRadians(s.raDeg), DegreesToRadians(s.decDeg)) *
                  kRadToArcsec,
              s.placeArcsec)
        << s.name;
    EXPECT_DOUBLE_EQ(star.Magnitude, s.magnitude) << s.name;
    EXPECT_DOUBLE_EQ(star.BMinusV, s.bMinusV) << s.name;
    Vector3 axis;
    StarMotion motion;
    // The axis filled in here also serves to build the source's motion. With both motion vectors
    // taken at the same direction, the rounding of the star's place does not enter their
    // difference.
    Shipped().AxisAndMotion(n, axis, motion);
    // The same numbers as the source's, to a billionth of a mas.
    const StarMotion source = StarMotionOf(axis, s.pmRa, s.pmDec, s.parallax, 0);
    EXPECT_LT(Length(Minus(motion.PerYear, source.PerYear)) * kRadToArcsec * 1e3, 1e-9) << s.name;
    EXPECT_NEAR(motion.ParallaxRad * kRadToArcsec * 1e3, s.parallax, 1e-9) << s.name;
  }
}

TEST(DeepStarFile, FastStarsMoveAsErfaMovesThemToTheApparentPlace) {
  // ERFA's eraAtci13 with the shipped motions (its eraPmpx: the space motion
  // from J2000, the parallax from the Earth's place, deflection, aberration),
  // less the equation of the origins: the place of date within 0.02" (IAU 2000B
  // against 2006/2000A is most of it).
  struct Star {
    const char* name;
    double raDeg, decDeg, magnitude;
  } stars[] = {{"Barnard's Star", 269.4521, 4.6934, 9.54},
               {"61 Cyg A", 316.72479, 38.74942, 5.20},
               {"Arcturus", 213.91529, 19.18242, -0.05}};
  for (const Star& s : stars) {
    const std::int32_t n = RecordNear(s.raDeg, s.decDeg, s.magnitude);
    ASSERT_GE(n, 0) << s.name;
    Vector3 axis;
    StarMotion motion;
    Shipped().AxisAndMotion(n, axis, motion);
    const ChartStar star = Shipped().Star(n);
    const double decRad = DegreesToRadians(star.Dec);
    // The dates lie about 100 years before J2000, 26 after and 101 after, so the motion is run
    // both backwards and forwards.
    for (double mjd : {Mjd(1900, 1, 1), Mjd(2026, 7, 1), Mjd(2100, 12, 31)}) {
      const ApparentFrame frame = MakeApparentFrame(mjd, ShippedEphemeris());
      const Vector3 moved = MovedDirection(StarStepOf(frame), axis, motion);
      const ApparentPlace seen =
          PlaceOf<ApparentPlace>(J2000ToApparentDirection(frame, moved));
      // The motion back out of the vector: d(RA)/dt and d(Dec)/dt, rad/yr.
      const double east = Dot(motion.PerYear, {-std::sin(DegreesToRadians(star.Ra)),
                                               std::cos(DegreesToRadians(star.Ra)), 0});
      // East and north are unit vectors touching the sphere at the star, so each product is the
      // part of the yearly motion along that direction, as arc on the sky.
      const double north = Dot(motion.PerYear, {-std::sin(decRad) * std::cos(DegreesToRadians(star.Ra)),
                                                -std::sin(decRad) * std::sin(DegreesToRadians(star.Ra)),
                                                std::cos(decRad)});
      double ri = 0, di = 0, eo = 0;
      // ERFA wants the change of the right ascension itself, so the eastward arc is divided by the
      // cosine of the declination: for 61 Cyg A, 4.155" becomes about 5.33" a year. The parallax
      // goes in as seconds of arc, the radial velocity as 0, and the date as two parts that add up
      // to TtJd.
      eraAtci13(DegreesToRadians(star.Ra), decRad, east / std::cos(decRad), north,
                motion.ParallaxRad * kRadToArcsec, 0, ERFA_DJM0, frame.TtJd - ERFA_DJM0, &ri, &di,
                &eo);
      // Subtracting eo can take the right ascension below zero, and eraAnp brings it back to
      // between 0 and 2 pi.
      EXPECT_LT(eraSeps(seen.RaRad, seen.DecRad, eraAnp(ri - eo), di) * kRadToArcsec, 0.02)
          << s.name << " at MJD " << mjd;
      // At rest it would lie far off: the motion is really applied.
      const ApparentPlace still = PlaceOf<ApparentPlace>(J2000ToApparentDirection(frame, axis));
      // Only 1900 (MJD 15020) and 2100 (MJD 88433) pass. By 2026 Arcturus, at 2.28" a year, has
      // moved just some 60", too little for the limit of 100".
      if (mjd < 20000 || mjd > 70000) {
        EXPECT_GT(eraSeps(seen.RaRad, seen.DecRad, still.RaRad, still.DecRad) * kRadToArcsec, 100)
            << s.name;
      }
    }
  }
}

TEST(DeepStarFile, EachCellIsReadBrightestFirstToTheFaintestMagnitudeAsked) {
  TempDir dir;
  // The stars are not given in order of brightness. A read that took them as listed and stopped at
  // the first too faint would, at limit 10, stop at 11.5 and miss both 6.0 and 9.9.
  const auto file = dir.Write("STAR4.BIN", DeepStarFileBytes({{10.1, 20.1, 0, 0, 0, 0, 11.5},
                                                              {10.2, 20.2, 0, 0, 0, 0, 6.0},
                                                              {10.3, 20.3, 0, 0, 0, 0, 9.9},
                                                              {10.7, 20.1, 0, 0, 0, 0, 12.0}}));
  const SkyStarIndex index = SkyStarIndex::Build(file, kDeepStarRecordSize);
  ASSERT_TRUE(index.Opened()) << index.Fault();
  const SkyQuadrilateral around = Around(10.5, 20.5, 1.5);
  // The limit is inclusive: 6.0 returns the star of magnitude 6.0, while 5.9 returns nothing.
  for (const auto& [faintest, expected] :
       std::vector<std::pair<double, std::vector<double>>>{{5.9, {}},
                                                           {6.0, {6.0}},
                                                           {10, {6.0, 9.9}},
                                                           {12, {6.0, 9.9, 11.5, 12.0}}}) {
    std::vector<std::int32_t> records;
    index.SelectRecords({10.5, 20.5, 1}, around, faintest, records);
    std::vector<double> magnitudes;
    for (std::int32_t n : records) magnitudes.push_back(index.Star(n).Magnitude);
    // Sorted first because the order in which the records are handed over is not what is tested
    // here.
    std::sort(magnitudes.begin(), magnitudes.end());
    EXPECT_EQ(magnitudes, expected) << faintest;
  }
}

TEST(DeepStarFile, ADamagedHeaderOrCellTableLeavesTheFileUnread) {
  const std::string good = DeepStarFileBytes({{10.1, 20.1, 0, 0, 0, 0, 7}, {30, -5, 0, 0, 0, 0, 8}});
  // Overwrites as many bytes as it is given in a copy of the good file, so the length stays the
  // same and nothing else is disturbed.
  auto with = [&good](size_t at, std::string bytes) {
    std::string damaged = good;
    damaged.replace(at, bytes.size(), bytes);
    return damaged;
  };
  // The table starts at byte 32 with four bytes an entry. One entry follows those of the 720 * 360
  // cells, at byte 1036832, and must equal the record count, which is 2 here.
  const size_t table = 32, lastEntry = table + 4 * 720 * 360;
  struct Case {
    const char* what;
    // Texts with zero bytes are built with their length of 4, since a plain string literal would
    // end at the first zero.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another kind", with(0, "KVSTARS2")},
      {"a record count past the end", with(8, std::string("\x03\0\0\0", 4))},
      {"other cells", with(12, std::string("\x68\x01\0\0", 4))},
      {"another record size", with(20, std::string("\x10\0\0\0", 4))},
      {"cut inside a record", good.substr(0, good.size() - 3)},
      {"a table running backwards", with(table + 4 * 20000, std::string("\x02\0\0\0", 4))},
      {"a table not ending at the count", with(lastEntry, std::string("\x01\0\0\0", 4))},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const SkyStarIndex index =
        SkyStarIndex::Build(dir.Write("STAR4.BIN", c.bytes), kDeepStarRecordSize);
    EXPECT_FALSE(index.Opened()) << c.what;
    EXPECT_FALSE(index.Fault().empty()) << c.what;
  }
  // The undamaged bytes must open, which shows that the refusals above come from the damage done
  // in each case.
  EXPECT_TRUE(SkyStarIndex::Build(dir.Write("STAR4.BIN", good), kDeepStarRecordSize).Opened());
}

}  // namespace
}  // namespace kestrava
