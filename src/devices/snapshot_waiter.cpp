#include "devices/snapshot_waiter.h"

namespace kestrava {

void SnapshotWaiter::Changed(const DevicesSnapshot& snapshot) {
  {
    const std::lock_guard lock(mutex_);
    if (snapshot.Mount.Slewing && !latest_.Mount.Slewing) ++slewsBegun_;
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

unsigned SnapshotWaiter::SlewsBegun() const {
  const std::lock_guard lock(mutex_);
  return slewsBegun_;
}

std::optional<DevicesSnapshot> SnapshotWaiter::WaitUntil(
    const std::function<bool(const DevicesSnapshot&)>& test,
    std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [&] { return test(latest_); })) return std::nullopt;
  return latest_;
}

std::optional<DevicesSnapshot> SnapshotWaiter::WaitForSlewEnd(
    unsigned slewsBefore, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  const bool ended = changed_.wait_for(lock, timeout, [&] {
    const MountState& mount = latest_.Mount;
    return latest_.Link != LinkStatus::Connected || mount.Refused ||
           (slewsBegun_ > slewsBefore && !mount.Slewing);
  });
  if (!ended) return std::nullopt;
  return latest_;
}

}  // namespace kestrava
