// Any text as two-line elements: each problem names a non-blank line of the
// text, in order; a good set after the text is still read, unchanged; and
// every set read gives the propagator either a fault or a finite state.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "satellites/sgp4_orbit.h"
#include "satellites/two_line_elements.h"

using namespace kestrava;

namespace {

// A name line and its two element lines, each ended by a newline.
const std::string kGoodSet =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n";

// Splits at LF alone, so a CR before it stays on the line. Empty lines are kept, so that index + 1
// is the line number, but a closing newline starts no further line: "a\n\nb\n" gives a, an empty
// line and b.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool Finite(const Vector3& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The lowest bit of the first byte picks the mode, and that byte stays in the text: a leading
  // '1' (49) ignores checksums, a leading '2' (50) verifies them.
  const ChecksumCheck check = size > 0 && data[0] % 2 ? ChecksumCheck::Ignore : ChecksumCheck::Verify;
  const TwoLineText read = ReadTwoLineElements(text, check);
  const auto lines = LinesOf(text);
  int previous = 0;
  for (const TwoLineProblem& p : read.Problems) {
    // Starting from 0 and strictly rising, the numbers count from 1 with at most one problem a
    // line. The upper bound must hold before lines is indexed below.
    Require(p.LineNumber > previous && p.LineNumber <= static_cast<int>(lines.size()),
            "problems name lines of the text, in order");
    std::string_view line = lines[p.LineNumber - 1];
    // Without this, a blank line ended by CR LF would look like text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Require(line.find_first_not_of(" \t") != std::string_view::npos,
            "a problem is never on a blank line");
    Require(!p.Reason.empty(), "a problem says what is wrong");
    previous = p.LineNumber;
  }
  Require(read.Sets.size() * 2 + read.Problems.size() <= lines.size(),
          "two lines at least for each set, one for each problem");

  // The first newline ends a last line left open; the second puts a blank line before the good
  // set's name.
  const TwoLineText more = ReadTwoLineElements(text + "\n\n" + kGoodSet, check);
  const TwoLineText alone = ReadTwoLineElements(kGoodSet);
  Require(!more.Sets.empty() && more.Sets.back().Name == alone.Sets[0].Name &&
              more.Sets.back().MeanMotionRevPerDay == alone.Sets[0].MeanMotionRevPerDay &&
              more.Sets.back().EpochDay == alone.Sets[0].EpochDay,
          "a good set after any text is read unchanged");
  Require(more.Sets.size() == read.Sets.size() + 1, "the text's sets are all kept before it");

  for (const TwoLineElements& set : read.Sets) {
    Require(set.Eccentricity >= 0 && set.Eccentricity < 1, "the eccentricity is a fraction");
    const Sgp4Orbit orbit(set);
    // At zero, 90 minutes on, a day back and ten days on (14400 / 1440).
    for (const double minutes : {0.0, 90.0, -1440.0, 14400.0}) {
      const TemeState state = orbit.At(minutes);
      Require(state.Fault != Sgp4Fault::None ||
                  (Finite(state.PositionKm) && Finite(state.VelocityKmPerS)),
              "a state is finite unless it is a fault");
    }
  }
  return 0;
}
