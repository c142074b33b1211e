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
J2000Place ApparentToJ2000(const ApparentFrame& frame, const ApparentPlace& place);

// The forward step for a whole catalogue of unit vectors; out has in's size.
void J2000ToApparentDirections(const ApparentFrame& frame, std::span<const Vector3> in,
                               std::span<Vector3> out);

}  // namespace kestrava
