// Any text as a star or constellation table: both readers agree, stop with at
// most one message, and narrow to single precision without infinities.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "catalog/single_precision.h"
#include "catalog/star_tables.h"
#include "fuzz_check.h"

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CollectedMessages starMessages;
  std::istringstream starText(text);
  const std::vector<StarRow> stars = ReadStarTable(starText, kStarTableFileName, starMessages);
  CollectedMessages lineMessages;
  std::istringstream lineText(text);
  const std::vector<ConstellationSegment> segments =
      ReadConstellationLines(lineText, kConstellationFileName, lineMessages);

  Require(starMessages.All().size() <= 1, "at most one message");
  Require(starMessages.All().size() == lineMessages.All().size(), "both tables end alike");
  Require(stars.size() == segments.size(), "both tables count alike");
  // Four numbers of at least one digit, each followed by a separator or the end.
  Require(stars.size() * 8 <= size + 1, "no record without its numbers");
  for (size_t i = 0; i < stars.size(); ++i) {
    const StarRow& s = stars[i];
    const ConstellationSegment& c = segments[i];
    Require(std::isfinite(s.Ra) && std::isfinite(s.Dec) && std::isfinite(s.Magnitude) &&
                std::isfinite(s.Colour),
            "numbers are finite");
    Require(c.Ra1 == ToSingle(s.Ra) && c.Dec1 == ToSingle(s.Dec) &&
                c.Ra2 == ToSingle(s.Magnitude) && c.Dec2 == ToSingle(s.Colour),
            "segments are the same numbers in single precision");
  }
  return 0;
}
