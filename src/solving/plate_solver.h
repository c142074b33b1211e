#pragma once

#include "solving/cancel_signal.h"
#include "solving/solve_request.h"

namespace kestrava {

// Solves a picture with astrometry.net's solve-field, run as a child process
// in a scratch folder of its own against the index files of the request's
// folder only, and reads the solution from the WCS it writes. With a
// position hint that finds nothing it searches the whole sky in the time
// left. Blocks the calling thread until solved, failed, out of time or
// cancelled (from another thread); the child is gone when it returns.
SolveResult SolvePicture(const SolveRequest& request, const CancelSignal& cancel);

}  // namespace kestrava
