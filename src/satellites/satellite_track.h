#pragma once

#include <filesystem>
#include <vector>

#include "common/j2000_place.h"
#include "common/messages.h"
#include "common/observation.h"
#include "common/sky_track.h"
#include "satellites/frame_crossings.h"
#include "satellites/sgp4_orbit.h"

namespace kestrava {

// The J2000 place of a direction of date: the inverse of OfDateOfJ2000, so
// that a satellite's place is drawn through the views' catalogue frame.
J2000Place J2000OfOfDate(const Vector3& ofDate, double utcMjd);

// The satellite's path seen from the observer between fromMjd and toMjd,
// a place each stepSeconds (with light time), kept where it is above the
// horizon and within radiusDeg of centreOfDate: one track for each stretch.
std::vector<SkyTrack> TracksNear(const Sgp4Orbit& orbit, const TwoLineElements& set,
                                 const Observer& observer, const Vector3& centreOfDate,
                                 double radiusDeg, double fromMjd, double toMjd,
                                 double stepSeconds);

// The tracks of the satellites kept in the data folder that cross the frame
// during the span, each drawn out to twice the frame's reach each side, a place
// a half second; a group that does not read is reported to messages.
std::vector<SkyTrack> CrossingTracks(const std::filesystem::path& dataFolder,
                                     MessageSink& messages, const Observer& observer,
                                     const SkyFrame& frame, double fromMjd, double toMjd);

}  // namespace kestrava
