#pragma once

#include <array>
#include <span>
#include <vector>

#include "common/observation.h"
#include "common/place_frames.h"
#include "common/solar_system_object.h"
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
  // Moves a catalogue unit vector by its star's space motion to the instant
  // (MoveStar) when places are of date; the classic method draws catalogue
  // places as they stand.
  void Move(const StarMotion& motion, std::array<double, 3>& v) const {
    if (ofDate_) MoveStar(step_, motion, v[0], v[1], v[2]);
  }
  // Julian years from the catalogue epoch to the instant; 0 for the classic method.
  double YearsFromJ2000() const { return ofDate_ ? step_.YearsFromJ2000 : 0; }
  // Whether drawn places are of date (else they are the catalogue's J2000).
  bool OfDate() const { return ofDate_; }

 private:
  StarStep step_;
  bool ofDate_ = false;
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

  // The Sun, the Moon, the planets and whatever else the sources of the
  // method give (astro/body_sources.h), in the order they list them.
  std::vector<SolarSystemObject> Bodies;
  CatalogueFrame Catalogue;
  // The true method's turn from the equator of date (unit vectors) to the
  // observer's horizon, rows south, west and zenith: catalogue stars go
  // straight from their vector to azimuth and altitude.
  std::array<std::array<double, 3>, 3> EquatorToHorizon{};
  // The observer's speed from the Earth's turn over c (astro/horizontal.h),
  // by which the true method shifts catalogue places towards the east point;
  // 0 for the classic method.
  double DiurnalAberration = 0;
};

}  // namespace kestrava
