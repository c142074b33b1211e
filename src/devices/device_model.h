#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "devices/device_state.h"
#include "devices/property_values.h"

namespace kestrava {

// A reading of a monotonic clock, for how long the server has been silent.
using SteadyInstant = std::chrono::steady_clock::time_point;

// Builds the snapshot of the devices from the properties a server sends, in
// whatever order it sends them: a property defined twice counts once, and a
// DRIVER_INFO that comes before its definition is taken as it is. It reads no
// clock: the caller says when the link changed and when the server spoke.
class DeviceModel {
 public:
  // The mount and camera are the devices of these names, or when a name is
  // empty the first device that says it is one. toJ2000 turns the mount's
  // position of date into the catalogue's frame for the current instant.
  // The link is stale once the server has been silent for longer than
  // staleAfter.
  DeviceModel(std::string mountName, std::string cameraName,
              std::function<J2000Place(const OfDatePosition&)> toJ2000,
              std::chrono::milliseconds staleAfter);

  void Apply(const PropertyValues& values);
  // The link changed at `at`; a new connection's silence counts from then.
  void SetLink(LinkStatus link, SteadyInstant at);
  // The server said something at `at` (a property, a message, a ping's
  // answer). True when that changed the snapshot.
  bool Heard(SteadyInstant at);
  // Marks a connected link stale when nothing has been heard for longer than
  // the stale time before `now`. True when that changed the snapshot.
  bool CheckSilence(SteadyInstant now);
  const DevicesSnapshot& Snapshot() const { return snapshot_; }

 private:
  DeviceInfo& Device(const std::string& name);
  void ChooseDevices();
  void ApplyToMount(const PropertyValues& values, bool connectedOnArrival);
  void ApplyToCamera(const PropertyValues& values);

  std::string mountName_;
  std::string cameraName_;
  std::function<J2000Place(const OfDatePosition&)> toJ2000_;
  std::chrono::milliseconds staleAfter_;
  SteadyInstant lastHeard_{};
  DevicesSnapshot snapshot_;
};

}  // namespace kestrava
