// A camera's frame and an eyepiece's field from the optics, and the frame
// drawn through the true chart.
#include "chart/optics.h"

#include <erfam.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "chart/gnomonic_chart.h"
#include "chart/sky_reference.h"

namespace kestrava {
namespace {

// A sensor of 17.3 x 13 mm (Four Thirds) on a 530 mm refractor: the frame
// 2 atan(size / 2f) is 1.870 x 1.405 degrees.
const Telescope kRefractor{530, 106, 1};
const Camera kFourThirds{17.3, 13, 0};

TEST(Optics, TheFrameOfASensorIsTwiceTheArcTangentOfHalfItsSizeOverTheFocalLength) {
  const CameraField field = FieldOf(kRefractor, kFourThirds);
  EXPECT_NEAR(field.WidthDeg, 1.870, 0.0005);
  EXPECT_NEAR(field.HeightDeg, 1.405, 0.0005);
  EXPECT_FALSE(field.ArcsecPerPixel.has_value());
}

TEST(Optics, ReducersBarlowsPixelsAndEyepiecesFollowTheTextbookFormulae) {
  // Pixel scale 206.265 x pixel (um) / focal length (mm), arcsec per pixel;
  // a 0.8 reducer makes 530 mm into 424 mm, a 2x Barlow into 1060 mm.
  struct Case {
    double factor;
    double focal;
    double arcsecPerPixel;  // 3.76 um pixels
  };
  for (const Case c : {Case{1, 530, 1.4633}, Case{0.8, 424, 1.8291}, Case{2, 1060, 0.7316}}) {
    const Telescope telescope{530, 106, c.factor};
    EXPECT_DOUBLE_EQ(EffectiveFocalLength(telescope), c.focal);
    const CameraField field = FieldOf(telescope, CameraFromPixels(4656, 3520, 3.76));
    ASSERT_TRUE(field.ArcsecPerPixel.has_value());
    EXPECT_NEAR(*field.ArcsecPerPixel, c.arcsecPerPixel, 0.0001);
    // 4656 x 3.76 um = 17.507 mm across.
    EXPECT_NEAR(field.WidthDeg, 2 * std::atan(17.50656 / (2 * c.focal)) / ERFA_DD2R, 1e-9);
  }
  EXPECT_NEAR(FocalRatio(kRefractor), 5, 1e-12);

  // An eyepiece of 25 mm and 52 degrees on 1200 mm: 48x and 1.083 degrees;
  // its 27 mm field stop gives 1.289 degrees.
  const Telescope dobsonian{1200, 200, 1};
  EXPECT_DOUBLE_EQ(Magnification(dobsonian, {25, 52, 0}), 48);
  EXPECT_NEAR(TrueField(dobsonian, {25, 52, 0}), 1.0833, 0.0001);
  EXPECT_NEAR(TrueField(dobsonian, {25, 52, 27}), 1.2891, 0.0001);
}

// The middle of a great-circle side between two corners.
SkyPosition Midpoint(const SkyPosition& a, const SkyPosition& b) {
  double va[3];
  double vb[3];
  eraS2c(a.Ra * ERFA_DD2R, a.Dec * ERFA_DD2R, va);
  eraS2c(b.Ra * ERFA_DD2R, b.Dec * ERFA_DD2R, vb);
  double sum[3];
  eraPpp(va, vb, sum);
  double ra;
  double dec;
  eraC2s(sum, &ra, &dec);
  return {eraAnp(ra) / ERFA_DD2R, dec / ERFA_DD2R};
}

TEST(Optics, TheFrameCoversItsWidthAndHeightOfSkyAtAnyDeclinationAndRotation) {
  const CameraField field = FieldOf(kRefractor, kFourThirds);
  for (const SkyPosition centre : {SkyPosition{10.68, 41}, SkyPosition{0.02, 60},
                                   SkyPosition{37.95, 89.26}, SkyPosition{200, -89.9}}) {
    for (double rotation : {0.0, 30.0, 90.0, 247.5}) {
      const std::array<SkyPosition, 4> c =
          FrameCorners(centre, field.WidthDeg, field.HeightDeg, rotation);
      const SkyPosition top = Midpoint(c[0], c[1]);
      const SkyPosition bottom = Midpoint(c[2], c[3]);
      const SkyPosition left = Midpoint(c[0], c[3]);
      const SkyPosition right = Midpoint(c[1], c[2]);
      EXPECT_NEAR(Separation(left, right), 1.870, 0.0005);
      EXPECT_NEAR(Separation(top, bottom), 1.405, 0.0005);
      EXPECT_NEAR(Separation(centre, top), 1.405 / 2, 0.0005);
      // The top turns east of north by the rotation; the left side lies 90 degrees further.
      EXPECT_NEAR(std::remainder(PositionAngle(centre, top) - rotation, 360), 0, 1e-6);
      EXPECT_NEAR(std::remainder(PositionAngle(centre, left) - rotation - 90, 360), 0, 1e-6);
    }
  }
}

TEST(Optics, DrawnOnTheTrueChartTheFrameIsARectangleCoveringThatMuchSky) {
  // At +41 (M31) and +60 the old grid showed a 1.87 degree frame over 1.40
  // and 0.94 degrees of sky; the true chart shows it over 1.870.
  const CameraField field = FieldOf(kRefractor, kFourThirds);
  for (const SkyPosition centre : {SkyPosition{10.68, 41}, SkyPosition{120, 60}}) {
    const GnomonicChart chart = MakeGnomonicChart(centre, 9.6);
    const std::array<SkyPosition, 4> sky = FrameCorners(centre, field.WidthDeg, field.HeightDeg, 0);
    std::array<ViewPoint, 4> p;
    for (int i = 0; i < 4; ++i) p[i] = *SkyToChart(chart, sky[i]);
    // Upright at position angle 0: top left, top right, bottom right, bottom left.
    EXPECT_NEAR(p[0].Y, p[1].Y, 1e-6);
    EXPECT_NEAR(p[0].X, p[3].X, 1e-6);
    EXPECT_LT(p[0].X, p[1].X);
    EXPECT_LT(p[0].Y, p[3].Y);
    // The chart points halfway along the sides are where the sky says.
    auto across = [&](ViewPoint a, ViewPoint b, ViewPoint c, ViewPoint d) {
      return Separation(ChartToSky(chart, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}),
                        ChartToSky(chart, {(c.X + d.X) / 2, (c.Y + d.Y) / 2}));
    };
    EXPECT_NEAR(across(p[0], p[3], p[1], p[2]), 1.870, 0.0005);
    EXPECT_NEAR(across(p[0], p[1], p[3], p[2]), 1.405, 0.0005);
  }
}

}  // namespace
}  // namespace kestrava
