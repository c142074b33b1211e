#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "astro/ephemeris.h"
#include "catalog/observing_state.h"
#include "common/messages.h"
#include "devices/device_state.h"

namespace kestrava {

class TelescopeConnection;

// The program's one telescope: connects on request, turns what the mount
// reports into the reticle both views draw (ObservingState::Mount), and takes
// the views' requests in the catalogue's frame. A mount is pointed for the
// sky of the real current instant, whatever instant the views show. Problems
// of the link are reported as messages and leave the program running.
class TelescopeControl : public QObject {
  Q_OBJECT

 public:
  // `ephemeris` gives the true method's ephemeris (null when it cannot be
  // read, its message given) for the mount's frame of date.
  TelescopeControl(ObservingState& state, MessageSink& messages,
                   std::function<std::chrono::system_clock::time_point()> now,
                   std::function<const Ephemeris*()> ephemeris, QObject* parent = nullptr);
  ~TelescopeControl() override;

  // A new connection to the server, at the state's place of observation.
  void Connect(const TelescopeServer& server);
  void Disconnect();

  // Slews there with tracking on; the search's card and both views call it.
  void SlewTo(J2000Place target);
  void SyncTo(J2000Place place);
  void Abort();
  void SetTracking(bool on);
  void Park(bool park);

  // The latest snapshot; empty before the first connection.
  const DevicesSnapshot& Snapshot() const;
  bool LinkUp() const { return Snapshot().Link == LinkStatus::Connected; }
  bool Ready() const { return MountReady(Snapshot().Mount); }
  // The reticle as the views draw it; none until the mount's first position.
  const std::optional<MountMark>& Mark() const { return state_.Mount; }

  // The chart centres itself on the mount as it moves.
  bool ChartFollows = false;

 signals:
  // Anything in the snapshot changed.
  void Changed();
  // The reticle moved, appeared or went: the views paint it again.
  void MountMoved();
  // A driver's own message, for the telescope window's log.
  void DeviceMessage(const QString& device, const QString& text);

 private:
  void OnChanged();
  std::optional<MountMark> MarkOf(const DevicesSnapshot& snapshot) const;

  ObservingState& state_;
  MessageSink& messages_;
  std::function<std::chrono::system_clock::time_point()> now_;
  std::function<const Ephemeris*()> ephemeris_;
  std::unique_ptr<TelescopeConnection> connection_;
};

}  // namespace kestrava
