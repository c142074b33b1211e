#pragma once

#include <span>

#include "astro/apparent_frame.h"
#include "astro/sky_places.h"
#include "common/star_step.h"

namespace kestrava {

// The cheap per-star step from a catalogue place (ICRS "J2000", at rest: no
// proper motion or parallax) to the geocentric apparent place of date: the
// Sun's light deflection, annual aberration, then one rotation.

// The frame's numbers the step reads.
StarStep StarStepOf(const ApparentFrame& frame);

// Unit vector, ICRS axes, to unit vector, true equator and equinox of date.
Vector3 J2000ToApparentDirection(const ApparentFrame& frame, const Vector3& j2000);
// The inverse, to about a microarcsecond (three corrections of the forward step).
Vector3 ApparentToJ2000Direction(const ApparentFrame& frame, const Vector3& ofDate);

ApparentPlace J2000ToApparent(const ApparentFrame& frame, const J2000Place& place);
// The same for a star that moves: its place moved to the frame's instant first.
ApparentPlace J2000ToApparent(const ApparentFrame& frame, const J2000Place& place,
                              const StarMotion& motion);
J2000Place ApparentToJ2000(const ApparentFrame& frame, const ApparentPlace& place);

// The space motion of a star at unit vector `axis` (J2000) from its catalogue
// numbers: proper motions in mas a year (the one in right ascension times
// cos Dec), parallax in mas, radial velocity in km/s (positive receding).
// A star at a pole has no directions east and north and is given none.
StarMotion StarMotionOf(const Vector3& axis, double pmRaCosDecMas, double pmDecMas,
                        double parallaxMas, double radialKms);
inline StarMotion StarMotionOf(const J2000Place& place, const CatalogueMotion& m) {
  return StarMotionOf(DirectionOf(place), m.PmRaMas, m.PmDecMas, m.ParallaxMas, m.RadialKms);
}

// A catalogue place moved to the step's instant (MoveStar), as a unit vector.
Vector3 MovedDirection(const StarStep& step, const Vector3& j2000, const StarMotion& motion);

// The forward step for a whole catalogue of unit vectors; out has in's size.
void J2000ToApparentDirections(const ApparentFrame& frame, std::span<const Vector3> in,
                               std::span<Vector3> out);

}  // namespace kestrava
