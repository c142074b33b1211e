#include "indi_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "devices/indi_link.h"
#include "devices/snapshot_waiter.h"

namespace kestrava::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kDriversPatience = 60s;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool Accepts(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(port);
  const bool connected =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return connected;
}

// True when the group has no process left, zombies reaped.
bool GroupGone(pid_t group, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (true) {
    while (waitpid(-group, nullptr, WNOHANG) > 0) {
    }
    if (kill(-group, 0) == -1 && errno == ESRCH) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
}

// Drivers start side by side, a slow one seconds after the rest on a busy
// machine; each has answered once its device is listed. The link asks for no
// device by name, so it connects none of them and the test finds them as the
// server started them.
bool DriversAnswer(int port, size_t drivers) {
  LinkSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = port;
  settings.MountName = "no mount of the test";
  settings.CameraName = "no camera of the test";
  SnapshotWaiter waiter;
  IndiLink link(settings, waiter);
  return link.Connect() &&
         waiter.WaitUntil([drivers](const DevicesSnapshot& s) { return s.Devices.size() >= drivers; },
                          kDriversPatience);
}

}  // namespace

int FreePort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(socket);
  return ntohs(address.sin_port);
}

IndiServer::IndiServer(const std::vector<std::string>& drivers,
                       const std::filesystem::path& programs)
    : programs_(programs) {
  // Drivers orphaned when the server dies come back to this process, which
  // reaps them, so none is left running after a test.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  std::filesystem::create_directory(folder_.Path() / "home");
  // Another test may take the free port before the server binds it: the
  // server then ends at once, and starts again on another.
  for (int attempt = 0; attempt < 3 && !ready_; ++attempt) Start(drivers);
}

void IndiServer::Start(const std::vector<std::string>& drivers) {
  port_ = FreePort();
  const std::string home = (folder_.Path() / "home").string();
  const std::string socketPath = (folder_.Path() / "indiserver.socket").string();
  const std::string log = (folder_.Path() / "indiserver.log").string();
  const std::string port = std::to_string(port_);
  const char* inherited = std::getenv("PATH");
  const std::string path =
      programs_.empty() ? (inherited ? inherited : "")
                        : programs_.string() + (inherited ? std::string(":") + inherited : "");
  std::vector<std::string> args{"indiserver", "-p", port, "-u", socketPath};
  args.insert(args.end(), drivers.begin(), drivers.end());

  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setpgid(0, 0);
    setenv("HOME", home.c_str(), 1);
    setenv("PATH", path.c_str(), 1);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  setpgid(pid_, pid_);  // also here, so the group exists before either runs on
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!(ready_ = Accepts(port_)) && std::chrono::steady_clock::now() < end) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
    std::this_thread::sleep_for(5ms);
  }
  if (ready_) ready_ = DriversAnswer(port_, drivers.size());
  if (!ready_) Stop();  // with the rest of its group, before another try
}

IndiServer::~IndiServer() {
  Stop();
}

void IndiServer::Kill() {
  if (pid_ <= 0) return;
  // Its drivers hold the listening socket too, and a connection to a socket
  // still open succeeds: the kill is done when the whole group is gone.
  kill(-pid_, SIGKILL);
  GroupGone(pid_, 2s);
}

void IndiServer::Pause() {
  if (pid_ > 0) kill(-pid_, SIGSTOP);
}

void IndiServer::Resume() {
  if (pid_ > 0) kill(-pid_, SIGCONT);
}

bool IndiServer::Stop() {
  if (pid_ <= 0) return true;
  // A paused process would keep the terminating signal pending.
  Resume();
  kill(-pid_, SIGTERM);
  bool gone = GroupGone(pid_, 2s);
  if (!gone) {
    kill(-pid_, SIGKILL);
    gone = GroupGone(pid_, 2s);
  }
  pid_ = -1;
  return gone;
}

std::string IndiServer::Log() const {
  std::ifstream file(folder_.Path() / "indiserver.log");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace kestrava::testing
