#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/observation.h"
#include "devices/device_sink.h"
#include "devices/frame_conversion.h"

namespace kestrava {

// How long a connected server may say nothing, not even answer a ping,
// before the link is shown as stale.
inline constexpr std::chrono::milliseconds kDefaultStaleAfter{5000};

struct LinkSettings {
  std::string Host = "localhost";
  int Port = 7624;
  std::string MountName;   // empty: the first mount the server has
  std::string CameraName;  // empty: the first camera the server has
  Observer Place;          // sent to the mount; longitude east positive, either sign
  // The current instant, for the mount's clock and the frame of date.
  std::function<std::chrono::system_clock::time_point()> Now;
  FrameConversion Frames;
  std::chrono::milliseconds StaleAfter = kDefaultStaleAfter;
};

// A client of an INDI server driving one mount and reading one camera. Every
// call may come from any one thread but the client library's; Connect blocks
// for up to 3 s, so a window calls it from a worker thread. What the server
// says arrives at the sink, on the library's thread; the link's own watcher
// thread pings a connected server and hands on the snapshot when the link
// turns stale.
class IndiLink {
 public:
  IndiLink(LinkSettings settings, DeviceSink& sink);
  ~IndiLink();
  IndiLink(const IndiLink&) = delete;
  IndiLink& operator=(const IndiLink&) = delete;

  // Connects, then connects the mount and camera and sends them the place and
  // the time. False, with a message at the sink, when the server is not there.
  bool Connect();
  void Disconnect();

  // Each returns false, with a message at the sink, when there is no
  // connected mount. The position is sent as one vector of RA and Dec.
  bool GoTo(const J2000Place& target);  // tracking is turned on first
  bool Sync(const J2000Place& place);
  bool Abort();
  bool SetTracking(bool on);
  bool Park(bool park);  // false: unpark

  // One exposure of the connected camera at the binning (the same both ways):
  // the picture's bytes as the camera sends them (FITS), or nothing with a
  // message at the sink when there is no camera, the server goes, or no
  // picture comes within the exposure and `patience`.
  std::optional<std::string> Capture(double seconds, int binning,
                                     std::chrono::milliseconds patience);

 private:
  class Client;
  std::unique_ptr<Client> client_;
};

}  // namespace kestrava
