/*
 * Turns imported element sets into list entries and computes where those satellites stand in an
 * observer's sky. ListSatellites picks one set for each catalogue number and builds the entries,
 * orbits and magnitudes in step, so one index means the same satellite in all three. The sightings
 * of one instant share a SightingFrame, and AllAt keeps its last result behind a mutex; At and
 * Passes calculate afresh and leave that result alone.
 */
#include "satellites/satellite_sky.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "astro/refraction.h"
#include "astro/sky_places.h"
#include "common/angles.h"
#include "satellites/satellite_passes.h"
#include "satellites/satellite_place.h"

namespace kestrava {

namespace {

class OrbitingSatellites final : public SatelliteSky {
 public:
  // Both vectors must have the same length and order: Sight and Passes use one index for both,
  // unchecked.
  OrbitingSatellites(std::vector<Sgp4Orbit> orbits, std::vector<std::optional<double>> magnitudes)
      : orbits_(std::move(orbits)), magnitudes_(std::move(magnitudes)) {}

  std::shared_ptr<const std::vector<std::optional<SatelliteSighting>>> AllAt(
      const Observer& where, double utcMjd) const override {
    {
      // The lock covers only the test and the copy of the pointer, not the calculation below. Two
      // threads that miss together both calculate, and the later to finish is kept. A list already
      // handed out is const and lives on when last_ is replaced.
      const std::lock_guard lock(mutex_);
      if (last_ && SameSight(where, utcMjd)) return last_;
    }
    const SightingFrame frame = SightingFrameAt(where, utcMjd);
    auto all = std::make_shared<std::vector<std::optional<SatelliteSighting>>>();
    all->reserve(orbits_.size());
    for (size_t i = 0; i < orbits_.size(); ++i) all->push_back(Sight(i, frame));
    // The result and its key change under one lock, so SameSight cannot match a list with another
    // instant or place.
    const std::lock_guard lock(mutex_);
    last_ = all;
    lastWhere_ = where;
    lastMjd_ = utcMjd;
    return all;
  }

  std::optional<SatelliteSighting> At(size_t index, const Observer& where,
                                      double utcMjd) const override {
    return Sight(index, SightingFrameAt(where, utcMjd));
  }

  std::vector<SatellitePass> Passes(size_t index, const Observer& where, double fromMjd,
                                    double toMjd) const override {
    return FindPasses(orbits_[index], where, fromMjd, toMjd, magnitudes_[index]);
  }

 private:
  bool SameSight(const Observer& where, double utcMjd) const {
    // Exact comparison: the smallest change of instant or place calculates anew.
    return utcMjd == lastMjd_ && where.Latitude == lastWhere_.Latitude &&
           where.Longitude == lastWhere_.Longitude &&
           where.ElevationMetres == lastWhere_.ElevationMetres;
  }

  std::optional<SatelliteSighting> Sight(size_t index, const SightingFrame& frame) const {
    const SatellitePlace place = PlaceOfSatellite(orbits_[index], frame);
    // A faulted orbit gives an empty entry, not a missing one, so that entry i of AllAt stays
    // satellite i.
    if (place.Fault != Sgp4Fault::None) return std::nullopt;
    SatelliteSighting seen;
    double ra = 0, dec = 0;
    AnglesOf(place.OfDate, ra, dec);
    seen.RaDeg = RadiansToDegrees(ra);
    seen.DecDeg = RadiansToDegrees(dec);
    AnglesOf(RotatedBack(frame.IcrsToOfDate, place.OfDate), ra, dec);
    seen.RaIcrsDeg = RadiansToDegrees(ra);
    seen.DecIcrsDeg = RadiansToDegrees(dec);
    seen.AzimuthDeg = place.Horizon.AzimuthDeg;
    seen.AltitudeDeg = place.Horizon.AltitudeDeg;
    seen.RefractedAltitudeDeg = RefractedAltitudeDeg(place.Horizon.AltitudeDeg);
    seen.RangeKm = place.RangeKm;
    seen.Sunlit = place.Sunlit;
    // Without a standard magnitude, or in the Earth's shadow, Magnitude keeps its default.
    if (magnitudes_[index] && place.Sunlit) {
      seen.Magnitude = SatelliteMagnitudeAt(*magnitudes_[index], place.TemeKm,
                                            frame.ObserverTemeKm, frame.SunTemeKm);
    }
    return seen;
  }

  std::vector<Sgp4Orbit> orbits_;
  std::vector<std::optional<double>> magnitudes_;
  mutable std::mutex mutex_;
  mutable std::shared_ptr<const std::vector<std::optional<SatelliteSighting>>> last_;
  mutable Observer lastWhere_;
  mutable double lastMjd_ = 0;
};

}  // namespace

ListedSatellites ListSatellites(const std::vector<SatelliteGroup>& groups,
                                const std::map<int, double>& magnitudes) {
  // The latest epoch of each number, then the sets in the groups' order.
  std::unordered_map<int, const TwoLineElements*> latest;
  for (const SatelliteGroup& group : groups) {
    for (const TwoLineElements& set : group.Sets) {
      // A new number starts as a null pointer and takes the first set met; on equal epochs the
      // earlier set stays, as the test is strict.
      const TwoLineElements*& kept = latest[set.CatalogNumber];
      if (!kept || EpochYearZeroMjd(set) + set.EpochDay > EpochYearZeroMjd(*kept) + kept->EpochDay)
        kept = &set;
    }
  }
  ListedSatellites listed;
  std::vector<Sgp4Orbit> orbits;
  std::vector<std::optional<double>> standard;
  for (const SatelliteGroup& group : groups) {
    for (const TwoLineElements& set : group.Sets) {
      // Compares addresses, not contents, so identical sets in two groups still give one entry.
      if (latest[set.CatalogNumber] != &set) continue;
      ImportedSatellite satellite;
      satellite.Number = std::to_string(set.CatalogNumber);
      satellite.Name = set.Name.empty() ? satellite.Number : set.Name;
      satellite.EpochUtcMjd = EpochYearZeroMjd(set) + set.EpochDay;
      if (const auto m = magnitudes.find(set.CatalogNumber); m != magnitudes.end())
        satellite.StandardMagnitude = m->second;
      // Smaller magnitudes are brighter, hence the less-than.
      satellite.Named =
          set.CatalogNumber == kIssCatalogNumber ||
          (satellite.StandardMagnitude && *satellite.StandardMagnitude < kNamedSatelliteMagnitude);
      standard.push_back(satellite.StandardMagnitude);
      listed.Satellites.push_back(std::move(satellite));
      orbits.emplace_back(set);
    }
  }
  if (!orbits.empty())
    listed.Places = std::make_shared<OrbitingSatellites>(std::move(orbits), std::move(standard));
  return listed;
}

}  // namespace kestrava
