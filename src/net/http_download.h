#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCoreApplication;

namespace kestrava {

// What one download gave: the body of a 2xx answer, or why there is none.
struct Download {
  bool Ok = false;
  // No answer came: the network is down, the host unknown or refusing, or
  // the wait ran out, as when the computer is offline.
  bool Unreachable = false;
  bool Stopped = false;  // the progress asked to stop
  std::string Body;
  std::string Error;  // one line, naming the address
};

// Bytes received so far and the whole (-1 while unknown); false stops the
// download.
using DownloadProgress = std::function<bool(std::int64_t received, std::int64_t total)>;

// A Qt application for a program that runs without one (the command line),
// so that downloads have an event loop: made only when none exists yet.
class DownloadApplication {
 public:
  DownloadApplication();
  ~DownloadApplication();
  DownloadApplication(const DownloadApplication&) = delete;
  DownloadApplication& operator=(const DownloadApplication&) = delete;

 private:
  int argc_ = 1;
  char name_[13] = "kestrava-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

// Downloads an http or https address through Qt's network module, waiting
// in an event loop of its own (a Qt application must exist) for at most
// `timeout`, redirects followed.
Download DownloadUrl(const std::string& url, const DownloadProgress& progress,
                     std::chrono::milliseconds timeout);

}  // namespace kestrava
