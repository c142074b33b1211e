// The chart's stars as the screen shows them, measured in the pixels of a
// chart of M 31's field drawn from the shipped star files.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "catalog/observing_state.h"
#include "chart/chart_view.h"
#include "common/busy_pointer.h"
#include "common/colour_style.h"
#include "common/messages.h"
#include "render/qimage_surface.h"

namespace kestrava {
namespace {

// The chart's drawing units on the window's picture, 15 twips to the pixel.
constexpr SurfaceSize kChartUnits{7000, 5500};
const QSize kChartPixels(467, 367);

// What a star's dot puts on the picture: the pixels about its centre that
// are its core colour over black at some coverage, so that a neighbour's dot
// overlapping it is not counted.
struct DotLight {
  int Lit = 0;       // the dot's pixels
  double Total = 0;  // their summed luminance
  QRgb Core = 0;     // the pixel under the centre
  double CoreLightness = 0;  // its CIE L*, 0..100
};

double Luminance(QRgb p) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

double Lightness(double luminance) {
  return luminance > 216.0 / 24389 ? 116 * std::cbrt(luminance) - 16 : luminance * 24389 / 27;
}

bool IsCoverageOf(QRgb p, QRgb core) {
  const int strongest = std::max({qRed(core), qGreen(core), qBlue(core)});
  const double alpha = std::max({qRed(p), qGreen(p), qBlue(p)}) / double(strongest);
  auto near = [alpha](int got, int full) { return std::fabs(got - alpha * full) <= 3; };
  return alpha <= 1 && near(qRed(p), qRed(core)) && near(qGreen(p), qGreen(core)) &&
         near(qBlue(p), qBlue(core));
}

DotLight LightAround(const QImage& picture, const PlottedStar& star) {
  const int cx = static_cast<int>(star.X * kChartPixels.width() / kChartUnits.width);
  const int cy = static_cast<int>(star.Y * kChartPixels.height() / kChartUnits.height);
  DotLight light;
  light.Core = picture.pixel(cx, cy);
  light.CoreLightness = Lightness(Luminance(light.Core));
  constexpr int kReach = 8;
  for (int y = std::max(0, cy - kReach); y <= std::min(picture.height() - 1, cy + kReach); ++y) {
    for (int x = std::max(0, cx - kReach); x <= std::min(picture.width() - 1, cx + kReach); ++x) {
      const QRgb p = picture.pixel(x, y);
      if ((p & 0xffffff) == 0 || !IsCoverageOf(p, light.Core)) continue;
      ++light.Lit;
      light.Total += Luminance(p);
    }
  }
  return light;
}

// ν And (HIP 3881, B5 V, V 4.53) by M 31, and a star of the ninth magnitude
// with no other star within the reach measured.
struct FieldStars {
  PlottedStar NuAndromedae;
  PlottedStar Ninth;
};

std::optional<FieldStars> FindStars(const std::vector<PlottedStar>& stars) {
  std::optional<PlottedStar> nu, ninth;
  for (const PlottedStar& star : stars) {
    if (std::fabs(star.Ra - 12.453) < 0.02 && std::fabs(star.Dec - 41.079) < 0.02) nu = star;
    const double magnitude = std::floor(star.StarInfo * 100) / 100;
    if (ninth || magnitude < 8.8 || magnitude > 9.2) continue;
    const bool alone = std::none_of(stars.begin(), stars.end(), [&star](const PlottedStar& other) {
      return &other != &star && std::abs(other.X - star.X) < 200 && std::abs(other.Y - star.Y) < 200;
    });
    if (alone) ninth = star;
  }
  if (!nu || !ninth) return std::nullopt;
  return FieldStars{*nu, *ninth};
}

class ChartOfM31 : public ::testing::Test {
 protected:
  // The field of 9.6 degrees about M 31 in the given colours.
  QImage Draw(bool classic) {
    state.Display.ClassicColours = classic;
    QImageSurface surface(kChartUnits, kChartPixels, 1.0,
                          classic ? ClassicColours() : LegibleColours());
    view.Open(DrawnPlace{10.685, 41.269}, sky, surface);
    view.FieldHeight = 9.6;
    view.RedrawChart(sky, surface);
    EXPECT_TRUE(messages.All().empty());
    return surface.Image();
  }

  ObservingState state;
  CollectedMessages messages;
  BusyPointer busy;
  SkySnapshot sky;  // the classic method's frame, no bodies
  ChartView view{state, messages, busy, KESTRAVA_DATA_DIR};
};

TEST_F(ChartOfM31, NuAndromedaeIsALargerBrighterAndLightBlueWhiteDotThanANinthMagnitudeStar) {
  const QImage picture = Draw(false);
  const std::optional<FieldStars> stars = FindStars(view.PlottedStars);
  ASSERT_TRUE(stars);
  const DotLight nu = LightAround(picture, stars->NuAndromedae);
  const DotLight ninth = LightAround(picture, stars->Ninth);
  EXPECT_GE(nu.Lit, 4 * ninth.Lit) << nu.Lit << " pixels against " << ninth.Lit;
  EXPECT_GE(nu.Total, 4 * ninth.Total) << nu.Total << " against " << ninth.Total;
  // Light on black, and blue-white as a hot star is.
  EXPECT_GE(nu.CoreLightness, 70) << nu.CoreLightness;
  const QRgb p = nu.Core;
  EXPECT_GE(qBlue(p) - qRed(p), 50);
  EXPECT_GE(qRed(p), 100);
}

TEST_F(ChartOfM31, TheClassicColoursKeepNuAndromedaeTheirDarkBlueDot) {
  const QImage picture = Draw(true);
  const std::optional<FieldStars> stars = FindStars(view.PlottedStars);
  ASSERT_TRUE(stars);
  const DotLight nu = LightAround(picture, stars->NuAndromedae);
  EXPECT_EQ(nu.Core & 0xffffff, PaletteQColor(kBlue).rgb() & 0xffffff);
  EXPECT_LT(nu.CoreLightness, 20);
}

}  // namespace
}  // namespace kestrava
