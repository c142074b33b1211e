/*
 * Appends the numbered bodies up to the last planet, then the Moon, working from input.Mjd alone.
 */
#include "astro/major_bodies/classic_source.h"

#include "astro/moon.h"
#include "astro/planets.h"

namespace kestrava {

void AppendClassicMajorBodies(const BodySourceInput& input,
                              std::vector<SolarSystemObject>& objects) {
  const PlanetPositions planets = PlanetsAt(input.Mjd);
  for (int number = kFirstBodyNumber; number <= kLastPlanet; ++number) {
    const Equinox1950Place place{planets.BodyRa[number], planets.BodyDec[number]};
    // This reference holds only until the next emplace_back, which may move the list.
    SolarSystemObject& planet = objects.emplace_back();
    SetIdentity(planet, number);
    planet.Drawn = {place.Ra, place.Dec};
    planet.Classic = place;
  }
  const EquatorialPosition moon = MoonAt(input.Mjd);
  SolarSystemObject& ofDate = objects.emplace_back();
  SetIdentity(ofDate, kMoon);
  ofDate.Drawn = {moon.Ra, moon.Dec};
  // The type marks the equinox: the Moon's place is of date, the planets' of 1950.0.
  ofDate.Classic = OfDatePlace{moon.Ra, moon.Dec};
  ofDate.AgeDays = MoonAgeAt(input.Mjd);
}

}  // namespace kestrava
