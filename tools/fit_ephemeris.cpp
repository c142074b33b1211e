// Fits Chebyshev polynomials to the full theories over short intervals of
// 1900-2100 and writes data/EPHEM.CHB. Prints each body's largest fit error,
// measured between the fitting nodes against the full series, in km and in
// arcseconds as seen from the Earth at the body's least distance.
//
//   fit_ephemeris data/SERIES.BIN data/EPHEM.CHB
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>
#include <vector>

#include "astro/chebyshev_ephemeris.h"
#include "astro/series_theories.h"

namespace kestrava {
namespace {

// 1899-12-30 0h TT, so that 1900 January 1 in every time zone, less the
// light time, is inside; every table reaches past 2101-01-01.
constexpr double kFirstJd = 2415018.5;
constexpr double kLastJd = 2488434.5;
constexpr int kChecksPerInterval = 7;

struct BodyFit {
  EphemerisBody Body;
  double SpanDays;
  int Coefficients;
};

// Spans and degrees after those of the JPL ephemerides, tightened until every
// body's fit error stays below a thousandth of an arcsecond.
constexpr BodyFit kFits[kEphemerisBodyCount] = {
    {EphemerisBody::Mercury, 32, 20},  {EphemerisBody::Venus, 64, 16},
    {EphemerisBody::Earth, 32, 20},    {EphemerisBody::Mars, 64, 15},
    {EphemerisBody::Jupiter, 128, 12}, {EphemerisBody::Saturn, 128, 12},
    {EphemerisBody::Uranus, 128, 11},  {EphemerisBody::Neptune, 128, 11},
    {EphemerisBody::Pluto, 256, 10},   {EphemerisBody::Moon, 16, 20},
};

struct Result {
  ChebyshevEphemeris::Table Table;
  double MostErrorAu = 0;
};

// Interpolates at the Chebyshev nodes of each interval (a discrete cosine
// transform of the series' values there), then checks between them.
void FitIntervals(const SeriesTheories& series, const BodyFit& fit, int from, int to, Result& r) {
  const int n = fit.Coefficients;
  std::vector<Vector3> values(n);
  for (int i = from; i < to; ++i) {
    const double first = kFirstJd + i * fit.SpanDays;
    for (int k = 0; k < n; ++k) {
      const double x = std::cos(std::numbers::pi * (k + 0.5) / n);
      values[k] = series.PositionAu(fit.Body, first + (x + 1) / 2 * fit.SpanDays);
    }
    double* c = &r.Table.Numbers[size_t(i) * 3 * n];
    for (int axis = 0; axis < 3; ++axis) {
      for (int j = 0; j < n; ++j) {
        double s = 0;
        for (int k = 0; k < n; ++k)
          s += values[k][axis] * std::cos(std::numbers::pi * j * (k + 0.5) / n);
        c[axis * n + j] = s * (j == 0 ? 1.0 : 2.0) / n;
      }
    }
  }
}

Result FitBody(const SeriesTheories& series, const BodyFit& fit) {
  Result r;
  r.Table.FirstJd = kFirstJd;
  r.Table.SpanDays = fit.SpanDays;
  r.Table.Coefficients = fit.Coefficients;
  r.Table.Intervals = int(std::ceil((kLastJd - kFirstJd) / fit.SpanDays));
  r.Table.Numbers.resize(size_t(r.Table.Intervals) * 3 * fit.Coefficients);
  const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (int w = 0; w < threads; ++w) {
    const int from = r.Table.Intervals * w / threads, to = r.Table.Intervals * (w + 1) / threads;
    workers.emplace_back([&, from, to] { FitIntervals(series, fit, from, to, r); });
  }
  for (auto& w : workers) w.join();
  workers.clear();

  const ChebyshevEphemeris one({r.Table});
  std::vector<double> most(threads, 0);
  for (int w = 0; w < threads; ++w) {
    const int from = r.Table.Intervals * w / threads, to = r.Table.Intervals * (w + 1) / threads;
    workers.emplace_back([&, w, from, to] {
      for (int i = from; i < to; ++i)
        for (int k = 0; k < kChecksPerInterval; ++k) {
          const double jd = kFirstJd + (i + (k + 0.37) / kChecksPerInterval) * fit.SpanDays;
          // The one-table ephemeris holds this body in slot 0.
          const Vector3 d =
              Minus(one.PositionAu(EphemerisBody::Mercury, jd), series.PositionAu(fit.Body, jd));
          most[w] = std::max(most[w], Length(d));
        }
    });
  }
  for (auto& w : workers) w.join();
  r.MostErrorAu = *std::max_element(most.begin(), most.end());
  return r;
}

int Main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fit_ephemeris SERIES.BIN EPHEM.CHB\n");
    return 2;
  }
  CollectedMessages messages;
  const auto series = SeriesTheories::Read(argv[1], messages);
  if (!series) {
    std::fprintf(stderr, "%s\n", messages.All().front().c_str());
    return 1;
  }
  std::vector<ChebyshevEphemeris::Table> tables;
  for (const BodyFit& fit : kFits) {
    Result r = FitBody(*series, fit);
    const int body = static_cast<int>(fit.Body);
    const std::string_view name = kEphemerisBodyNames[body];
    std::printf("%-8.*s %4.0f days %2d coefficients %6d intervals  most error %.4f km = %.5f\"\n",
                int(name.size()), name.data(), fit.SpanDays, fit.Coefficients, r.Table.Intervals,
                r.MostErrorAu * kKmPerAu,
                r.MostErrorAu / kEphemerisBodyReach[body].NearestToEarthAu * 206264.806);
    tables.push_back(std::move(r.Table));
  }
  if (!ChebyshevEphemeris::Write(argv[2], tables)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  return kestrava::Main(argc, argv);
}
