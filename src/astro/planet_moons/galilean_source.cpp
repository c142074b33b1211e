/*
 * Adds Jupiter's four large moons to a list of sky objects by placing them beside the planet.
 * AppendGalileanMoons takes Jupiter's place in three frames, and Beside shifts each one by the
 * moon's offset, scaled by the planet's apparent radius and turned to its pole. The topocentric
 * result then gives the horizon figures and the drawn position. Distance and brightness are
 * derived from Jupiter's own.
 */
#include "astro/planet_moons/galilean_source.h"

#include <array>
#include <cassert>
#include <cmath>

#include "astro/horizontal.h"
#include "astro/planet_moons/galilean_moons.h"
#include "astro/refraction.h"
#include "astro/true_bodies.h"
#include "common/angles.h"

namespace kestrava {
namespace {

// Index i also selects the entry in kFainterThanJupiter and the offset, so the three orders have
// to agree.
constexpr std::array<BodyIdentity, 4> kMoons{{
    {"Io", BodyKind::PlanetMoon, "Jupiter I", "Jupiter"},
    {"Europa", BodyKind::PlanetMoon, "Jupiter II", "Jupiter"},
    {"Ganymede", BodyKind::PlanetMoon, "Jupiter III", "Jupiter"},
    {"Callisto", BodyKind::PlanetMoon, "Jupiter IV", "Jupiter"},
}};

// Their absolute magnitudes V(1, 0) less Jupiter's (-9.40): a moon is this
// much fainter than the planet at every distance, the phases left out.
constexpr double kFainterThanJupiter[] = {7.72, 7.99, 7.31, 8.35};

// Jupiter's north pole, ICRS (IAU WG 2015 at J2000: RA 268.057, Dec 64.495).
const Vector3 kJupiterPole = DirectionOf(DegreesToRadians(268.056595), DegreesToRadians(64.495303));

// The place `offset` beside a planet at `planet` (degrees), whose pole points
// along `pole` on the same axes and whose equatorial radius spans
// radiusArcsec.
template <typename Place>
Place Beside(const Place& planet, const Vector3& pole, const MoonOffset& offset,
             double radiusArcsec) {
  const double ra = DegreesToRadians(planet.Ra), dec = DegreesToRadians(planet.Dec);
  // Unit vectors along growing declination and growing right ascension at the planet, on the same
  // axes as the pole.
  const Vector3 north = {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra),
                         std::cos(dec)};
  const Vector3 east = {-std::sin(ra), std::cos(ra), 0};
  // The pole's position angle, from north through east.
  const double p = std::atan2(Dot(pole, east), Dot(pole, north));
  // X counts towards the west when the pole points north. With p = 0, X = 2, Y = 0 and a radius of
  // 20 arcseconds, the moon lands 40 arcseconds west.
  const double eastArcsec = (-offset.X * std::cos(p) + offset.Y * std::sin(p)) * radiusArcsec;
  const double northArcsec = (offset.X * std::sin(p) + offset.Y * std::cos(p)) * radiusArcsec;
  // Right ascension circles shrink away from the equator, hence the cosine: at declination 20, 40
  // arcseconds on the sky are about 42.6 in right ascension.
  return {NormalisedDegrees(planet.Ra + eastArcsec / 3600 / std::cos(dec)),
          planet.Dec + northArcsec / 3600};
}

}  // namespace

std::span<const BodyIdentity> GalileanMoons(const ImportedBodies*) {
  return kMoons;
}

void AppendGalileanMoons(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  // Both pointers are dereferenced below, and the assert vanishes in builds with NDEBUG, so the
  // caller has to supply them.
  assert(input.Frame && input.Ephemeris);
  const ApparentFrame& frame = *input.Frame;
  const TrueBody jupiter =
      ComputeTrueBodies(frame, input.Where, *input.Ephemeris, kJupiter).Bodies[kJupiter];
  const TrueObserver where = TrueObserverOf(frame, input.Where);
  // The pole has to be on the axes of the place it is used with: ICRS for the astrometric one, of
  // date for the other two.
  const Vector3 poleOfDate = Rotated(frame.IcrsToOfDate, kJupiterPole);
  const double radiusArcsec = jupiter.DiameterArcsec / 2;
  const J2000Place astrometric = jupiter.Astrometric;
  const OfDatePlace apparent{RadiansToDegrees(jupiter.Apparent.RaRad),
                             RadiansToDegrees(jupiter.Apparent.DecRad)};
  const OfDatePlace topocentric{RadiansToDegrees(jupiter.Topocentric.RaRad),
                                RadiansToDegrees(jupiter.Topocentric.DecRad)};
  const std::array<MoonOffset, 4> offsets = GalileanOffsets(frame.TtJd);
  for (size_t i = 0; i < kMoons.size(); ++i) {
    SolarSystemObject& moon = objects.emplace_back();
    static_cast<BodyIdentity&>(moon) = kMoons[i];
    TrueBodyPlaces& p = moon.True.emplace();
    p.Astrometric = Beside(astrometric, kJupiterPole, offsets[i], radiusArcsec);
    p.Apparent = Beside(apparent, poleOfDate, offsets[i], radiusArcsec);
    p.Topocentric = Beside(topocentric, poleOfDate, offsets[i], radiusArcsec);
    const HorizonPlace up = HorizonPlaceOf(
        where.Horizon,
        DirectionOf(DegreesToRadians(p.Topocentric.Ra), DegreesToRadians(p.Topocentric.Dec)));
    p.Azimuth = up.AzimuthDeg;
    p.AirlessAltitude = up.AltitudeDeg;
    p.Altitude = RefractedAltitudeDeg(up.AltitudeDeg);
    p.DistanceAu = jupiter.DistanceAu;
    // With Jupiter at -2.70, Io comes out at -2.70 + 7.72 = 5.02.
    p.Magnitude = jupiter.Magnitude + kFainterThanJupiter[i];
    moon.Drawn = {p.Topocentric.Ra, p.Topocentric.Dec};
  }
}

}  // namespace kestrava
