#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/chebyshev_ephemeris.h"
#include "astro/series_theories.h"
#include "astro/true_bodies.h"
#include "catalog/temp_dir.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

constexpr double kRadToArcsec = 206264.80624709636;

// Direction from the Earth's centre, so the error reads as seen in the sky.
Vector3 Geocentric(const Ephemeris& e, EphemerisBody body, double ttJd) {
  if (body == EphemerisBody::Moon) return e.PositionAu(body, ttJd);
  const Vector3 earth = e.PositionAu(EphemerisBody::Earth, ttJd);
  return body == EphemerisBody::Earth ? Scaled(earth, -1) : Minus(e.PositionAu(body, ttJd), earth);
}

double AngleArcsec(const Vector3& a, const Vector3& b) {
  return std::atan2(Length({a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                            a[0] * b[1] - a[1] * b[0]}),
                    Dot(a, b)) *
         kRadToArcsec;
}

TEST(TrueEphemeris, FitMatchesTheFullSeriesWithinAHundredthOfAnArcsecond) {
  // 397 instants spread unevenly over 1900-2100 (a step prime to every
  // interval length), every body; the Earth's own entry stands for the Sun.
  double worst[kEphemerisBodyCount] = {};
  for (double jd = 2415021.3; jd < 2488430; jd += 184.97) {
    for (int b = 0; b < kEphemerisBodyCount; ++b) {
      const auto body = static_cast<EphemerisBody>(b);
      const Vector3 full = Geocentric(ShippedSeries(), body, jd);
      const Vector3 fitted = Geocentric(ShippedEphemeris(), body, jd);
      worst[b] = std::fmax(worst[b], AngleArcsec(full, fitted));
      // A hundredth of an arcsecond across is 5e-8 of the distance.
      EXPECT_NEAR(Length(fitted) / Length(full), 1, 2e-8) << b << " at " << jd;
    }
  }
  for (int b = 0; b < kEphemerisBodyCount; ++b) EXPECT_LT(worst[b], 0.01) << "body " << b;
}

TEST(TrueEphemeris, FullSeriesMatchPublishedGeometricPlaces) {
  // Meeus, Astronomical Algorithms (2nd ed.), example 32.a: Venus from the full
  // VSOP87 at 1992 Dec 20 0h TD, heliocentric ecliptic of date L = 26.11412 deg,
  // B = -2.62060 deg, R = 0.724602 au; here its J2000 distance, which no
  // frame rotation changes.
  EXPECT_NEAR(Length(ShippedSeries().PositionAu(EphemerisBody::Venus, 2448976.5)), 0.724602, 2e-6);
  // The Moon's mean distance is 385,000 km and never beyond 356,000-407,000 km.
  for (double jd = 2415021; jd < 2488430; jd += 997.3) {
    const double km = Length(ShippedSeries().PositionAu(EphemerisBody::Moon, jd)) * kKmPerAu;
    EXPECT_GT(km, 356000);
    EXPECT_LT(km, 407000);
  }
}

TEST(TrueEphemeris, EveryBodyFiniteAndContinuousFrom1900To2100) {
  // Every 1.37 days over the whole range, from Tokyo: each place finite, and
  // no body jumps further than it can move in that time (the Moon about 0.6
  // deg an hour seen from a place, the others far less).
  const Observer tokyo{139.69, 35.69, 40};
  const ChebyshevEphemeris& eph = ShippedEphemeris();
  TrueBodies previous{};
  bool first = true;
  for (double mjd = 15019.4; mjd < 88069.5; mjd += 1.37) {
    const TrueBodies now =
        ComputeTrueBodies(MakeApparentFrame(mjd, ShippedEphemeris()), tokyo, eph);
    for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
      const TrueBody& b = now.Bodies[slot];
      ASSERT_TRUE(std::isfinite(b.Apparent.RaRad) && std::isfinite(b.Apparent.DecRad) &&
                  std::isfinite(b.AltitudeDeg) && std::isfinite(b.AzimuthDeg) &&
                  std::isfinite(b.Magnitude) && std::isfinite(b.DiameterArcsec))
          << slot << " at MJD " << mjd;
      if (first) continue;
      const double step =
          AngleArcsec(DirectionOf(b.Astrometric), DirectionOf(previous.Bodies[slot].Astrometric));
      const double most = slot == kMoon ? 1.37 * 16.5 * 3600 : 1.37 * 4.3 * 3600;
      EXPECT_LT(step, most) << slot << " at MJD " << mjd;
    }
    previous = now;
    first = false;
  }
}

TEST(TrueEphemeris, FitCoversTheProgramsYears) {
  // From a day before 1900 January 1 0h UT (every time zone, less Pluto's
  // light time) to past 2101 January 1.
  EXPECT_LE(ShippedEphemeris().FirstJd(), 2415020.5 - 1);
  EXPECT_GE(ShippedEphemeris().EndJd(), 2488434.5);
}

TEST(TrueEphemeris, FitIsContinuousAcrossItsIntervalEnds) {
  // Either side of an interval's end the two polynomials meet within a
  // thousandth of an arcsecond as seen from the Earth at the body's nearest;
  // every interval length divides 2048 days.
  for (int b = 0; b < kEphemerisBodyCount; ++b) {
    const auto body = static_cast<EphemerisBody>(b);
    for (double jd = ShippedEphemeris().FirstJd() + 2048; jd < 2488400; jd += 2048) {
      const Vector3 before = ShippedEphemeris().PositionAu(body, jd - 1e-9);
      const Vector3 after = ShippedEphemeris().PositionAu(body, jd);
      EXPECT_LT(
          Length(Minus(before, after)) / kEphemerisBodyReach[b].NearestToEarthAu * kRadToArcsec,
          1e-3)
          << b << " at " << jd;
    }
  }
}

TEST(TrueEphemerisFiles, DamagedFilesAreReportedByName) {
  CollectedMessages messages;
  EXPECT_FALSE(ChebyshevEphemeris::Read(KESTRAVA_DATA_DIR "/STAR1.TBL", messages));
  EXPECT_FALSE(SeriesTheories::Read(KESTRAVA_DATA_DIR "/no-such-file", messages));
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("STAR1.TBL"), std::string::npos);
  EXPECT_NE(messages.All()[1].find("no-such-file"), std::string::npos);
}

TEST(TrueEphemerisFiles, ATheoryFileThatIsAFifoIsRefusedWithoutWaiting) {
  TempDir dir;
  const auto fifo = dir.Path() / "SERIES.BIN";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  CollectedMessages messages;
  EXPECT_FALSE(SeriesTheories::Read(fifo, messages));
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("not a regular file"), std::string::npos) << messages.All()[0];
}

}  // namespace
}  // namespace kestrava
