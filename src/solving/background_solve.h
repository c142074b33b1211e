#pragma once

#include <functional>
#include <thread>

#include "solving/cancel_signal.h"
#include "solving/solve_request.h"

namespace kestrava {

// A solve on a thread of its own, so that a window's event loop goes on
// while solve-field works. Done is called once, on that thread, with the
// result; a window hands it to its own thread. Dropping it cancels the solve
// and waits for the thread, which by then has killed the solver.
class BackgroundSolve {
 public:
  BackgroundSolve(SolveRequest request, std::function<void(SolveResult)> done);
  ~BackgroundSolve();
  BackgroundSolve(const BackgroundSolve&) = delete;
  BackgroundSolve& operator=(const BackgroundSolve&) = delete;

  // From any thread; the result then says Cancelled unless it came first.
  void Cancel() { cancel_.Cancel(); }

 private:
  CancelSignal cancel_;
  std::thread worker_;
};

}  // namespace kestrava
