/*
 * Fills in the Moon's age in a snapshot, measured from the start of a cached lunation.
 */
#include "astro/moon_age.h"

namespace kestrava {

void MoonAgeKeeper::SetTrueAge(SkySnapshot& sky, const Ephemeris* ephemeris) {
  if (sky.Method != SkyMethod::True || !ephemeris) return;
  for (SolarSystemObject& body : sky.Bodies) {
    if (body.Name != kMoonName) continue;
    // Without the Holds test, an instant in another month would be counted from the wrong new
    // moon.
    if (!lunation_ || !lunation_->Holds(sky.At.Mjd)) lunation_ = LunationAt(sky.At.Mjd, *ephemeris);
    body.AgeDays = lunation_->AgeDays(sky.At.Mjd);
  }
}

}  // namespace kestrava
