/*
 * Runs one solve on a worker started by the constructor; cancel_ is declared before worker_, so it
 * exists by then.
 */
#include "solving/background_solve.h"

#include "solving/plate_solver.h"

namespace kestrava {

BackgroundSolve::BackgroundSolve(SolveRequest request, std::function<void(SolveResult)> done)
    : worker_([this, request = std::move(request), done = std::move(done)] {
        done(SolvePicture(request, cancel_));
      }) {}

BackgroundSolve::~BackgroundSolve() {
  cancel_.Cancel();
  worker_.join();
}

}  // namespace kestrava
