#include "solving/cancel_signal.h"

#include <fcntl.h>
#include <unistd.h>

namespace kestrava {

CancelSignal::CancelSignal() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
    read_ = ends[0];
    write_ = ends[1];
  }
}

CancelSignal::~CancelSignal() {
  if (read_ >= 0) ::close(read_);
  if (write_ >= 0) ::close(write_);
}

void CancelSignal::Cancel() {
  if (cancelled_.exchange(true) || write_ < 0) return;
  const char byte = 1;
  // The pipe is empty until now, so the one byte always fits.
  [[maybe_unused]] const ssize_t written = ::write(write_, &byte, 1);
}

}  // namespace kestrava
