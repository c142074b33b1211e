// Prints the true method's places for instants read from standard input, one
// UTC Modified Julian Date a line, for tools/compare_de405.py: per instant and
// body one line "tt_jd slot ra dec ra_j2000 dec_j2000 ra_topo dec_topo
// distance_au" (degrees), for the observer given on the command line.
//
//   true_positions DATA_DIR LONGITUDE LATITUDE ELEVATION_M < instants
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "astro/apparent_frame.h"
#include "astro/chebyshev_ephemeris.h"
#include "astro/true_bodies.h"

int main(int argc, char** argv) {
  using namespace kestrava;
  if (argc != 5) {
    std::fprintf(stderr, "usage: true_positions DATA_DIR LONGITUDE LATITUDE ELEVATION_M\n");
    return 2;
  }
  CollectedMessages messages;
  const auto eph = ChebyshevEphemeris::Read(std::filesystem::path(argv[1]) / "EPHEM.CHB", messages);
  if (!eph) {
    std::fprintf(stderr, "%s\n", messages.All().front().c_str());
    return 1;
  }
  const Observer where{std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])};
  const double deg = 180 / std::numbers::pi;
  double mjd = 0;
  while (std::scanf("%lf", &mjd) == 1) {
    const ApparentFrame f = MakeApparentFrame(mjd, *eph);
    const TrueBodies all = ComputeTrueBodies(f, where, *eph);
    for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
      const TrueBody& b = all.Bodies[slot];
      std::printf("%.9f %d %.10f %.10f %.10f %.10f %.10f %.10f %.12f\n", f.TtJd, slot,
                  b.Apparent.RaRad * deg, b.Apparent.DecRad * deg, b.Astrometric.Ra,
                  b.Astrometric.Dec, b.Topocentric.RaRad * deg, b.Topocentric.DecRad * deg,
                  b.DistanceAu);
    }
  }
  return 0;
}
