#pragma once

#include <string_view>

#include "devices/device_state.h"

namespace kestrava {

// Where the link hands what the server says. Called on the client library's
// own thread, or the link's watcher thread when the link turns stale, with
// copies only; a window posts them on to its event loop.
class DeviceSink {
 public:
  virtual ~DeviceSink() = default;
  virtual void Changed(const DevicesSnapshot& snapshot) = 0;
  // A line a device sends for its user ("Slewing to ...").
  virtual void DeviceMessage(std::string_view device, std::string_view text) = 0;
  // Why the link failed or ended: the server is not there, closed, or a
  // request had no mount to go to.
  virtual void LinkProblem(std::string_view message) = 0;
};

}  // namespace kestrava
