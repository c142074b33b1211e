/*
 * Folds a stream of property messages into one snapshot of the server's devices. Each message
 * first updates the entry of the device that sent it, then the mount and camera are chosen if
 * still open, and only then do its values reach the mount or camera state. Link changes wipe the
 * snapshot, while the times passed in decide whether it is stale. The callers' boolean results
 * tell them whether there is something new to show.
 */
#include "devices/device_model.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace kestrava {
namespace {

// Text that doesn't start with a digit, or a number too large, leaves 0, so the device matches no
// interface. "5" has bits 1 and 4 set and so counts as a mount.
unsigned ReadInterfaces(const std::string& text) {
  unsigned interfaces = 0;
  std::from_chars(text.data(), text.data() + text.size(), interfaces);
  return interfaces;
}

// The device named, else the first that says it has the interface.
const DeviceInfo* Choose(const std::vector<DeviceInfo>& devices, const std::string& name,
                         unsigned interface) {
  // A given name decides alone: the device is taken whatever its interface bits, even before
  // DRIVER_INFO has come.
  const auto found = std::find_if(devices.begin(), devices.end(), [&](const DeviceInfo& device) {
    return name.empty() ? (device.Interfaces & interface) != 0 : device.Name == name;
  });
  return found == devices.end() ? nullptr : &*found;
}

}  // namespace

DeviceModel::DeviceModel(std::string mountName, std::string cameraName,
                         std::function<J2000Place(const OfDatePosition&)> toJ2000,
                         std::chrono::milliseconds staleAfter)
    : mountName_(std::move(mountName)),
      cameraName_(std::move(cameraName)),
      toJ2000_(std::move(toJ2000)),
      staleAfter_(staleAfter) {}

// The reference points into the vector, so adding another device may invalidate it.
DeviceInfo& DeviceModel::Device(const std::string& name) {
  auto& devices = snapshot_.Devices;
  const auto found = std::find_if(devices.begin(), devices.end(),
                                  [&](const DeviceInfo& device) { return device.Name == name; });
  if (found != devices.end()) return *found;
  DeviceInfo& added = devices.emplace_back();
  added.Name = name;
  return added;
}

void DeviceModel::SetLink(LinkStatus link, SteadyInstant at) {
  // A new connection defines everything again; a lost one knows nothing.
  if (link != snapshot_.Link) {
    // This also drops the chosen mount and camera, so they are chosen afresh. Repeating the
    // current status keeps everything.
    snapshot_ = DevicesSnapshot{};
    lastHeard_ = at;
  }
  snapshot_.Link = link;
}

bool DeviceModel::Heard(SteadyInstant at) {
  // A time older than the last one can't move the silence's start back.
  lastHeard_ = std::max(lastHeard_, at);
  const bool changed = snapshot_.Stale || !snapshot_.Answered;
  snapshot_.Stale = false;
  snapshot_.Answered = true;
  return changed;
}

bool DeviceModel::CheckSilence(SteadyInstant now) {
  // Silence of exactly staleAfter_ isn't stale yet, and a link that isn't connected never is.
  const bool stale = snapshot_.Link == LinkStatus::Connected && now - lastHeard_ > staleAfter_;
  if (stale == snapshot_.Stale) return false;
  snapshot_.Stale = stale;
  return true;
}

void DeviceModel::Apply(const PropertyValues& values) {
  DeviceInfo& device = Device(values.Device);
  // Looked up before the name is added, so that the first CONNECTION definition still counts as
  // new below and sets ConnectedOnArrival; later messages leave that flag alone.
  const bool known = std::find(device.Properties.begin(), device.Properties.end(), values.Name) !=
                     device.Properties.end();
  if (values.Definition && !known) device.Properties.push_back(values.Name);
  if (values.Name == "DRIVER_INFO") {
    if (const auto interfaces = values.Text("DRIVER_INTERFACE")) {
      device.Interfaces = ReadInterfaces(*interfaces);
    }
  } else if (values.Name == "CONNECTION") {
    if (const auto on = values.Switch("CONNECT")) {
      if (!known) device.ConnectedOnArrival = *on;
      device.Connected = *on;
    }
  }
  // Choosing comes before the hand-over, so the very message that settles the choice is applied
  // too.
  ChooseDevices();
  if (values.Device == snapshot_.Mount.Device) ApplyToMount(values, device.ConnectedOnArrival);
  // Not an else: one device may be both mount and camera.
  if (values.Device == snapshot_.Camera.Device) ApplyToCamera(values);
}

void DeviceModel::ChooseDevices() {
  // Once made, a choice holds until the link changes, even if a better match appears later.
  if (snapshot_.Mount.Device.empty()) {
    if (const DeviceInfo* mount = Choose(snapshot_.Devices, mountName_, kMountInterface)) {
      snapshot_.Mount.Device = mount->Name;
    }
  }
  if (snapshot_.Camera.Device.empty()) {
    if (const DeviceInfo* camera = Choose(snapshot_.Devices, cameraName_, kCameraInterface)) {
      snapshot_.Camera.Device = camera->Name;
    }
  }
  // Copied on every message, as a device may connect or disconnect long after it was chosen.
  for (const DeviceInfo& device : snapshot_.Devices) {
    if (device.Name == snapshot_.Mount.Device) snapshot_.Mount.Connected = device.Connected;
    if (device.Name == snapshot_.Camera.Device) snapshot_.Camera.Connected = device.Connected;
  }
}

void DeviceModel::ApplyToMount(const PropertyValues& values, bool connectedOnArrival) {
  MountState& mount = snapshot_.Mount;
  if (values.Name == "EQUATORIAL_EOD_COORD") {
    mount.Slewing = values.Status == PropertyStatus::Busy;
    mount.Refused = values.Status == PropertyStatus::Alert;
    const auto ra = values.Number("RA");
    const auto dec = values.Number("DEC");
    // A definition from a mount not connected on arrival is skipped here, though its status was
    // taken above; the next update with both coordinates counts.
    if ((!values.Definition || connectedOnArrival) && ra && dec) {
      mount.HasPosition = true;
      mount.OfDate = {*ra, *dec};
      mount.J2000 = toJ2000_(mount.OfDate);
      ++mount.PositionUpdates;
    }
  } else if (values.Name == "TELESCOPE_TRACK_STATE") {
    if (const auto on = values.Switch("TRACK_ON")) mount.Tracking = *on;
  } else if (values.Name == "TELESCOPE_PARK") {
    // Busy while the mount is on its way to the park position.
    if (const auto on = values.Switch("PARK")) {
      // PARK on while Busy gives false; PARK on with any other status gives true.
      mount.Parked = *on && values.Status != PropertyStatus::Busy;
    }
  } else if (values.Name == "TELESCOPE_INFO") {
    if (const auto focal = values.Number("TELESCOPE_FOCAL_LENGTH")) mount.FocalLengthMm = *focal;
  } else if (values.Name == "GEOGRAPHIC_COORD") {
    const auto latitude = values.Number("LAT");
    const auto longitude = values.Number("LONG");
    if (latitude && longitude) {
      mount.Place = Observer{*longitude, *latitude, values.Number("ELEV").value_or(0)};
    }
    // Once true it stays so: a later definition can't clear it.
    mount.PlaceAnswered = mount.PlaceAnswered || !values.Definition;
  } else if (values.Name == "TIME_UTC") {
    if (const auto utc = values.Text("UTC")) mount.Utc = *utc;
    mount.TimeAnswered = mount.TimeAnswered || !values.Definition;
  }
}

void DeviceModel::ApplyToCamera(const PropertyValues& values) {
  CameraState& camera = snapshot_.Camera;
  if (values.Name == "CCD_INFO") {
    const auto width = values.Number("CCD_MAX_X");
    const auto height = values.Number("CCD_MAX_Y");
    const auto pixel = values.Number("CCD_PIXEL_SIZE");
    if (width && height && pixel) {
      // A single pixel size serves for both directions when the separate ones are missing: 3.76
      // alone gives 3.76 by 3.76.
      camera.Sensor = CameraSensor{static_cast<int>(*width), static_cast<int>(*height),
                                   values.Number("CCD_PIXEL_SIZE_X").value_or(*pixel),
                                   values.Number("CCD_PIXEL_SIZE_Y").value_or(*pixel)};
    }
  } else if (values.Name == "SCOPE_INFO") {
    if (const auto focal = values.Number("FOCAL_LENGTH")) camera.FocalLengthMm = *focal;
  }
}

}  // namespace kestrava
