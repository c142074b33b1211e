#include "devices/true_frames.h"

#include <gtest/gtest.h>

#include <chrono>

#include "astro/ephemeris_file.h"
#include "classical_apparent.h"
#include "devices/erfa_route.h"

namespace kestrava {
namespace {

using namespace std::chrono_literals;

using testing::ClassicalApparent;
using testing::SeparationArcsec;

struct Star {
  const char* Name;
  J2000Place Place;
};

// Bright stars spread over the sky, near both poles and both sides of 0 h.
constexpr Star kStars[] = {
    {"Vega", J2000Place::FromHours(18.615649, 38.783692)},
    {"Polaris", J2000Place::FromHours(2.530301, 89.264109)},
    {"Sirius", J2000Place::FromHours(6.752481, -16.716116)},
    {"Sigma Octantis", J2000Place::FromHours(21.146, -88.956)},
    {"Alpheratz", J2000Place::FromHours(0.139791, 29.090431)},
};

const Ephemeris& Shipped() {
  static EphemerisFile file;
  static CollectedMessages messages;
  const Ephemeris* ephemeris = file.In(KESTRAVA_DATA_DIR, messages);
  if (!ephemeris) std::abort();
  return *ephemeris;
}

TEST(TrueFrames, OfDateAgreesWithTheClassicalAndTheErfaRoutesAndRoundTrips) {
  const FrameConversion frames = TrueFrameConversion(Shipped());
  const FrameConversion erfa = testing::ErfaFrameConversion();
  const auto instant = testing::kTestInstant;
  for (const Star& star : kStars) {
    const OfDatePosition ofDate = frames.J2000ToOfDate(star.Place, instant);
    const OfDatePosition reference =
        ClassicalApparent(star.Place, testing::kTestTtWhole, testing::kTestTtFraction);
    // IAU 2000B against 2006/2000A, and the table's delta T against the leap
    // seconds: a few milliarcseconds.
    EXPECT_LT(SeparationArcsec(ofDate.RaHours, ofDate.DecDeg, reference.RaHours, reference.DecDeg),
              0.05)
        << star.Name;
    const OfDatePosition viaErfa = erfa.J2000ToOfDate(star.Place, instant);
    EXPECT_LT(SeparationArcsec(ofDate.RaHours, ofDate.DecDeg, viaErfa.RaHours, viaErfa.DecDeg),
              0.05)
        << star.Name;
    // Precession since 2000 moves every star by at least 5 arcminutes.
    EXPECT_GT(SeparationArcsec(ofDate.RaHours, ofDate.DecDeg, star.Place.RaHours(), star.Place.Dec),
              300)
        << star.Name;
    const J2000Place back = frames.OfDateToJ2000(ofDate, instant);
    EXPECT_LT(SeparationArcsec(back.RaHours(), back.Dec, star.Place.RaHours(), star.Place.Dec),
              0.001)
        << star.Name;
  }
}

TEST(TrueFrames, SiderealTimeAgreesWithErfa) {
  const FrameConversion frames = TrueFrameConversion(Shipped());
  // A year apart, so that a wrong rate would show. IAU 2000B against
  // 2006/2000A, both from UTC: about a milliarcsecond.
  for (const auto instant : {testing::kTestInstant, testing::kTestInstant - 8766h}) {
    const double arcsec = (frames.GreenwichSiderealRad(instant) -
                           testing::erfa_route::GreenwichSiderealRad(instant)) *
                          ERFA_DR2AS;
    EXPECT_NEAR(arcsec, 0, 0.01);
  }
}

}  // namespace
}  // namespace kestrava
