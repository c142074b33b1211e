/*
 * Carries requests to an IndiLink on a worker thread and brings its reports back to the GUI
 * thread, with queued calls in both directions. OnWorker posts each request to worker_, whose
 * thread runs them one after another; the link reports through Relay, which posts copies to the
 * connection. snapshot_ changes only inside such a posted call, so readers on the connection's own
 * thread need no lock.
 */
#include "ui/telescope_connection.h"

#include <QMetaObject>

namespace kestrava {

// How long after its exposure a camera may take to send the picture.
constexpr std::chrono::milliseconds kCapturePatience{30000};

// Called on the client library's thread: posts copies to the GUI thread.
class TelescopeConnection::Relay : public DeviceSink {
 public:
  explicit Relay(TelescopeConnection* owner) : owner_(owner) {}

  void Changed(const DevicesSnapshot& snapshot) override {
    // The owner is also the context object: the call runs on its thread, and Qt drops calls still
    // queued when it is destroyed.
    QMetaObject::invokeMethod(
        owner_,
        [owner = owner_, snapshot] {
          owner->snapshot_ = snapshot;
          emit owner->Changed();
        },
        Qt::QueuedConnection);
  }

  void DeviceMessage(std::string_view device, std::string_view text) override {
    // The views may point into memory that ends with this call, so the text is copied into
    // QStrings before it is queued.
    QMetaObject::invokeMethod(
        owner_,
        [owner = owner_, device = QString::fromUtf8(device.data(), device.size()),
         text = QString::fromUtf8(text.data(), text.size())] {
          emit owner->DeviceMessage(device, text);
        },
        Qt::QueuedConnection);
  }

  void LinkProblem(std::string_view message) override {
    QMetaObject::invokeMethod(
        owner_,
        [owner = owner_, message = QString::fromUtf8(message.data(), message.size())] {
          emit owner->LinkProblem(message);
        },
        Qt::QueuedConnection);
  }

 private:
  TelescopeConnection* owner_;
};

TelescopeConnection::TelescopeConnection(LinkSettings settings, QObject* parent)
    : QObject(parent), relay_(std::make_unique<Relay>(this)) {
  link_ = std::make_unique<IndiLink>(std::move(settings), *relay_);
  // The worker has no parent because Qt does not move a child object to another thread.
  worker_->moveToThread(&thread_);
  thread_.start();
}

TelescopeConnection::~TelescopeConnection() {
  // The worker finishes the requests it has; then the link closes, which
  // ends the library's thread before the relay goes, and the stopped
  // thread's worker can be deleted from here.
  thread_.quit();
  thread_.wait();
  link_.reset();
}

// The raw link pointer stays valid while requests run, since the destructor joins the thread
// before it resets link_.
void TelescopeConnection::OnWorker(std::function<void(IndiLink&)> request) {
  QMetaObject::invokeMethod(
      worker_.get(), [link = link_.get(), request = std::move(request)] { request(*link); },
      Qt::QueuedConnection);
}

void TelescopeConnection::Connect() {
  OnWorker([](IndiLink& link) { link.Connect(); });
}
void TelescopeConnection::Disconnect() {
  OnWorker([](IndiLink& link) { link.Disconnect(); });
}
void TelescopeConnection::GoTo(const J2000Place& target) {
  OnWorker([target](IndiLink& link) { link.GoTo(target); });
}
void TelescopeConnection::Sync(const J2000Place& place) {
  OnWorker([place](IndiLink& link) { link.Sync(place); });
}
void TelescopeConnection::Abort() {
  OnWorker([](IndiLink& link) { link.Abort(); });
}
void TelescopeConnection::SetTracking(bool on) {
  OnWorker([on](IndiLink& link) { link.SetTracking(on); });
}
void TelescopeConnection::Park(bool park) {
  OnWorker([park](IndiLink& link) { link.Park(park); });
}

void TelescopeConnection::Capture(double seconds, int binning,
                                  std::function<void(std::optional<std::string>)> done) {
  OnWorker([this, seconds, binning, done = std::move(done)](IndiLink& link) {
    // This holds the worker until the link returns a picture or nothing. `done` is not called here
    // but in the call posted back, which is dropped if the connection is destroyed first.
    std::optional<std::string> picture = link.Capture(seconds, binning, kCapturePatience);
    QMetaObject::invokeMethod(
        this, [done, picture = std::move(picture)]() mutable { done(std::move(picture)); },
        Qt::QueuedConnection);
  });
}

}  // namespace kestrava
