#pragma once

#include <array>
#include <span>

#include "common/body_slots.h"
#include "common/j2000_place.h"
#include "common/observation.h"
#include "common/star_step.h"

namespace kestrava {

// How a snapshot is computed, chosen by whoever asks for one.
enum class SkyMethod {
  // Planets from mean elements of 1950.0, the Moon of date from its short
  // series, catalogue places drawn as they stand, no refraction or parallax.
  Classic,
  // Apparent places of date from the fitted full theories (astro/true_bodies.h),
  // topocentric, with refraction; catalogue places taken to date as well.
  True,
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
  // Catalogue places drawn as they stand (the classic method).
  CatalogueFrame() = default;
  // Catalogue places drawn at their apparent place of date.
  explicit CatalogueFrame(const StarStep& step) : step_(step), ofDate_(true) {}

  DrawnPlace Drawn(J2000Place place) const;
  // The catalogue place drawn at `place`: the inverse of Drawn, to about a
  // microarcsecond.
  J2000Place CatalogueOf(DrawnPlace place) const;
  // The farthest any drawn place lies from its catalogue place, degrees: 0
  // when catalogue places are drawn as they stand.
  double ReachDeg() const;
  // Takes a catalogue unit vector (x to RA 0, z to the north pole) to its
  // drawn one in place.
  void Step(std::array<double, 3>& v) const {
    if (ofDate_) ApplyStarStep(step_, v[0], v[1], v[2]);
  }
  // The same for a whole list of catalogue unit vectors, several stars per
  // instruction; `out` has `in`'s size, and may be `in`.
  void StepAll(std::span<const std::array<double, 3>> in,
               std::span<std::array<double, 3>> out) const;
  // Whether drawn places are of date (else they are the catalogue's J2000).
  bool OfDate() const { return ofDate_; }

 private:
  StarStep step_;
  bool ofDate_ = false;
};

// One body as the true method sees it; angles in degrees.
struct TrueBodyPlaces {
  OfDatePlace Apparent;     // geocentric apparent, true equator and equinox of date
  J2000Place Astrometric;   // geocentric astrometric (light time), ICRS axes
  OfDatePlace Topocentric;  // apparent from the observer (parallax, diurnal aberration)
  double Azimuth = 0;       // topocentric, from north through east, [0, 360)
  double Altitude = 0;      // topocentric, refracted
  double AirlessAltitude = 0;
  double DistanceAu = 0;   // from the Earth's centre
  double Magnitude = 0;    // visual
  double Illuminated = 1;  // fraction of the disc lit, 0..1
  double DiameterArcsec = 0;
};

// The sky for one instant and observer, computed once (ComputeSkySnapshot in
// astro/compute_sky.h) and then drawn by any view, printed or handed on.
struct SkySnapshot {
  SkyMethod Method = SkyMethod::Classic;
  Instant At;
  Observer Where;
  double LatitudeRad = 0;  // Where.Latitude in radians
  // Local sidereal time, [0, 2*Pi): mean for the classic method, apparent for
  // the true one.
  double SiderealRad = 0;
  double SiderealDeg = 0;    // the same in degrees, [0, 360)
  double DeltaTSeconds = 0;  // TT - UT the true method used; 0 for the classic one

  // Slots 1..9 of the classic method, index 0 unused; the Moon of date (zero
  // for the true method, whose places are in True).
  std::array<Equinox1950Place, kLastPlanet + 1> Planets{};
  OfDatePlace Moon;
  // The Moon's age in days, 0 <= value < 29.4; its phase figure is drawn from it.
  double MoonAge = 0;

  // The true method's bodies, slots 1..10 (index 0 unused); zero for the
  // classic method.
  std::array<TrueBodyPlaces, kBodyCount + 1> True{};

  // Where the views draw slots 1..10 (index 0 unused): for the true method
  // the topocentric place, so that the Moon stands among the stars it covers.
  std::array<DrawnPlace, kBodyCount + 1> Bodies{};
  CatalogueFrame Catalogue;
  // The true method's turn from the equator of date (unit vectors) to the
  // observer's horizon, rows south, west and zenith: catalogue stars go
  // straight from their vector to azimuth and altitude.
  std::array<std::array<double, 3>, 3> EquatorToHorizon{};
};

}  // namespace kestrava
