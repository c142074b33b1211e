#pragma once

#include <string_view>
#include <vector>

#include "observing/object_now.h"

namespace kestrava {

// The Sun's three twilights by name, as the lists and the JSON give them,
// with the altitude of its centre that ends and begins each.
struct TwilightDepth {
  std::string_view Name;
  double SunAltitudeDeg = 0;
};
inline constexpr TwilightDepth kTwilightDepths[] = {{"civil", kCivilTwilightDeg},
                                                   {"nautical", kNauticalTwilightDeg},
                                                   {"astronomical", kAstronomicalTwilightDeg}};

// One dawn or dusk of one twilight.
struct TwilightEvent {
  double MjdUt = 0;
  std::string_view Twilight;  // a name of kTwilightDepths
  bool Dawn = false;          // else its dusk
};

// Every event of an object within the clock's day of a moment, midnight to
// midnight: its rises, transits and sets, and for the Sun every dawn and dusk
// of its twilights, so a day that begins in one astronomical night and ends
// in the next has both dusks.
struct ObjectDay {
  double StartMjd = 0;  // the midnight that begins the day, UT
  HorizonDay Horizon;
  std::vector<TwilightEvent> Twilights;  // the Sun's, in time order; none for the rest
};

ObjectDay ComputeObjectDay(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris);

}  // namespace kestrava
