#pragma once

#include <string>
#include <vector>

#include "observing/object_now.h"
#include "search/object_card.h"

namespace kestrava {

// One line of an object's card: what it is and its value as shown.
struct CardRow {
  std::string Label;
  std::string Value;
};

// The card's lines in their order, times on the clock of the moment looked
// at, dated when on another day: designations, type, constellation,
// magnitude, size, the J2000
// place (a body's from its place of date) and that of date, azimuth and altitude,
// whether it is below the horizon, the rise, transit and set of the passage
// in progress or the next (or "never rises", "circumpolar"), the Sun's
// twilights of the night, the Moon's phase, a planet's distance and
// magnitude. A line with nothing to say is left out.
std::vector<CardRow> CardRows(const ObjectCard& card, const ObjectNow& now);

}  // namespace kestrava
