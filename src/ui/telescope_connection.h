#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devices/device_state.h"
#include "devices/indi_link.h"

namespace kestrava {

// The windows' side of the telescope link. Requests return at once and run in
// order on a worker thread of their own (connecting blocks for up to 3 s);
// what the server says comes back on the GUI thread as Changed and the two
// message signals, so a window never waits on the mount.
class TelescopeConnection : public QObject {
  Q_OBJECT

 public:
  explicit TelescopeConnection(LinkSettings settings, QObject* parent = nullptr);
  ~TelescopeConnection() override;

  void Connect();
  void Disconnect();
  void GoTo(const J2000Place& target);
  void Sync(const J2000Place& place);
  void Abort();
  void SetTracking(bool on);
  void Park(bool park);
  // An exposure of the camera; `done` gets the picture's bytes, or nothing
  // (the reason goes out as LinkProblem), on the GUI thread. Requests after
  // it wait for it on the worker.
  void Capture(double seconds, int binning, std::function<void(std::optional<std::string>)> done);

  // The latest snapshot handed to the GUI thread.
  const DevicesSnapshot& Snapshot() const { return snapshot_; }

 signals:
  void Changed();
  void DeviceMessage(const QString& device, const QString& text);
  void LinkProblem(const QString& message);

 private:
  class Relay;
  void OnWorker(std::function<void(IndiLink&)> request);

  DevicesSnapshot snapshot_;
  QThread thread_;
  std::unique_ptr<QObject> worker_ = std::make_unique<QObject>();  // runs requests on thread_
  std::unique_ptr<Relay> relay_;
  std::unique_ptr<IndiLink> link_;
};

}  // namespace kestrava
