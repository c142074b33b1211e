/*
 * Plays the server's side of a TCP conversation with one client and records the answers. The
 * constructor opens the port and starts a thread that accepts the client and gathers its bytes,
 * while the test's thread writes and inspects the record. One mutex guards the client's
 * descriptor, the stop flag and the record; the condition variable wakes waiters when the client
 * or new bytes arrive.
 */
#include "recorded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrava::testing {

using namespace std::chrono_literals;

RecordedServer::RecordedServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::listen(listener_, 1);
  socklen_t size = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  // The bind left the port at 0, so the kernel chose one. Listening starts before the thread does,
  // so a client can connect before accept is reached.
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

RecordedServer::~RecordedServer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Joined without the lock, which Serve needs to see the flag, and before the descriptors it
  // polls are closed.
  thread_.join();
  if (client_ >= 0) ::close(client_);
  ::close(listener_);
}

// Accepts the client, then reads what it sends until told to stop; polls so
// that stopping never waits on a blocked read.
void RecordedServer::Serve() {
  pollfd waiting{listener_, POLLIN, 0};
  while (true) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    if (::poll(&waiting, 1, 20) > 0) break;
  }
  const int client = ::accept(listener_, nullptr, nullptr);
  {
    const std::lock_guard lock(mutex_);
    client_ = client;
  }
  changed_.notify_all();
  pollfd reading{client, POLLIN, 0};
  char buffer[4096];
  while (true) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    if (::poll(&reading, 1, 20) <= 0) continue;
    const ssize_t count = ::read(client, buffer, sizeof buffer);
    if (count <= 0) return;
    {
      const std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<size_t>(count));
    }
    changed_.notify_all();
  }
}

void RecordedServer::Play(std::string_view text) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, 5s, [&] { return client_ >= 0; });
  const int client = client_;
  // Released before writing, so Serve can go on recording while a write blocks.
  lock.unlock();
  while (!text.empty()) {
    const ssize_t count = ::write(client, text.data(), text.size());
    if (count <= 0) return;
    text.remove_prefix(static_cast<size_t>(count));
  }
}

bool RecordedServer::WaitForReceived(std::string_view fragment, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout,
                           [&] { return received_.find(fragment) != std::string::npos; });
}

std::string RecordedServer::Received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

}  // namespace kestrava::testing
