#include "astro/major_bodies/ephemeris_source.h"

#include <cassert>

#include "astro/lunation.h"
#include "astro/true_bodies.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// Fills the list's entry of a number from the bodies computed.
void Fill(SolarSystemObject& object, int number, const TrueBodies& bodies) {
  SetIdentity(object, number);
  const TrueBodyPlaces& places = object.True.emplace(PlacesOf(bodies.Bodies[number]));
  object.Drawn = {places.Topocentric.Ra, places.Topocentric.Dec};
  // A first age from the elongation; the age since the new moon costs a
  // search, which the views and tables pay once a lunation (MoonAgeKeeper).
  if (number == kMoon) object.AgeDays = bodies.MoonElongationDeg / 360 * kSynodicMonthDays;
}

}  // namespace

void AppendEphemerisMajorBodies(const BodySourceInput& input,
                                std::vector<SolarSystemObject>& objects) {
  assert(input.Frame && input.Ephemeris);
  const TrueBodies bodies = ComputeTrueBodies(*input.Frame, input.Where, *input.Ephemeris);
  for (int number = kFirstBodyNumber; number <= kLastBodyNumber; ++number) {
    Fill(objects.emplace_back(), number, bodies);
  }
}

std::optional<SolarSystemObject> EphemerisMajorBody(const BodySourceInput& input,
                                                    std::string_view name) {
  assert(input.Frame && input.Ephemeris);
  for (int number = kFirstBodyNumber; number <= kLastBodyNumber; ++number) {
    if (kNumberedBodies[number].Name != name) continue;
    const BodyNumber only = static_cast<BodyNumber>(number);
    std::optional<SolarSystemObject> object(std::in_place);
    Fill(*object, number, ComputeTrueBodies(*input.Frame, input.Where, *input.Ephemeris, only));
    return object;
  }
  return std::nullopt;
}

}  // namespace kestrava
