#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "devices/device_sink.h"

namespace kestrava {

// How many slews have begun, and how many pointing requests the mount has
// refused, since the link was made.
struct SlewEvents {
  unsigned Begun = 0;
  unsigned Refused = 0;
};

// A sink that keeps the latest snapshot and every message, for callers that
// wait for the mount in their own thread (the command line, the tests).
class SnapshotWaiter : public DeviceSink {
 public:
  void Changed(const DevicesSnapshot& snapshot) override;
  void DeviceMessage(std::string_view device, std::string_view text) override;
  void LinkProblem(std::string_view message) override;

  DevicesSnapshot Latest() const;
  std::vector<std::string> Problems() const;
  std::vector<std::string> DeviceMessages() const;  // "device: text"
  // A slew begins at each change of the mount to slewing; a refusal is each
  // position report in Alert.
  SlewEvents Slews() const;

  // The first snapshot, now or to come, for which the test holds; nothing
  // after the timeout.
  std::optional<DevicesSnapshot> WaitUntil(const std::function<bool(const DevicesSnapshot&)>& test,
                                           std::chrono::milliseconds timeout) const;
  // The snapshot when a slew begun after the events counted before has
  // ended, or the mount has refused since, or the link went away; nothing
  // after the timeout.
  std::optional<DevicesSnapshot> WaitForSlewEnd(SlewEvents before,
                                                std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  DevicesSnapshot latest_;
  SlewEvents slews_;
  std::vector<std::string> problems_;
  std::vector<std::string> deviceMessages_;
};

}  // namespace kestrava
