// Any bytes as the theory file and as the Chebyshev ephemeris: each reader
// either gives a usable result or stops with one message, and never asks for
// more memory than the bytes could fill. An ephemeris it takes gives finite
// places for every body at every instant, inside its years or not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "astro/chebyshev_ephemeris.h"
#include "astro/series_theories.h"
#include "fuzz_check.h"

using namespace kestrava;

namespace {

constexpr int kSpread = 37;

void RequireFinitePlaces(const ChebyshevEphemeris& fit) {
  const double first = fit.FirstJd(), end = fit.EndJd();
  Require(fit.Covers(first) && fit.Covers(end), "the ephemeris covers its own years");
  double instants[kSpread + 3];
  for (int i = 0; i < kSpread; ++i) instants[i] = first + (end - first) * i / (kSpread - 1);
  instants[kSpread] = first - 1000;
  instants[kSpread + 1] = end + 1000;
  instants[kSpread + 2] = std::numeric_limits<double>::quiet_NaN();
  for (int b = 0; b < kEphemerisBodyCount; ++b) {
    for (const double jd : instants) {
      for (const double coordinate : fit.PositionAu(static_cast<EphemerisBody>(b), jd))
        Require(std::isfinite(coordinate), "a finite place");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  CollectedMessages seriesMessages;
  const auto series = SeriesTheories::Parse(bytes, "SERIES.BIN", seriesMessages);
  Require(series.has_value() != (seriesMessages.All().size() == 1), "a result or one message");
  CollectedMessages fitMessages;
  const auto fit = ChebyshevEphemeris::Parse(bytes, "EPHEM.CHB", fitMessages);
  Require(fit.has_value() != (fitMessages.All().size() == 1), "a result or one message");
  if (fit) RequireFinitePlaces(*fit);
  return 0;
}
