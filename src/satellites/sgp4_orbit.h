#pragma once

#include <optional>

#include "astro/sky_vector.h"
#include "satellites/sgp4_deep_space.h"
#include "satellites/two_line_elements.h"

namespace kestrava {

// Why the propagator gives no place, numbered as the published algorithm does.
enum class Sgp4Fault {
  None = 0,
  // The mean eccentricity left [−0.001, 1) or the semi-major axis fell below 0.95 Earth radii.
  MeanElements = 1,
  MeanMotion = 2,
  // The eccentricity after the deep-space periodic terms left [0, 1].
  PerturbedElements = 3,
  SemiLatusRectum = 4,
  // The orbit's radius fell below the Earth's.
  Decayed = 6,
};

// A satellite's state in the TEME frame (true equator, mean equinox of the
// instant), km and km/s, or the fault that stopped the propagation.
struct TemeState {
  Vector3 PositionKm{};
  Vector3 VelocityKmPerS{};
  Sgp4Fault Fault = Sgp4Fault::None;
};

// SGP4 (near Earth) and SDP4 (periods of 225 minutes and more, with the Sun's
// and the Moon's terms and the 12- and 24-hour resonances) after Vallado,
// Crawford, Hujsak and Kelso 2006, "Revisiting Spacetrack Report #3" (AIAA
// 2006-6753), with WGS-72 constants and the improved mode's sidereal time.
// An orbit is made once from its elements and gives a state at any time; it
// holds no state between calls, so one orbit may be read from many threads.
class Sgp4Orbit {
 public:
  explicit Sgp4Orbit(const TwoLineElements& elements);

  // The elements' epoch as a two-part Julian date, UTC.
  double EpochJd1() const { return epochJd1_; }
  double EpochJd2() const { return epochJd2_; }

  // The state a number of minutes after (negative: before) the epoch.
  TemeState At(double minutesSinceEpoch) const;
  // The state at a UTC Julian date given in two parts.
  TemeState AtJd(double jd1, double jd2) const;

 private:
  double epochJd1_ = 0;
  double epochJd2_ = 0;
  double bstar_ = 0;
  // The mean elements at the epoch, radians and radians per minute, with the
  // mean motion recovered from the element set's (Kozai) value.
  double ecco_ = 0, inclo_ = 0, nodeo_ = 0, argpo_ = 0, mo_ = 0, no_ = 0;
  // Secular rates and the drag and short-period coefficients made at the epoch.
  double mdot_ = 0, argpdot_ = 0, nodedot_ = 0, nodecf_ = 0;
  double cc1_ = 0, cc4_ = 0, cc5_ = 0, d2_ = 0, d3_ = 0, d4_ = 0;
  double t2cof_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
  double omgcof_ = 0, xmcof_ = 0, eta_ = 0, delmo_ = 0, sinmao_ = 0;
  double con41_ = 0, x1mth2_ = 0, x7thm1_ = 0, aycof_ = 0, xlcof_ = 0;
  // A low perigee (under 220 km) drops the higher drag terms.
  bool simplified_ = false;
  Sgp4Fault initFault_ = Sgp4Fault::None;
  std::optional<sgp4::DeepSpaceTerms> deep_;
};

}  // namespace kestrava
