#pragma once

#include <ostream>

#include "common/json_writer.h"
#include "solving/solve_request.h"

namespace kestrava {

// The solution's lines: centre (J2000), angle, scale, field and time taken.
void PrintSolution(std::ostream& out, const SolveResult& result);

// The solution's members (ra, dec, position_angle, pixel_scale_arcsec,
// field_width_deg, field_height_deg, mirrored, solve_seconds, blind) in the
// object json has open.
void AppendSolutionMembers(JsonWriter& json, const SolveResult& result);

}  // namespace kestrava
