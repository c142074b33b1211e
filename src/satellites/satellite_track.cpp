/*
 * Samples satellites' paths over a span and returns them as J2000 tracks for drawing.
 * CrossingTracks takes the latest set of each stored satellite, keeps those for which
 * FindFrameCrossings finds a crossing, and has TracksNear sample them; each point kept passes
 * through J2000OfOfDate.
 */
#include "satellites/satellite_track.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

#include "astro/delta_t.h"
#include "common/angles.h"
#include "satellites/satellite_place.h"
#include "satellites/satellite_store.h"

namespace kestrava {

J2000Place J2000OfOfDate(const Vector3& ofDate, double utcMjd) {
  const double tt = utcMjd + DeltaTSeconds(DecimalYearOfMjd(utcMjd)) / 86400;
  double pn[3][3], v[3] = {ofDate[0], ofDate[1], ofDate[2]}, j2000[3], ra = 0, dec = 0;
  // The matrix turns J2000 axes into those of date; eraTrxp applies its transpose, which for a
  // rotation is the inverse.
  eraPnm00b(2400000.5, tt, pn);
  eraTrxp(pn, v, j2000);
  eraC2s(j2000, &ra, &dec);
  // eraC2s gives a right ascension from -pi to pi; eraAnp brings it into 0 to 2 pi.
  return {RadiansToDegrees(eraAnp(ra)), RadiansToDegrees(dec)};
}

std::vector<SkyTrack> TracksNear(const Sgp4Orbit& orbit, const TwoLineElements& set,
                                 const Observer& observer, const Vector3& centreOfDate,
                                 double radiusDeg, double fromMjd, double toMjd,
                                 double stepSeconds) {
  std::vector<SkyTrack> tracks;
  // Nearness is tested on cosines of unit vectors, so radiusDeg must lie within 0 to 180.
  const double nearest = std::cos(DegreesToRadians(radiusDeg));
  const Vector3 centre = Unit(centreOfDate);
  bool inStretch = false;
  // Rounded up, with the last instant held to toMjd: 10 s in steps of 3 s gives samples at 0, 3,
  // 6, 9 and 10 s.
  const long steps = std::lround(std::ceil((toMjd - fromMjd) * 86400 / stepSeconds));
  for (long k = 0; k <= steps; ++k) {
    const double mjd = std::min(fromMjd + k * stepSeconds / 86400, toMjd);
    const SatellitePlace place = PlaceOfSatellite(orbit, observer, mjd);
    // A propagator fault ends the sampling, but the tracks gathered so far are returned.
    if (place.Fault != Sgp4Fault::None) break;
    const bool near = place.Horizon.AltitudeDeg > 0 && Dot(place.OfDate, centre) >= nearest;
    // Opens a track on entering a stretch; this must come before back() is used below.
    if (near && !inStretch) tracks.push_back({set.Name, {}});
    if (near) tracks.back().Points.push_back(J2000OfOfDate(place.OfDate, mjd));
    inStretch = near;
  }
  return tracks;
}

std::vector<SkyTrack> CrossingTracks(const std::filesystem::path& dataFolder,
                                     MessageSink& messages, const Observer& observer,
                                     const SkyFrame& frame, double fromMjd, double toMjd) {
  std::vector<SkyTrack> tracks;
  const auto sets = LatestSetOfEach(ReadSatelliteGroups(dataFolder, messages));
  // Twice the whole diagonal: a frame of 0.3 by 0.4 degrees is followed out to 1 degree from its
  // centre.
  const double reachDeg = 2 * std::hypot(frame.WidthDeg, frame.HeightDeg);
  for (const TwoLineElements& set : sets) {
    const Sgp4Orbit orbit(set);
    if (FindFrameCrossings(orbit, set, observer, frame, fromMjd, toMjd).empty()) continue;
    for (SkyTrack& track : TracksNear(orbit, set, observer, frame.CentreOfDate, reachDeg, fromMjd,
                                      toMjd, 0.5))
      tracks.push_back(std::move(track));
  }
  return tracks;
}

}  // namespace kestrava
