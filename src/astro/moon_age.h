#pragma once

#include <optional>

#include "astro/ephemeris.h"
#include "astro/lunation.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// Gives the Moon of a true-method snapshot its age as the days since the new
// moon (LunationAt), as the card shows it, in place of the cheap age from its
// elongation: the lunation is kept while it holds the instants asked after it,
// so a view redrawn every second or a table of many instants finds it about
// once a month. A classic snapshot keeps its method's own age.
class MoonAgeKeeper {
 public:
  // `ephemeris` is the one the snapshot was computed from.
  void SetTrueAge(SkySnapshot& sky, const Ephemeris* ephemeris);

 private:
  std::optional<Lunation> lunation_;
};

}  // namespace kestrava
