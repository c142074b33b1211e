#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/observation.h"
#include "devices/camera_frame.h"
#include "devices/sky_positions.h"

namespace kestrava {

// What INDI's DRIVER_INFO.DRIVER_INTERFACE says a device is (bits of the
// protocol's interface mask).
inline constexpr unsigned kMountInterface = 1;
inline constexpr unsigned kCameraInterface = 2;

struct DeviceInfo {
  std::string Name;
  unsigned Interfaces = 0;  // 0 until DRIVER_INFO has come
  bool Connected = false;
  // Connected by someone else before this program came: its first
  // definitions then carry real values.
  bool ConnectedOnArrival = false;
  std::vector<std::string> Properties;  // defined so far, each once
};

struct MountState {
  std::string Device;  // empty until a mount is chosen
  bool Connected = false;
  // False until the first real EQUATORIAL_EOD_COORD update: its definition
  // carries 0/0 before the driver has read the mount, unless the mount was
  // connected before this program came (a tracking mount sends no update).
  bool HasPosition = false;
  OfDatePosition OfDate;
  J2000Place J2000;
  unsigned PositionUpdates = 0;  // counts the mount's position reports
  bool Slewing = false;
  bool Tracking = false;
  bool Parked = false;
  bool Refused = false;      // the last pointing request ended in Alert
  double FocalLengthMm = 0;  // TELESCOPE_INFO, 0 when not given
  // Where the mount believes it stands, as INDI's GEOGRAPHIC_COORD gives it
  // (longitude in [0, 360) east).
  std::optional<Observer> Place;
  std::string Utc;  // the mount's clock, "2026-12-20T11:27:14"
  // The driver has answered a place and a time (its own or the ones this
  // program sends on connecting): until then a slew may be thrown off by
  // the place arriving under it.
  bool PlaceAnswered = false;
  bool TimeAnswered = false;
};

// Connected, its position known and its place and time set: ready to slew.
inline bool MountReady(const MountState& mount) {
  return mount.Connected && mount.HasPosition && mount.PlaceAnswered && mount.TimeAnswered;
}

struct CameraState {
  std::string Device;  // empty until a camera is chosen
  bool Connected = false;
  std::optional<CameraSensor> Sensor;  // CCD_INFO
  double FocalLengthMm = 0;            // SCOPE_INFO, 0 when not given
};

enum class LinkStatus { Disconnected, Connected, Lost };

// Everything the program knows of the server and its devices, copied whole
// to whoever shows it.
struct DevicesSnapshot {
  LinkStatus Link = LinkStatus::Disconnected;
  // The server has said something on this connection, if only a ping's answer.
  bool Answered = false;
  // Connected, but nothing has come from the server for longer than the
  // stale time: the rest is what it said last and may no longer hold.
  bool Stale = false;
  std::vector<DeviceInfo> Devices;
  MountState Mount;
  CameraState Camera;
};

}  // namespace kestrava
