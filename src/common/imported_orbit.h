#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/imported_satellites.h"
#include "common/solar_system_object.h"

namespace kestrava {

// How an object's brightness follows its distances.
enum class MagnitudeLaw : uint8_t {
  Asteroid,  // H, G: the IAU two-parameter phase law
  Comet,     // H, K: H + 5 log10(delta) + 2.5 K log10(r)
};

// One object's osculating heliocentric orbit, referred to the ecliptic and
// equinox of J2000, as the minor-planet and small-body services give it.
// Every orbit, closed or open, is held by its perihelion: a mean anomaly at
// an epoch becomes the time of perihelion that gives it.
struct ImportedOrbit {
  std::string Name;         // "Ceres", "1P/Halley", "2025 AB"
  std::string Designation;  // "1", "1P", "C/2022 E3", "2025 AB": what a re-import replaces by
  BodyKind Kind = BodyKind::Asteroid;
  double EpochJd = 0;       // osculation, TT Julian Date
  double PerihelionJd = 0;  // time of perihelion passage, TT Julian Date
  double PerihelionAu = 0;  // q
  double Eccentricity = 0;
  double InclinationDeg = 0;
  double NodeDeg = 0;        // longitude of the ascending node
  double PerihelionArgDeg = 0;  // argument of perihelion
  MagnitudeLaw Law = MagnitudeLaw::Asteroid;
  double AbsoluteMagnitude = 0;  // H, or the comet's total H
  double Slope = 0.15;           // G, or the comet's K
};

// The imported objects the views show and search finds, with their
// identities viewing the elements' own names; built once by MakeImportedBodies
// and then never changed, so the views stay valid.
struct ImportedBodies {
  std::vector<ImportedOrbit> Elements;
  std::vector<BodyIdentity> Identities;  // one per element, in the same order
  // The satellites of every imported group, each once, with their own identities.
  std::vector<ImportedSatellite> Satellites;
  std::vector<BodyIdentity> SatelliteIdentities;
  std::shared_ptr<const SatelliteSky> SatellitePlaces;  // null when there are no satellites
};

std::shared_ptr<const ImportedBodies> MakeImportedBodies(
    std::vector<ImportedOrbit> elements, std::vector<ImportedSatellite> satellites = {},
    std::shared_ptr<const SatelliteSky> satellitePlaces = nullptr);

// An element epoch (TT Julian Date) as its date, "2022-08-24".
std::string EpochDateText(double ttJd);

// Elements more than this far from their epoch have grown stale: the card
// warns.
inline constexpr double kStaleOrbitElementDays = 365.25;

}  // namespace kestrava
