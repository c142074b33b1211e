#include "devices/indi_link.h"

#include <libindi/baseclient.h>
#include <libindi/basedevice.h>
#include <libindi/indipropertyblob.h>
#include <libindi/indipropertynumber.h>
#include <libindi/indipropertyswitch.h>
#include <libindi/indipropertytext.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/angles.h"
#include "devices/device_model.h"

namespace kestrava {
namespace {

// A live server answers several pings within each stale time, so one
// answer lost in a busy moment does not make the link look stale.
constexpr int kPingsPerStaleTime = 4;
constexpr std::chrono::milliseconds kShortestPingInterval{10};

PropertyStatus StatusOf(IPState state) {
  switch (state) {
    case IPS_OK:
      return PropertyStatus::Ok;
    case IPS_BUSY:
      return PropertyStatus::Busy;
    case IPS_ALERT:
      return PropertyStatus::Alert;
    // Idle leaves the switch and shares the final return with a value outside the four states.
    case IPS_IDLE:
      break;
  }
  return PropertyStatus::Idle;
}

// Fills the one list that matches the property's type. A property of another type keeps its
// device, name and status, with all three lists empty.
PropertyValues CopyOf(const INDI::Property& property, bool definition) {
  PropertyValues values;
  values.Device = property.getDeviceName();
  values.Name = property.getName();
  values.Status = StatusOf(property.getState());
  values.Definition = definition;
  switch (property.getType()) {
    case INDI_NUMBER:
      for (const auto& number : *property.getNumber()) {
        values.Numbers.emplace_back(number.getName(), number.getValue());
      }
      break;
    case INDI_SWITCH:
      for (const auto& item : *property.getSwitch()) {
        values.Switches.emplace_back(item.getName(), item.getState() == ISS_ON);
      }
      break;
    case INDI_TEXT:
      for (const auto& text : *property.getText()) {
        // An element's text can be null, and a std::string must not be built from a null pointer.
        values.Texts.emplace_back(text.getName(), text.getText() ? text.getText() : "");
      }
      break;
    default:
      break;
  }
  return values;
}

// A message sent just after the server has gone raises SIGPIPE, which would
// end the program: while one goes out, the sending thread holds the signal
// back, and takes away one it raised.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~SigpipeHeld() {
    const timespec now{};
    if (!pendingBefore_) sigtimedwait(&pipe_, nullptr, &now);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool pendingBefore_ = false;
};

// One message at a time from any of the link's threads, none able to end the
// program.
class Sending {
 public:
  explicit Sending(std::mutex& order) : lock_(order) {}

 private:
  std::lock_guard<std::mutex> lock_;
  SigpipeHeld held_;
};

// "2026-12-20T11:27:14", the form INDI's TIME_UTC takes.
std::string IsoUtc(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm utc{};
  // gmtime_r writes into the local variable, not into a static buffer that another thread's call
  // could overwrite.
  gmtime_r(&seconds, &utc);
  // A four-digit year makes 19 characters and the terminating zero, which fits in 32.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

}  // namespace

class IndiLink::Client : public INDI::BaseClient {
 public:
  Client(LinkSettings settings, DeviceSink& sink)
      : settings_(std::move(settings)),
        sink_(sink),
        model_(
            settings_.MountName, settings_.CameraName,
            [this](const OfDatePosition& ofDate) {
              return settings_.Frames.OfDateToJ2000(ofDate, settings_.Now());
            },
            settings_.StaleAfter),
        watcher_([this](std::stop_token stop) { Watch(stop); }) {}

  ~Client() override {
    // The watcher sends on the connection, so it ends before the connection.
    watcher_.request_stop();
    watcher_.join();
    Close();
  }

  bool Open() {
    if (Link() == LinkStatus::Connected) return true;
    // The library may still count a connection its server has dropped.
    if (isServerConnected()) disconnectServer();
    setServer(settings_.Host.c_str(), static_cast<unsigned>(settings_.Port));
    setConnectionTimeout(3, 0);
    if (connectServer()) {
      const std::lock_guard lock(pinging_);
      open_ = true;
      pingAnswered_ = true;
      return true;
    }
    sink_.LinkProblem("No INDI server answers at " + Address() +
                      ": start indiserver with the mount's driver, or check the host and port.");
    return false;
  }

  void Close() {
    // No ping may go out while the library takes the connection down.
    {
      const std::lock_guard lock(pinging_);
      open_ = false;
    }
    if (isServerConnected()) disconnectServer();
  }

  // The connected mount's name, or nothing with a message at the sink.
  std::optional<std::string> Mount(std::string_view request) {
    std::string name;
    {
      // The name is copied under the lock and the message sent after it is released: mutex_ is not
      // recursive, so a sink that asked for a snapshot would otherwise block itself.
      const std::lock_guard lock(mutex_);
      const MountState& mount = model_.Snapshot().Mount;
      if (model_.Snapshot().Link == LinkStatus::Connected && mount.Connected) name = mount.Device;
    }
    if (name.empty()) {
      // The request is a verb phrase that completes the sentence: "slew" gives "Cannot slew: no
      // mount is connected at ...".
      sink_.LinkProblem(std::string("Cannot ") + std::string(request) +
                        ": no mount is connected at " + Address() + ".");
      return std::nullopt;
    }
    return name;
  }

  // The connected camera's name, or nothing with a message at the sink.
  std::optional<std::string> Camera() {
    std::string name;
    {
      const std::lock_guard lock(mutex_);
      const CameraState& camera = model_.Snapshot().Camera;
      if (model_.Snapshot().Link == LinkStatus::Connected && camera.Connected) name = camera.Device;
    }
    if (name.empty()) {
      sink_.LinkProblem("Cannot take a picture: no camera is connected at " + Address() + ".");
      return std::nullopt;
    }
    return name;
  }

  void SendNumbers(const std::string& device, const char* property,
                   const std::vector<std::pair<const char*, double>>& elements) {
    const Sending sending(sending_);
    INDI::PropertyNumber vector(elements.size());
    vector.setDeviceName(device.c_str());
    vector.setName(property);
    for (size_t i = 0; i < elements.size(); ++i) {
      vector[i].setName(elements[i].first);
      vector[i].setValue(elements[i].second);
    }
    sendNewNumber(vector);
  }

  // Asks for the camera's pictures from now on and forgets any earlier one.
  void ExpectPicture(const std::string& camera) {
    {
      const std::lock_guard lock(picturing_);
      picture_.reset();
      pictureCamera_ = camera;
      connectionGone_ = false;
    }
    const Sending sending(sending_);
    setBLOBMode(B_ALSO, camera.c_str());
  }

  // The picture, or nothing when the server went or the time ran out.
  std::optional<std::string> AwaitPicture(std::chrono::milliseconds patience) {
    std::unique_lock lock(picturing_);
    pictureCame_.wait_for(lock, patience, [this] { return picture_ || connectionGone_; });
    std::optional<std::string> picture = std::move(picture_);
    picture_.reset();
    pictureCamera_.clear();
    return picture;
  }

  void SendSwitch(const std::string& device, const char* property, const char* element) {
    const Sending sending(sending_);
    INDI::PropertySwitch vector(1);
    vector.setDeviceName(device.c_str());
    vector.setName(property);
    vector[0].setName(element);
    vector[0].setState(ISS_ON);
    sendNewSwitch(vector);
  }

  // RA and Dec in one vector: two sends would start two slews.
  void SendPosition(const std::string& device, const OfDatePosition& ofDate) {
    const Sending sending(sending_);
    INDI::PropertyNumber vector(2);
    vector.setDeviceName(device.c_str());
    vector.setName("EQUATORIAL_EOD_COORD");
    vector[0].setName("RA");
    vector[0].setValue(ofDate.RaHours);
    vector[1].setName("DEC");
    vector[1].setValue(ofDate.DecDeg);
    sendNewNumber(vector);
  }

  DevicesSnapshot Snapshot() {
    const std::lock_guard lock(mutex_);
    return model_.Snapshot();
  }

  void Problem(const std::string& message) { sink_.LinkProblem(message); }

  OfDatePosition OfDate(const J2000Place& j2000) const {
    return settings_.Frames.J2000ToOfDate(j2000, settings_.Now());
  }

 protected:
  void serverConnected() override { ChangeLink(LinkStatus::Connected); }

  void serverDisconnected(int exitCode) override {
    // 0 when this program closed the link; otherwise the server went away,
    // or never answered, which Open reports itself.
    const bool lost = exitCode != 0 && Link() == LinkStatus::Connected;
    if (lost) {
      sink_.LinkProblem("The INDI server at " + Address() +
                        " closed the connection; the mount's position is no longer known.");
    }
    ChangeLink(lost ? LinkStatus::Lost : LinkStatus::Disconnected);
    {
      const std::lock_guard lock(picturing_);
      connectionGone_ = true;
    }
    pictureCame_.notify_all();
  }

  void newDevice(INDI::BaseDevice device) override {
    // Images never come through this link.
    setBLOBMode(B_NEVER, device.getDeviceName());
  }

  void newProperty(INDI::Property property) override { Receive(CopyOf(property, true)); }
  void updateProperty(INDI::Property property) override {
    if (property.getType() == INDI_BLOB) {
      KeepPicture(property);
      Hear();
      return;
    }
    Receive(CopyOf(property, false));
  }

  void newMessage(INDI::BaseDevice device, int messageId) override {
    Hear();
    sink_.DeviceMessage(device.getDeviceName(), device.messageQueue(messageId));
  }

  void newPingReply(std::string) override {
    {
      const std::lock_guard lock(pinging_);
      pingAnswered_ = true;
    }
    Hear();
  }

 private:
  // The camera's picture, when one is awaited from it: the first element of
  // its image vector holds it.
  void KeepPicture(const INDI::Property& property) {
    const INDI::PropertyBlob blob(property);
    if (blob.getState() != IPS_OK || blob.size() == 0 || blob[0].getBlobLen() <= 0) return;
    {
      const std::lock_guard lock(picturing_);
      if (pictureCamera_ != property.getDeviceName()) return;
      const auto* bytes = static_cast<const char*>(blob[0].getBlob());
      picture_.emplace(bytes, static_cast<size_t>(blob[0].getBlobLen()));
    }
    pictureCame_.notify_all();
  }

  LinkStatus Link() {
    const std::lock_guard lock(mutex_);
    return model_.Snapshot().Link;
  }

  std::string Address() const { return settings_.Host + ":" + std::to_string(settings_.Port); }

  // Changes the model and, when the change says it changed anything, hands
  // the snapshot after it to the sink. One change at a time, so that the
  // sink gets the snapshots in the model's order whichever thread, the
  // library's or the watcher's, made them.
  template <typename Change>
  std::optional<DevicesSnapshot> Update(Change change) {
    const std::lock_guard order(delivering_);
    DevicesSnapshot snapshot;
    {
      const std::lock_guard lock(mutex_);
      if (!change(model_)) return std::nullopt;
      snapshot = model_.Snapshot();
    }
    sink_.Changed(snapshot);
    return snapshot;
  }

  void ChangeLink(LinkStatus link) {
    Update([&](DeviceModel& model) {
      model.SetLink(link, std::chrono::steady_clock::now());
      sent_.clear();
      return true;
    });
  }

  void Hear() {
    Update([](DeviceModel& model) { return model.Heard(std::chrono::steady_clock::now()); });
  }

  void Receive(const PropertyValues& values) {
    const std::optional<DevicesSnapshot> snapshot = Update([&](DeviceModel& model) {
      model.Heard(std::chrono::steady_clock::now());
      model.Apply(values);
      return true;
    });
    SetUpDevices(*snapshot);
  }

  // A quiet server sends nothing for a long while (a tracking mount reports
  // no position while it stays on its place of date), so the watcher asks
  // for an answer a few times within each stale time and looks whether one
  // came.
  void Watch(std::stop_token stop) {
    const auto interval = std::max<std::chrono::milliseconds>(
        settings_.StaleAfter / kPingsPerStaleTime, kShortestPingInterval);
    std::mutex sleeping;
    std::condition_variable_any wake;
    std::unique_lock lock(sleeping);
    while (!wake.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
      Ping();
      Update(
          [](DeviceModel& model) { return model.CheckSilence(std::chrono::steady_clock::now()); });
    }
  }

  // One ping at a time: a stopped server's queue does not grow while it
  // sleeps, and the one it answers on waking makes the link fresh again.
  void Ping() {
    const std::lock_guard lock(pinging_);
    if (!open_ || !pingAnswered_ || Link() != LinkStatus::Connected) return;
    pingAnswered_ = false;
    const Sending sending(sending_);
    sendPingRequest("kestrava");
  }

  // Once per connection: connect the chosen devices, then give the mount the
  // place and the time as soon as it has defined them.
  void SetUpDevices(const DevicesSnapshot& snapshot) {
    // The set-up advances over several reports. CONNECT goes out once CONNECTION is defined; a
    // later report shows the device connected; the mount then gets its place and time, each when
    // its property is defined. The camera is just connected.
    for (const DeviceInfo& device : snapshot.Devices) {
      const bool isMount = device.Name == snapshot.Mount.Device;
      if (!isMount && device.Name != snapshot.Camera.Device) continue;
      // FirstTime must stay last in the condition: it records the step as done, and a property not
      // yet defined would otherwise be marked without being sent.
      if (!device.Connected && Has(device, "CONNECTION") && FirstTime(device.Name, "CONNECTION")) {
        SendSwitch(device.Name, "CONNECTION", "CONNECT");
      }
      if (!isMount || !device.Connected) continue;
      if (Has(device, "GEOGRAPHIC_COORD") && FirstTime(device.Name, "GEOGRAPHIC_COORD")) {
        SendPlace(device.Name);
      }
      if (Has(device, "TIME_UTC") && FirstTime(device.Name, "TIME_UTC")) SendTime(device.Name);
    }
  }

  static bool Has(const DeviceInfo& device, std::string_view property) {
    for (const std::string& name : device.Properties) {
      if (name == property) return true;
    }
    return false;
  }

  // Testing and marking are one locked step: insert reports true for a new key such as
  // "Mount.TIME_UTC" and false for one already there.
  bool FirstTime(const std::string& device, std::string_view property) {
    const std::lock_guard lock(mutex_);
    return sent_.insert(device + "." + std::string(property)).second;
  }

  void SendPlace(const std::string& device) {
    const Sending sending(sending_);
    INDI::PropertyNumber vector(3);
    vector.setDeviceName(device.c_str());
    vector.setName("GEOGRAPHIC_COORD");
    vector[0].setName("LAT");
    vector[0].setValue(settings_.Place.Latitude);
    // INDI counts longitude 0-360 east.
    vector[1].setName("LONG");
    vector[1].setValue(NormalisedDegrees(settings_.Place.Longitude));
    vector[2].setName("ELEV");
    vector[2].setValue(settings_.Place.ElevationMetres);
    sendNewNumber(vector);
  }

  void SendTime(const std::string& device) {
    const Sending sending(sending_);
    INDI::PropertyText vector(2);
    vector.setDeviceName(device.c_str());
    vector.setName("TIME_UTC");
    vector[0].setName("UTC");
    vector[0].setText(IsoUtc(settings_.Now()));
    vector[1].setName("OFFSET");
    vector[1].setText("0");
    sendNewText(vector);
  }

  LinkSettings settings_;
  DeviceSink& sink_;
  // Taken in this order when more than one is held.
  std::mutex delivering_;  // one snapshot at a time to the sink
  std::mutex pinging_;     // guards open_ and pingAnswered_
  std::mutex mutex_;       // guards model_ and sent_
  std::mutex sending_;     // taken by Sending
  std::mutex picturing_;   // guards the picture awaited and what ends the wait
  std::condition_variable pictureCame_;
  std::optional<std::string> picture_;
  std::string pictureCamera_;    // the camera whose picture is awaited, or empty
  bool connectionGone_ = false;  // the server went while a picture was awaited
  DeviceModel model_;
  std::set<std::string> sent_;  // "device.property" set up on this connection
  bool open_ = false;           // between a successful Open and the next Close
  bool pingAnswered_ = true;    // no ping of this connection is waiting for its answer
  std::jthread watcher_;        // last: it starts on the members above
};

// Opens no connection; that waits for Connect.
IndiLink::IndiLink(LinkSettings settings, DeviceSink& sink)
    : client_(std::make_unique<Client>(std::move(settings), sink)) {}

// Defined here because unique_ptr needs the complete Client to delete it.
IndiLink::~IndiLink() = default;

bool IndiLink::Connect() {
  return client_->Open();
}

void IndiLink::Disconnect() {
  client_->Close();
}

bool IndiLink::GoTo(const J2000Place& target) {
  const auto mount = client_->Mount("slew");
  if (!mount) return false;
  // A parked mount ignores the request without a word in its status.
  if (client_->Snapshot().Mount.Parked) {
    client_->Problem("Cannot slew: the mount " + *mount + " is parked; unpark it first.");
    return false;
  }
  // Without tracking the mount would end a slew's worth of sidereal motion west.
  client_->SendSwitch(*mount, "TELESCOPE_TRACK_STATE", "TRACK_ON");
  client_->SendSwitch(*mount, "ON_COORD_SET", "TRACK");
  client_->SendPosition(*mount, client_->OfDate(target));
  return true;
}

bool IndiLink::Sync(const J2000Place& place) {
  const auto mount = client_->Mount("sync");
  if (!mount) return false;
  client_->SendSwitch(*mount, "ON_COORD_SET", "SYNC");
  client_->SendPosition(*mount, client_->OfDate(place));
  return true;
}

bool IndiLink::Abort() {
  const auto mount = client_->Mount("abort");
  if (!mount) return false;
  client_->SendSwitch(*mount, "TELESCOPE_ABORT_MOTION", "ABORT");
  return true;
}

bool IndiLink::SetTracking(bool on) {
  const auto mount = client_->Mount("change tracking");
  if (!mount) return false;
  client_->SendSwitch(*mount, "TELESCOPE_TRACK_STATE", on ? "TRACK_ON" : "TRACK_OFF");
  return true;
}

// One property serves both directions, and the verb passed to Mount follows the direction so that
// the message fits.
bool IndiLink::Park(bool park) {
  const auto mount = client_->Mount(park ? "park" : "unpark");
  if (!mount) return false;
  client_->SendSwitch(*mount, "TELESCOPE_PARK", park ? "PARK" : "UNPARK");
  return true;
}

std::optional<std::string> IndiLink::Capture(double seconds, int binning,
                                             std::chrono::milliseconds patience) {
  const auto camera = client_->Camera();
  if (!camera) return std::nullopt;
  client_->ExpectPicture(*camera);
  // The picture comes to this client, whatever another client asked for.
  client_->SendSwitch(*camera, "UPLOAD_MODE", "UPLOAD_CLIENT");
  client_->SendNumbers(
      *camera, "CCD_BINNING",
      {{"HOR_BIN", static_cast<double>(binning)}, {"VER_BIN", static_cast<double>(binning)}});
  client_->SendNumbers(*camera, "CCD_EXPOSURE", {{"CCD_EXPOSURE_VALUE", seconds}});
  const auto exposure = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  std::optional<std::string> picture = client_->AwaitPicture(exposure + patience);
  if (!picture) {
    client_->Problem(client_->Snapshot().Link == LinkStatus::Connected
                         ? "The camera " + *camera + " sent no picture within " +
                               std::to_string((exposure + patience).count() / 1000) + " s."
                         : "The INDI server went away during the exposure; no picture was taken.");
  }
  return picture;
}

}  // namespace kestrava
