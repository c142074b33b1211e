#pragma once

#include <atomic>

namespace kestrava {

// Tells a running solve, from any thread, to stop: a pipe the solve's wait
// watches, so that it wakes at once rather than at its next look.
class CancelSignal {
 public:
  CancelSignal();
  ~CancelSignal();
  CancelSignal(const CancelSignal&) = delete;
  CancelSignal& operator=(const CancelSignal&) = delete;

  // Safe to call more than once and from any thread.
  void Cancel();
  bool Cancelled() const { return cancelled_.load(); }
  // Readable once Cancel has been called; -1 when no pipe could be made, in
  // which case Cancelled is the only sign.
  int WaitDescriptor() const { return read_; }

 private:
  std::atomic<bool> cancelled_{false};
  int read_ = -1;
  int write_ = -1;
};

}  // namespace kestrava
