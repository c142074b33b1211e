#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "catalog/temp_dir.h"

namespace kestrava::testing {

// A free TCP port on the loopback interface, for a server about to start.
int FreePort();

// One indiserver with its drivers, started for one test: its own port, its own
// socket path (a second server dies without one) and its own HOME (drivers
// write ~/.indi), all in a fresh temporary folder. It runs in a process group
// of its own, dies with the test process, and is stopped with its drivers
// when this object goes.
class IndiServer {
 public:
  // programs, when given, goes first on the server's PATH: drivers run the
  // programs they need (the CCD simulator its star source) from there.
  explicit IndiServer(const std::vector<std::string>& drivers,
                      const std::filesystem::path& programs = {});
  ~IndiServer();
  IndiServer(const IndiServer&) = delete;
  IndiServer& operator=(const IndiServer&) = delete;

  int Port() const { return port_; }
  // True once the server accepts connections and every driver has defined its device.
  bool Ready() const { return ready_; }
  // Ends the server and its drivers at once, as a crash would.
  void Kill();
  // Freezes the server and its drivers (SIGSTOP), as a hung machine would:
  // the connection stays open and nothing comes through it. Resume (or Stop,
  // or this object going) lets them run on.
  void Pause();
  void Resume();
  // Stops the server and its drivers; true when no process of theirs is left.
  bool Stop();
  std::string Log() const;

 private:
  void Start(const std::vector<std::string>& drivers);

  std::filesystem::path programs_;

  TempDir folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace kestrava::testing
