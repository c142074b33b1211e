// Any bytes as the theory file and as the Chebyshev ephemeris: each reader
// either gives a usable result or stops with one message, and never asks for
// more memory than the bytes could fill.
#include <cstddef>
#include <cstdint>
#include <span>

#include "astro/chebyshev_ephemeris.h"
#include "astro/series_theories.h"
#include "fuzz_check.h"

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  CollectedMessages seriesMessages;
  const auto series = SeriesTheories::Parse(bytes, "SERIES.BIN", seriesMessages);
  Require(series.has_value() != (seriesMessages.All().size() == 1), "a result or one message");
  CollectedMessages fitMessages;
  const auto fit = ChebyshevEphemeris::Parse(bytes, "EPHEM.CHB", fitMessages);
  Require(fit.has_value() != (fitMessages.All().size() == 1), "a result or one message");
  return 0;
}
