/*
 * Stands between the views and the telescope connection. Requests go down to connection_, after a
 * check that it exists and, for a slew, that the target is above the horizon or the user agrees.
 * Reports come back through OnChanged, which turns the snapshot into a mark in the shared
 * observing state and tells the views to repaint only when that mark visibly differs. Connect must
 * have succeeded in getting an ephemeris before any request can reach a mount.
 */
#include "ui/telescope_control.h"

#include <cctype>
#include <cstdlib>

#include "catalog/user_folder.h"
#include "devices/camera_frame.h"
#include "devices/target_sky.h"
#include "devices/true_frames.h"
#include "solving/captured_picture.h"
#include "ui/telescope_connection.h"

namespace kestrava {

namespace {

// A tracking mount reports its place every poll with changes far below what
// a view can show: the views are painted again for a step of an arcsecond.
constexpr double kVisibleStepDeg = 1.0 / 3600;

// Two absent marks are the same, and a missing camera frame compares as 0 by 0. A shift of half an
// arcsecond, about 0.00014 degrees, is below the step of about 0.00028 and counts as no move, but
// a change in slewing or frame size always counts.
bool SameMark(const std::optional<MountMark>& a, const std::optional<MountMark>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  const auto frame = [](const MountMark& m) {
    return m.CameraFrame ? std::pair(m.CameraFrame->WidthDeg, m.CameraFrame->HeightDeg)
                         : std::pair(0.0, 0.0);
  };
  return SeparationDeg(a->Place, b->Place) < kVisibleStepDeg && a->Slewing == b->Slewing &&
         frame(*a) == frame(*b);
}

}  // namespace

TelescopeControl::TelescopeControl(ObservingState& state, MessageSink& messages,
                                   Confirmation confirm,
                                   std::function<std::chrono::system_clock::time_point()> now,
                                   std::function<const Ephemeris*()> ephemeris, QObject* parent)
    : QObject(parent),
      state_(state),
      messages_(messages),
      confirm_(std::move(confirm)),
      now_(std::move(now)),
      ephemeris_(std::move(ephemeris)) {}

TelescopeControl::~TelescopeControl() = default;

void TelescopeControl::Connect(const TelescopeServer& server) {
  // The mount's places of date come from the same frame as the views' stars.
  const Ephemeris* ephemeris = ephemeris_();
  // Without an ephemeris an existing connection is left as it was and no signal goes out.
  if (!ephemeris) return;
  LinkSettings settings;
  settings.Host = server.Host;
  settings.Port = server.Port;
  settings.MountName = server.Mount;
  settings.CameraName = server.Camera;
  settings.Place = state_.Place;
  settings.Now = now_;
  settings.Frames = TrueFrameConversion(*ephemeris);
  settings.StaleAfter = StaleAfter;
  // Copied before the settings are moved away, because SlewTo judges the horizon with them later.
  linked_ = settings;
  // The new connection is built before the old one is destroyed, and the old one's destructor
  // waits here for its worker thread to end.
  connection_ = std::make_unique<TelescopeConnection>(std::move(settings));
  connect(connection_.get(), &TelescopeConnection::Changed, this, &TelescopeControl::OnChanged);
  connect(connection_.get(), &TelescopeConnection::LinkProblem, this,
          [this](const QString& message) { messages_.Report(message.toStdString()); });
  connect(connection_.get(), &TelescopeConnection::DeviceMessage, this,
          &TelescopeControl::DeviceMessage);
  connection_->Connect();
  // Snapshot() now answers from the new connection, so listeners are told before the server has
  // reported anything.
  emit Changed();
}

void TelescopeControl::Disconnect() {
  // The object is kept after disconnecting, so connection_ is null only until the first Connect
  // that gets an ephemeris, and Snapshot() goes on answering from it.
  if (connection_) connection_->Disconnect();
}

bool TelescopeControl::SlewTo(J2000Place target) {
  if (!connection_) {
    messages_.Report("The telescope is not connected: connect it in the telescope window first.");
    return false;
  }
  // The horizon is that of the place the connection was made with, even if state_.Place has
  // changed since.
  const TargetSky sky = SkyOfTarget(target, linked_);
  if (BelowHorizon(sky)) {
    std::string question = BelowHorizonText(sky, linked_) + ". Slew anyway?";
    // The text becomes the start of a sentence; the cast is needed because toupper is undefined
    // for negative char values.
    question[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(question[0])));
    if (!confirm_(question)) return false;
  }
  // The request is only queued here, so true does not mean that the mount has started to move.
  connection_->GoTo(target);
  return true;
}

void TelescopeControl::SyncTo(J2000Place place) {
  if (!connection_) {
    messages_.Report("The telescope is not connected: connect it in the telescope window first.");
    return;
  }
  connection_->Sync(place);
}

void TelescopeControl::Capture(double seconds, int binning,
                               std::function<void(std::optional<std::filesystem::path>)> saved) {
  if (!connection_) {
    messages_.Report("The telescope is not connected: connect it in the telescope window first.");
    // The early exits call `saved` before Capture returns; otherwise it runs later, from the
    // connection's callback.
    saved(std::nullopt);
    return;
  }
  const auto folder = PicturesFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("HOME"));
  if (!folder) {
    messages_.Report("There is no pictures folder: neither XDG_PICTURES_DIR nor HOME is set.");
    saved(std::nullopt);
    return;
  }
  // The mount's place and the time as the exposure starts go in the header.
  const J2000Place mount = Snapshot().Mount.J2000;
  const auto start = now_();
  connection_->Capture(seconds, binning,
                       [this, mount, start, folder = *folder,
                        saved = std::move(saved)](std::optional<std::string> picture) {
                         // No message is given here, as the reason for a missing picture already
                         // arrives through LinkProblem.
                         if (!picture) {
                           saved(std::nullopt);
                           return;
                         }
                         std::string error;
                         const auto file =
                             SaveCapturedPicture(std::move(*picture), mount, start, folder, error);
                         if (!file) messages_.Report("The picture was not saved: " + error + ".");
                         saved(file);
                       });
}

void TelescopeControl::Abort() {
  // Abort, SetTracking and Park do nothing without a connection, and unlike SlewTo and SyncTo give
  // no message.
  if (connection_) connection_->Abort();
}

void TelescopeControl::SetTracking(bool on) {
  if (connection_) connection_->SetTracking(on);
}

void TelescopeControl::Park(bool park) {
  if (connection_) connection_->Park(park);
}

const DevicesSnapshot& TelescopeControl::Snapshot() const {
  // Static, so that the returned reference outlives the call. A reference into a connection lasts
  // only until Connect replaces it.
  static const DevicesSnapshot kNone;
  return connection_ ? connection_->Snapshot() : kNone;
}

std::optional<MountMark> TelescopeControl::MarkOf(const DevicesSnapshot& snapshot) const {
  const MountState& mount = snapshot.Mount;
  if (snapshot.Link != LinkStatus::Connected || !mount.Connected || !mount.HasPosition) {
    return std::nullopt;
  }
  MountMark mark;
  mark.Place = mount.J2000;
  mark.Slewing = mount.Slewing;
  const CameraState& camera = snapshot.Camera;
  const std::optional<double> focal =
      ChooseFocalLength(camera.FocalLengthMm, mount.FocalLengthMm, 0);
  // The settings' frame is used only when the sensor or focal length is unknown. If both are known
  // but FrameOfSensor gives nothing, the mark has no frame.
  if (camera.Sensor && focal) {
    if (const std::optional<CameraFrame> frame = FrameOfSensor(*camera.Sensor, *focal)) {
      mark.CameraFrame = FrameSize{frame->WidthDeg, frame->HeightDeg};
    }
  } else if (const OpticsChoice& optics = state_.Optics;
             optics.FrameWidthDeg > 0 && optics.FrameHeightDeg > 0) {
    // Without a camera that tells its sensor, the frame of the settings.
    mark.CameraFrame = FrameSize{optics.FrameWidthDeg, optics.FrameHeightDeg};
  }
  return mark;
}

void TelescopeControl::OnChanged() {
  std::optional<MountMark> mark = MarkOf(Snapshot());
  // The comparison is with the mark last stored, not the last report, so small steps add up: at
  // 0.3 arcseconds a report in one direction, the fourth is 1.2 away and counts as a move.
  const bool moved = !SameMark(mark, state_.Mount);
  if (moved) state_.Mount = std::move(mark);
  // Sent after the mark is stored, so that listeners calling Mark() see the new one.
  emit Changed();
  if (moved) emit MountMoved();
}

void TelescopeControl::ShowSolved(const SolvedFrame& frame) {
  state_.Solved = frame;
  // The mount itself has not moved; the signal is used to make the views paint again.
  emit MountMoved();
}

}  // namespace kestrava
