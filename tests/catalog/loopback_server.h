/*
 * Runs an HTTP server as a child process for as long as the object lives. The constructor sends
 * the child's output to a log in the served folder and polls that log for the port; Port stays 0
 * if none turns up, so a test should look at it before connecting.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace kestrava {

// Python's own HTTP server on the loopback address, serving a folder, on a
// port the system chooses; stopped with the test.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::filesystem::path& folder) {
    const std::string log = (folder / "server.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of the log as descriptor 1, which it copies to the error output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string dir = folder.string();
    // -u stops Python from holding back the line that names the port.
    const char* argv[] = {"python3", "-u",          "-m",        "http.server", "0",
                          "--bind",  "127.0.0.1", "--directory", dir.c_str(), nullptr};
    const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr,
                                     const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With -1 neither the wait below nor Stop touches a process.
    if (spawned != 0) pid_ = -1;
    // The server names its port once it listens.
    for (int i = 0; pid_ > 0 && Port == 0 && i < 500; ++i) {
      std::ifstream in(log);
      std::stringstream text;
      text << in.rdbuf();
      const std::string said = text.str();
      const size_t at = said.find(" port ");
      // The space after the number shows it is complete; a half-written 45123 could read as 451.
      if (at != std::string::npos && said.find(' ', at + 6) != std::string::npos)
        Port = std::stoi(said.substr(at + 6));
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~LoopbackServer() { Stop(); }
  void Stop() {
    // Makes a second call harmless, and keeps kill from getting -1, which would signal every
    // process it may.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Collects the ended child, so that no zombie is left.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  int Port = 0;

 private:
  pid_t pid_ = -1;
};

}  // namespace kestrava
