// Any text as the three name files, and its first line typed into the search
// box: the readers stop with at most one message each, keep places in range,
// and the index answers without a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "catalog/name_files.h"
#include "fuzz_check.h"
#include "search/name_index.h"

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CollectedMessages messages;
  SkyCatalogue sky;
  std::istringstream stars(text), deepSky(text), names(text);
  sky.Stars = ReadNamedStars(stars, kStarNameFileName, messages);
  sky.DeepSky = ReadDeepSkyObjects(deepSky, kDeepSkyFileName, messages);
  sky.Constellations = ReadConstellationNames(names, kConstellationNameFileName, messages);
  Require(messages.All().size() <= 3, "at most one message a file");
  for (const NamedStar& s : sky.Stars) {
    Require(s.RaJ2000 >= 0 && s.RaJ2000 < 360 && std::fabs(s.DecJ2000) <= 90, "star in range");
  }
  for (const DeepSkyObject& d : sky.DeepSky) {
    Require(d.RaJ2000 >= 0 && d.RaJ2000 < 360 && std::fabs(d.DecJ2000) <= 90, "object in range");
    Require(!d.Id.empty(), "every object has a designation");
    Require(!d.PositionAngle || (*d.PositionAngle >= 0 && *d.PositionAngle < 360),
            "position angle in range");
  }
  const NameIndex index(sky);
  const SearchAnswer answer = index.Find(text.substr(0, text.find('\n')));
  Require(answer.Matches.size() <= 10, "at most ten matches");
  Require(answer.Matches.empty() || answer.Suggestions.empty(), "matches or suggestions");
  return 0;
}
