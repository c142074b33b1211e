#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace kestrava::testing {

// A stand-in for indiserver on the loopback interface: it accepts one client,
// plays it recorded protocol text and keeps all the client sends, so the link
// is tested message by message without a server.
class RecordedServer {
 public:
  RecordedServer();
  ~RecordedServer();
  RecordedServer(const RecordedServer&) = delete;
  RecordedServer& operator=(const RecordedServer&) = delete;

  int Port() const { return port_; }
  // Sends the text once the client is there.
  void Play(std::string_view text);
  // Waits until the client has sent the fragment; false after the timeout.
  bool WaitForReceived(std::string_view fragment, std::chrono::milliseconds timeout);
  std::string Received() const;

 private:
  void Serve();

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int client_ = -1;
  bool stopping_ = false;
  std::string received_;
  std::thread thread_;
};

}  // namespace kestrava::testing
