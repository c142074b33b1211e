#pragma once

#include <functional>
#include <string>

#include "devices/device_state.h"
#include "devices/property_values.h"

namespace kestrava {

// Builds the snapshot of the devices from the properties a server sends, in
// whatever order it sends them: a property defined twice counts once, and a
// DRIVER_INFO that comes before its definition is taken as it is.
class DeviceModel {
 public:
  // The mount and camera are the devices of these names, or when a name is
  // empty the first device that says it is one. toJ2000 turns the mount's
  // position of date into the catalogue's frame for the current instant.
  DeviceModel(std::string mountName, std::string cameraName,
              std::function<J2000Place(const OfDatePosition&)> toJ2000);

  void Apply(const PropertyValues& values);
  void SetLink(LinkStatus link);
  const DevicesSnapshot& Snapshot() const { return snapshot_; }

 private:
  DeviceInfo& Device(const std::string& name);
  void ChooseDevices();
  void ApplyToMount(const PropertyValues& values, bool connectedOnArrival);
  void ApplyToCamera(const PropertyValues& values);

  std::string mountName_;
  std::string cameraName_;
  std::function<J2000Place(const OfDatePosition&)> toJ2000_;
  DevicesSnapshot snapshot_;
};

}  // namespace kestrava
