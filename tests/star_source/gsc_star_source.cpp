// A star query program for INDI's CCD simulator, which runs
//   gsc -c RA_DEG DEC_DEG -r RADIUS_ARCMIN -m 0 FAINTEST -n MOST
// and reads one star a line as
//   ID RA_DEG DEC_DEG POS_ERR MAG MAG_ERR BAND CLASS PLATE MULT DIST_ARCMIN PA.
// It answers from the chart's deep star file, brightest first.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/sky_star_index.h"

namespace {

// Places are in degrees, the radius in arcminutes. Without -m, Faintest stays 0 and stars fainter
// than magnitude 0 are dropped.
struct Query {
  double Ra = 0, Dec = 0, RadiusArcmin = 0, Faintest = 0;
  long Most = 0;
};

// The whole text must be a number: empty text and "12x" fail, and so do "inf" and "nan", which
// strtod itself accepts.
bool ReadNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(value);
}

// Each option takes its values with it; an unknown option or one short of values fails the whole
// query. Centre, radius and a positive count are required.
bool ReadQuery(int argc, char** argv, Query& query) {
  bool centre = false, radius = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-c" && i + 2 < argc) {
      centre = ReadNumber(argv[i + 1], query.Ra) && ReadNumber(argv[i + 2], query.Dec);
      i += 2;
    } else if (option == "-r" && i + 1 < argc) {
      radius = ReadNumber(argv[++i], query.RadiusArcmin);
    } else if (option == "-m" && i + 2 < argc) {
      // The bright limit must be a number but is not used further.
      double brightest = 0;
      if (!ReadNumber(argv[i + 1], brightest) || !ReadNumber(argv[i + 2], query.Faintest)) {
        return false;
      }
      i += 2;
    } else if (option == "-n" && i + 1 < argc) {
      // Text that is no number reads as 0, which the final check refuses.
      query.Most = std::strtol(argv[++i], nullptr, 10);
    } else {
      return false;
    }
  }
  return centre && radius && query.Most > 0;
}

double SeparationDeg(double ra1, double dec1, double ra2, double dec2) {
  constexpr double kRad = M_PI / 180;
  const double a = std::sin((dec2 - dec1) * kRad / 2);
  const double b = std::sin((ra2 - ra1) * kRad / 2);
  const double h = a * a + std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * b * b;
  return 2 * std::asin(std::sqrt(std::min(1.0, h))) / kRad;
}

}  // namespace

int main(int argc, char** argv) {
  Query query;
  if (!ReadQuery(argc, argv, query)) {
    std::fprintf(stderr, "usage: gsc -c RA DEC -r ARCMIN -m BRIGHTEST FAINTEST -n MOST\n");
    return 2;
  }
  const auto index =
      kestrava::SkyStarIndex::Build(KESTRAVA_STAR_FILE, kestrava::kDeepStarRecordSize);
  if (!index.Opened()) {
    std::fprintf(stderr, "gsc: %s\n", index.Fault().c_str());
    return 1;
  }
  std::vector<kestrava::ChartStar> stars;
  const double radiusDeg = query.RadiusArcmin / 60;
  index.Select({query.Ra, query.Dec, radiusDeg}, stars);
  // This holds the list to the exact circle and magnitude limit, whatever Select took in.
  std::erase_if(stars, [&](const kestrava::ChartStar& star) {
    return star.Magnitude > query.Faintest ||
           SeparationDeg(query.Ra, query.Dec, star.Ra, star.Dec) > radiusDeg;
  });
  // Sorting must come before the cut, so that the stars kept are the brightest; the numbers in the
  // IDs follow the same order.
  std::sort(stars.begin(), stars.end(),
            [](const auto& a, const auto& b) { return a.Magnitude < b.Magnitude; });
  if (stars.size() > static_cast<size_t>(query.Most)) stars.resize(static_cast<size_t>(query.Most));
  long number = 0;
  for (const kestrava::ChartStar& star : stars) {
    const double distance = SeparationDeg(query.Ra, query.Dec, star.Ra, star.Dec) * 60;
    std::printf("K%09ld %10.6f %+10.6f 0.2 %5.2f 0.2 0 0 KSTR F %6.2f 0\n", ++number, star.Ra,
                star.Dec, star.Magnitude, distance);
  }
  return std::ferror(stdout) ? 1 : 0;
}
