#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "common/angles.h"
#include "satellites/frame_crossings.h"
#include "satellites/satellite_place.h"
#include "satellites/two_line_elements.h"

namespace kestrava {
namespace {

TwoLineElements Iss() {
  std::ifstream in(std::string(KESTRAVA_TESTS_DIR) + "/data/satellites/gpredict_sample.tle");
  std::stringstream text;
  text << in.rdbuf();
  const TwoLineText sets = ReadTwoLineElements(text.str());
  for (const TwoLineElements& set : sets.Sets)
    if (set.CatalogNumber == 25544) return set;
  ADD_FAILURE() << "no ISS in the sample";
  return {};
}

const Observer kParis{2.3522, 48.8566, 35};
// The ISS culminates at 71.5 degrees over Paris at 58139.92842557 (PyEphem); a
// 30-minute exposure round it.
constexpr double kNearCulminationMjd = 58139.92842557 - 60.0 / 86400;
constexpr double kFromMjd = kNearCulminationMjd - 15.0 / 1440;
constexpr double kToMjd = kNearCulminationMjd + 15.0 / 1440;
constexpr double kWidthDeg = 1.0, kHeightDeg = 0.7;

// The direction at a position angle (east of north) at a place on the sky.
Vector3 Towards(const Vector3& at, double positionAngleRad) {
  const Vector3 north = Unit(Minus(Vector3{0, 0, 1}, Scaled(at, at[2])));
  const Vector3 east = Cross(north, at);
  return Plus(Scaled(north, std::cos(positionAngleRad)), Scaled(east, std::sin(positionAngleRad)));
}

// Standard coordinates of b on the plane touching the sky at a (ERFA), radians.
void TangentOf(const Vector3& b, const Vector3& a, double& xi, double& eta) {
  double v[3] = {b[0], b[1], b[2]}, v0[3] = {a[0], a[1], a[2]};
  double ra = 0, dec = 0, ra0 = 0, dec0 = 0;
  eraC2s(v, &ra, &dec);
  eraC2s(v0, &ra0, &dec0);
  ASSERT_EQ(eraTpxes(ra, dec, ra0, dec0, &xi, &eta), 0);
}

// The first and last instants the densely computed track (each quarter second,
// with light time) is in the frame, by ERFA's projection.
struct DenseTrack {
  std::optional<double> FirstInside, LastInside;
};

DenseTrack TrackThroughFrame(const Sgp4Orbit& orbit, const SkyFrame& frame) {
  DenseTrack track;
  const double pa = DegreesToRadians(frame.PositionAngleDeg);
  for (double t = kFromMjd; t <= kToMjd; t += 0.25 / 86400) {
    const SatellitePlace place = PlaceOfSatellite(orbit, kParis, t);
    if (place.Horizon.AltitudeDeg <= 0 || Dot(place.OfDate, frame.CentreOfDate) <= 0) continue;
    double xi = 0, eta = 0;
    TangentOf(place.OfDate, frame.CentreOfDate, xi, eta);
    const double right = eta * std::sin(pa) - xi * std::cos(pa);
    const double up = eta * std::cos(pa) + xi * std::sin(pa);
    if (std::fabs(right) <= std::tan(DegreesToRadians(frame.WidthDeg / 2)) &&
        std::fabs(up) <= std::tan(DegreesToRadians(frame.HeightDeg / 2))) {
      if (!track.FirstInside) track.FirstInside = t;
      track.LastInside = t;
    }
  }
  return track;
}

TEST(FrameCrossings, ThirtyMinuteExposureAgreesWithTheDenseTrackAndANearMissIsNotListed) {
  const TwoLineElements set = Iss();
  const Sgp4Orbit orbit(set);
  const Vector3 at = PlaceOfSatellite(orbit, kParis, kNearCulminationMjd).OfDate;
  const Vector3 later = PlaceOfSatellite(orbit, kParis, kNearCulminationMjd + 1.0 / 86400).OfDate;
  double xi = 0, eta = 0;
  TangentOf(later, at, xi, eta);
  const double motionPa = std::atan2(xi, eta);
  // The frame's width along the track; its centre moved across it by an offset.
  struct Case {
    double OffsetDeg;
    bool Crosses;
  };
  for (const Case& c : {Case{0, true}, Case{kHeightDeg / 2 - 0.02, true},
                        Case{-(kHeightDeg / 2 - 0.02), true}, Case{kHeightDeg / 2 + 0.02, false},
                        Case{-(kHeightDeg / 2 + 0.02), false}}) {
    SCOPED_TRACE(c.OffsetDeg);
    const double offset = DegreesToRadians(c.OffsetDeg);
    SkyFrame frame;
    frame.CentreOfDate = Plus(Scaled(at, std::cos(offset)),
                              Scaled(Towards(at, motionPa + kPi / 2), std::sin(offset)));
    frame.WidthDeg = kWidthDeg;
    frame.HeightDeg = kHeightDeg;
    frame.PositionAngleDeg = RadiansToDegrees(motionPa) + 90;
    const DenseTrack dense = TrackThroughFrame(orbit, frame);
    const auto found = FindFrameCrossings(orbit, set, kParis, frame, kFromMjd, kToMjd);
    ASSERT_EQ(dense.FirstInside.has_value(), c.Crosses);
    ASSERT_EQ(found.size(), c.Crosses ? 1u : 0u);
    if (!c.Crosses) continue;
    const FrameCrossing& crossing = found[0];
    EXPECT_NEAR(crossing.Entry.UtcMjd, *dense.FirstInside, 0.3 / 86400);
    EXPECT_NEAR(crossing.Exit.UtcMjd, *dense.LastInside, 0.3 / 86400);
    // In at the left side, out at the right, at the offset from the middle.
    EXPECT_NEAR(crossing.Entry.RightDeg, -kWidthDeg / 2, 0.01);
    EXPECT_NEAR(crossing.Exit.RightDeg, kWidthDeg / 2, 0.01);
    EXPECT_NEAR(crossing.Entry.UpDeg, -c.OffsetDeg, 0.01);
    // The whole of this late pass is in the Earth's shadow (PyEphem).
    EXPECT_FALSE(crossing.Entry.Sunlit);
    EXPECT_FALSE(crossing.Exit.Sunlit);
    EXPECT_NEAR(crossing.Entry.AltitudeDeg, 40, 1);
  }
}

TEST(FrameCrossings, ASatelliteInTheFrameAtTheStartEntersThenAndAFrameBelowTheHorizonSeesNothing) {
  const TwoLineElements set = Iss();
  const Sgp4Orbit orbit(set);
  SkyFrame frame;
  frame.CentreOfDate = PlaceOfSatellite(orbit, kParis, kNearCulminationMjd).OfDate;
  frame.WidthDeg = kWidthDeg;
  frame.HeightDeg = kHeightDeg;
  const auto found = FindFrameCrossings(orbit, set, kParis, frame, kNearCulminationMjd, kToMjd);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_DOUBLE_EQ(found[0].Entry.UtcMjd, kNearCulminationMjd);
  EXPECT_NEAR(found[0].Entry.RightDeg, 0, 0.01);
  // The same direction seen from the far side of the Earth is below its horizon.
  const Observer antipodes{kParis.Longitude - 180, -kParis.Latitude, 0};
  EXPECT_TRUE(FindFrameCrossings(orbit, set, antipodes, frame, kFromMjd, kToMjd).empty());
}

}  // namespace
}  // namespace kestrava
