#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "astro/ephemeris.h"
#include "catalog/observing_state.h"
#include "common/messages.h"
#include "devices/device_state.h"
#include "devices/indi_link.h"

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
  // Asks the user a question to be answered Yes or No; true for Yes.
  using Confirmation = std::function<bool(const std::string& question)>;

  // `ephemeris` gives the true method's ephemeris (null when it cannot be
  // read, its message given) for the mount's frame of date.
  TelescopeControl(ObservingState& state, MessageSink& messages, Confirmation confirm,
                   std::function<std::chrono::system_clock::time_point()> now,
                   std::function<const Ephemeris*()> ephemeris, QObject* parent = nullptr);
  ~TelescopeControl() override;

  // A new connection to the server, at the state's place of observation.
  void Connect(const TelescopeServer& server);
  void Disconnect();

  // Slews there with tracking on; the search's card and both views call it.
  // A target below the horizon of the connection's place is slewed to only
  // when the user confirms. True when the request went to the mount.
  bool SlewTo(J2000Place target);
  void SyncTo(J2000Place place);
  void Abort();
  void SetTracking(bool on);
  void Park(bool park);
  // Takes a picture with the camera and saves it in the pictures folder with
  // the mount's place; `saved` gets its path, or nothing after a message.
  void Capture(double seconds, int binning,
               std::function<void(std::optional<std::filesystem::path>)> saved);
  // Where a solved picture showed the camera's frame: the views draw it.
  void ShowSolved(const SolvedFrame& frame);

  // The latest snapshot; empty before the first connection.
  const DevicesSnapshot& Snapshot() const;
  bool LinkUp() const { return Snapshot().Link == LinkStatus::Connected; }
  bool Ready() const { return MountReady(Snapshot().Mount); }
  // The reticle as the views draw it; none until the mount's first position.
  const std::optional<MountMark>& Mark() const { return state_.Mount; }

  // The chart centres itself on the mount as it moves.
  bool ChartFollows = false;
  // How long the server may be silent before the next connection shows the
  // link as stale.
  std::chrono::milliseconds StaleAfter = kDefaultStaleAfter;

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
  Confirmation confirm_;
  std::function<std::chrono::system_clock::time_point()> now_;
  std::function<const Ephemeris*()> ephemeris_;
  LinkSettings linked_;  // what connection_ was made with: its place, clock and frames
  std::unique_ptr<TelescopeConnection> connection_;
};

}  // namespace kestrava
