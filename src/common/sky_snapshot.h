#pragma once

#include <array>

#include "common/body_slots.h"
#include "common/observation.h"

namespace kestrava {

// How a snapshot is computed, chosen by whoever asks for one.
enum class SkyMethod {
  // Planets from mean elements of 1950.0, the Moon of date from its short
  // series, catalogue places drawn as they stand, no refraction or parallax.
  Classic,
};

// Places in degrees; the type names the frame.
struct Equinox1950Place {
  double Ra = 0;
  double Dec = 0;
};
struct OfDatePlace {
  double Ra = 0;
  double Dec = 0;
};
struct J2000Place {
  double Ra = 0;
  double Dec = 0;
};
// The right ascension and declination a view draws: the frame its method
// chose for the sky it shows.
struct DrawnPlace {
  double Ra = 0;
  double Dec = 0;
};

// Takes catalogue places (stars, constellation lines, nebulae, marks) to the
// place drawn. Set up once per snapshot so that the step per star stays cheap.
class CatalogueFrame {
 public:
  explicit CatalogueFrame(SkyMethod method) : method_(method) {}
  // The classic method draws catalogue places as they stand.
  DrawnPlace Drawn(J2000Place place) const {
    switch (method_) {
      case SkyMethod::Classic:
        break;
    }
    return {place.Ra, place.Dec};
  }

 private:
  SkyMethod method_;
};

// The sky for one instant and observer, computed once (ComputeSkySnapshot in
// astro/compute_sky.h) and then drawn by any view, printed or handed on.
struct SkySnapshot {
  SkyMethod Method = SkyMethod::Classic;
  Instant At;
  Observer Where;
  double LatitudeRad = 0;  // Where.Latitude in radians
  double SiderealRad = 0;  // local mean sidereal time, [0, 2*Pi)
  double SiderealDeg = 0;  // the same in degrees, [0, 360)

  // Slots 1..9 of the classic method, index 0 unused; the Moon of date.
  std::array<Equinox1950Place, kLastPlanet + 1> Planets{};
  OfDatePlace Moon;
  // The Moon's age in days, 0 <= value < 29.4; its phase figure is drawn from it.
  double MoonAge = 0;

  // Where the views draw slots 1..10 (index 0 unused).
  std::array<DrawnPlace, kBodyCount + 1> Bodies{};
  CatalogueFrame Catalogue{SkyMethod::Classic};
};

}  // namespace kestrava
