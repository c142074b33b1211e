/*
 * Lets a thread wait for what the sink callbacks bring: each callback stores its news under the
 * mutex, then wakes the waiters to test again. Take Slews() before requesting a slew and pass it
 * to WaitForSlewEnd, so that a slew already over when the wait starts still counts.
 */
#include "devices/snapshot_waiter.h"

namespace kestrava {

void SnapshotWaiter::Changed(const DevicesSnapshot& snapshot) {
  {
    const std::lock_guard lock(mutex_);
    const MountState& mount = snapshot.Mount;
    // Compared before latest_ is replaced. Slewing reported as no, yes, yes, no adds one.
    if (mount.Slewing && !latest_.Mount.Slewing) ++slews_.Begun;
    // A snapshot sent for another reason repeats Refused with the same PositionUpdates and is not
    // counted again.
    if (mount.Refused && mount.PositionUpdates != latest_.Mount.PositionUpdates) ++slews_.Refused;
    latest_ = snapshot;
  }
  changed_.notify_all();
}

void SnapshotWaiter::DeviceMessage(std::string_view device, std::string_view text) {
  {
    const std::lock_guard lock(mutex_);
    deviceMessages_.push_back(std::string(device) + ": " + std::string(text));
  }
  changed_.notify_all();
}

void SnapshotWaiter::LinkProblem(std::string_view message) {
  {
    const std::lock_guard lock(mutex_);
    problems_.emplace_back(message);
  }
  changed_.notify_all();
}

DevicesSnapshot SnapshotWaiter::Latest() const {
  const std::lock_guard lock(mutex_);
  return latest_;
}

std::vector<std::string> SnapshotWaiter::Problems() const {
  const std::lock_guard lock(mutex_);
  return problems_;
}

std::vector<std::string> SnapshotWaiter::DeviceMessages() const {
  const std::lock_guard lock(mutex_);
  return deviceMessages_;
}

SlewEvents SnapshotWaiter::Slews() const {
  const std::lock_guard lock(mutex_);
  return slews_;
}

std::optional<DevicesSnapshot> SnapshotWaiter::WaitUntil(
    const std::function<bool(const DevicesSnapshot&)>& test,
    std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The test runs with mutex_ held, so it must not call this object's methods.
  if (!changed_.wait_for(lock, timeout, [&] { return test(latest_); })) return std::nullopt;
  return latest_;
}

std::optional<DevicesSnapshot> SnapshotWaiter::WaitForSlewEnd(
    SlewEvents before, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // Not slewing is no proof of an end, since the mount may not have started; hence the comparison
  // with Begun.
  const bool ended = changed_.wait_for(lock, timeout, [&] {
    return latest_.Link != LinkStatus::Connected || slews_.Refused > before.Refused ||
           (slews_.Begun > before.Begun && !latest_.Mount.Slewing);
  });
  if (!ended) return std::nullopt;
  return latest_;
}

}  // namespace kestrava
