#include "astro/planet_moons/planet_moon_source.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include "astro/body_numbers.h"
#include "astro/ephemeris_body.h"
#include "astro/planet_moons/galilean_moons.h"
#include "astro/planet_moons/moon_geometry.h"
#include "astro/planet_moons/saturn_moons.h"
#include "astro/true_bodies.h"

namespace kestrava {

namespace {

// A moon's own figures: its absolute magnitude V(1,0) (at 1 au from the Sun
// and the Earth, full phase) and its mean diameter, as JPL's table of the
// planetary satellites' physical parameters gives them.
struct MoonFigures {
  double AbsoluteMagnitude;
  double DiameterKm;
};

constexpr int kMoonCount = kGalileanMoonCount + kSaturnMoonCount;
constexpr std::string_view kJupiterName = kNumberedBodies[kJupiter].Name;
constexpr std::string_view kSaturnName = kNumberedBodies[kSaturn].Name;

constexpr std::array<BodyIdentity, kMoonCount> kMoons{{
    {"Io", BodyKind::PlanetMoon, "Jupiter I", kJupiterName},
    {"Europa", BodyKind::PlanetMoon, "Jupiter II", kJupiterName},
    {"Ganymede", BodyKind::PlanetMoon, "Jupiter III", kJupiterName},
    {"Callisto", BodyKind::PlanetMoon, "Jupiter IV", kJupiterName},
    {"Mimas", BodyKind::PlanetMoon, "Saturn I", kSaturnName},
    {"Enceladus", BodyKind::PlanetMoon, "Saturn II", kSaturnName},
    {"Tethys", BodyKind::PlanetMoon, "Saturn III", kSaturnName},
    {"Dione", BodyKind::PlanetMoon, "Saturn IV", kSaturnName},
    {"Rhea", BodyKind::PlanetMoon, "Saturn V", kSaturnName},
    {"Titan", BodyKind::PlanetMoon, "Saturn VI", kSaturnName},
    {"Hyperion", BodyKind::PlanetMoon, "Saturn VII", kSaturnName},
    {"Iapetus", BodyKind::PlanetMoon, "Saturn VIII", kSaturnName},
}};

constexpr std::array<MoonFigures, kMoonCount> kFigures{{
    {-1.68, 3643},
    {-1.41, 3122},
    {-2.09, 5268},
    {-1.05, 4821},
    {3.3, 396},
    {2.1, 504},
    {0.6, 1062},
    {0.8, 1123},
    {0.1, 1527},
    {-1.2, 5150},
    {4.6, 270},
    {1.5, 1469},  // Iapetus's leading side is dark: its mean over the orbit
}};

// The Galilean moons on the ICRS axes, au: the theory's ecliptic of date is
// laid onto the equator of date by the obliquity, then turned back to the
// ICRS (the nutation's part of that turn moves them by 0.05" at most).
std::array<Vector3, kGalileanMoonCount> GalileanOffsets(const ApparentFrame& frame,
                                                        double lightLeftTtJd) {
  std::array<Vector3, kGalileanMoonCount> offsets = GalileanMoonsFromJupiter(lightLeftTtJd);
  const double obliquityDeg = RadiansToDegrees(frame.TrueObliquityRad);
  for (Vector3& v : offsets) {
    v = RotatedBack(frame.IcrsToOfDate,
                    Scaled(TurnedAboutX(v, obliquityDeg), kJupiterRadiusKm / kKmPerAu));
  }
  return offsets;
}

// Saturn's moons on the ICRS axes, au: the ecliptic of B1950.0 onto its
// equator, then precessed to J2000 (IAU 1976, as the theory's frame is
// FK4's; the two frames' small turn is far below the theory's accuracy).
std::array<Vector3, kSaturnMoonCount> SaturnOffsets(double lightLeftTtJd) {
  constexpr double kObliquity1950Deg = 23.4457889;
  constexpr double kB1950Jd = 2433282.4235;
  double toB1950[3][3];
  eraPmat76(ERFA_DJ00, kB1950Jd - ERFA_DJ00, toB1950);
  const Matrix3 j2000ToB1950 = {{{toB1950[0][0], toB1950[0][1], toB1950[0][2]},
                                 {toB1950[1][0], toB1950[1][1], toB1950[1][2]},
                                 {toB1950[2][0], toB1950[2][1], toB1950[2][2]}}};
  std::array<Vector3, kSaturnMoonCount> offsets = SaturnMoonsFromSaturn(lightLeftTtJd);
  for (Vector3& v : offsets) {
    v = RotatedBack(j2000ToB1950,
                    Scaled(TurnedAboutX(v, kObliquity1950Deg), kSaturnRadiusKm / kKmPerAu));
  }
  return offsets;
}

// The TT Julian Date at which the light now arriving left `planet`: the
// instant of its moons' theory (their own light times differ by seconds).
double LightLeftAt(const ApparentFrame& frame, const Ephemeris& ephemeris, EphemerisBody planet) {
  constexpr double kLightDaysPerAu = ERFA_AULT / ERFA_DAYSEC;
  const Vector3 geo = Minus(ephemeris.PositionAu(planet, frame.TtJd), frame.EarthHeliocentricAu);
  return frame.TtJd - Length(geo) * kLightDaysPerAu;
}

// Appends one planet's moons, `first` the index of its first in kMoons, each
// at its offset from the planet taken through the true chain.
template <size_t Count>
void AppendMoonsOf(const BodySourceInput& input, EphemerisBody planet, int first,
                   const std::array<Vector3, Count>& offsets,
                   std::vector<SolarSystemObject>& objects) {
  const TrueObserver where = TrueObserverOf(*input.Frame, input.Where);
  const Ephemeris& ephemeris = *input.Ephemeris;
  for (size_t i = 0; i < Count; ++i) {
    const Vector3& offset = offsets[i];
    const SeenBody seen = SeeBody(
        *input.Frame, where,
        [&](double ttJd) { return Plus(ephemeris.PositionAu(planet, ttJd), offset); }, true);
    const TrueBody& b = seen.Body;
    const MoonFigures& figures = kFigures[first + i];
    SolarSystemObject& object = objects.emplace_back();
    static_cast<BodyIdentity&>(object) = kMoons[first + i];
    TrueBodyPlaces& p = object.True.emplace(PlacesOf(b));
    // Seen from the Earth a moon is never more than 12 degrees from full:
    // its brightness by distance alone.
    p.Magnitude = figures.AbsoluteMagnitude + 5 * std::log10(seen.SunDistanceAu * b.DistanceAu);
    p.Illuminated = (1 + std::cos(DegreesToRadians(seen.PhaseDeg))) / 2;
    p.DiameterArcsec = figures.DiameterKm / (seen.ObserverDistanceAu * kKmPerAu) * ERFA_DR2AS;
    object.Drawn = {p.Topocentric.Ra, p.Topocentric.Dec};
  }
}

void AppendJupiterMoons(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  const double left = LightLeftAt(*input.Frame, *input.Ephemeris, EphemerisBody::Jupiter);
  AppendMoonsOf(input, EphemerisBody::Jupiter, 0, GalileanOffsets(*input.Frame, left), objects);
}

void AppendSaturnMoons(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  const double left = LightLeftAt(*input.Frame, *input.Ephemeris, EphemerisBody::Saturn);
  AppendMoonsOf(input, EphemerisBody::Saturn, kGalileanMoonCount, SaturnOffsets(left), objects);
}

}  // namespace

std::span<const BodyIdentity> ListedPlanetMoons(const ImportedBodies*) { return kMoons; }

void AppendPlanetMoons(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  assert(input.Frame && input.Ephemeris);
  AppendJupiterMoons(input, objects);
  AppendSaturnMoons(input, objects);
}

std::optional<SolarSystemObject> PlanetMoon(const BodySourceInput& input, std::string_view name) {
  assert(input.Frame && input.Ephemeris);
  for (int i = 0; i < kMoonCount; ++i) {
    if (kMoons[i].Name != name) continue;
    std::vector<SolarSystemObject> moons;
    if (i < kGalileanMoonCount)
      AppendJupiterMoons(input, moons);
    else
      AppendSaturnMoons(input, moons);
    const int index = i < kGalileanMoonCount ? i : i - kGalileanMoonCount;
    return std::move(moons[index]);
  }
  return std::nullopt;
}

}  // namespace kestrava
