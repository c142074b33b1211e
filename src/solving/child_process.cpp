#include "solving/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
// Some of bookworm's C library headers declare pidfd_open outside extern "C".
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrava {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> PointersOf(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void KeepTail(std::string& output) {
  if (output.size() > kMostChildOutput) output.erase(0, output.size() - kMostChildOutput);
}

// A killed program takes a moment to end (longer on a busy machine, with its
// index files mapped): its caller waits this long at most for the group to go.
constexpr std::chrono::milliseconds kGroupEndPatience{10'000};

// The members of the group that have not yet ended; zombies, which whoever
// adopted them reaps, are not among them.
std::vector<pid_t> RunningMembers(pid_t group) {
  std::vector<pid_t> members;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    if (!std::getline(in, stat)) continue;
    // After the name in brackets, which may hold anything: state, parent, group.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long parent = 0;
    long memberOf = 0;
    std::istringstream fields(stat.substr(close + 1));
    if (fields >> state >> parent >> memberOf && memberOf == group && state != 'Z' &&
        state != 'X') {
      members.push_back(static_cast<pid_t>(std::stol(name)));
    }
  }
  return members;
}

// Kills the child's group while its leader is not yet reaped, so the group's
// number cannot have been given to another, then reaps it and waits until the
// other members, which whoever adopts them reaps, have ended too: a cancelled
// solve leaves nothing running when its result is given.
void KillGroup(pid_t child) {
  ::kill(-child, SIGKILL);
  const std::vector<pid_t> members = RunningMembers(child);
  while (::waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
  }
  const Clock::time_point deadline = Clock::now() + kGroupEndPatience;
  for (const pid_t member : members) {
    if (member == child) continue;
    const int handle = static_cast<int>(::pidfd_open(member, 0));
    if (handle < 0) continue;  // already gone
    pollfd ended{handle, POLLIN, 0};
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || ::poll(&ended, 1, static_cast<int>(left.count())) >= 0 ||
          errno != EINTR) {
        break;
      }
    }
    ::close(handle);
  }
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(const std::string& name,
                                                 const std::string& searchPath) {
  size_t start = 0;
  while (start <= searchPath.size()) {
    const size_t end = std::min(searchPath.find(':', start), searchPath.size());
    const std::string folder = searchPath.substr(start, end - start);
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment,
                     const std::filesystem::path& workingDirectory,
                     std::chrono::milliseconds timeLimit, const CancelSignal& cancel) {
  ChildResult result;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    result.Output = std::string("cannot make a pipe: ") + std::strerror(errno);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so that a kill reaches the programs it starts in turn.
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argv{program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = environment;
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, &attributes,
                                    PointersOf(argv).data(), PointersOf(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    result.Output = "cannot start " + program.string() + ": " + std::strerror(spawned);
    return result;
  }

  const Clock::time_point deadline = Clock::now() + timeLimit;
  bool open = true;
  char buffer[4096];
  while (open) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      result.End = ChildEnd::TimedOut;
      break;
    }
    if (cancel.Cancelled()) {
      result.End = ChildEnd::Cancelled;
      break;
    }
    pollfd watched[2] = {{ends[0], POLLIN, 0}, {cancel.WaitDescriptor(), POLLIN, 0}};
    // Without a cancel pipe the wait is cut into short looks at the flag.
    const int wait = cancel.WaitDescriptor() < 0 ? std::min<int>(left.count(), 50)
                                                 : static_cast<int>(left.count());
    const int ready = ::poll(watched, cancel.WaitDescriptor() < 0 ? 1 : 2, wait);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (watched[0].revents != 0) {
      const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
      if (got > 0) {
        result.Output.append(buffer, static_cast<size_t>(got));
        KeepTail(result.Output);
      } else if (got == 0 || errno != EINTR) {
        open = false;
      }
    }
  }
  ::close(ends[0]);
  if (open) {
    KillGroup(child);
    if (result.End == ChildEnd::NotStarted) result.End = ChildEnd::Killed;
    return result;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) == -1 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.End = ChildEnd::Exited;
    result.ExitStatus = WEXITSTATUS(status);
  } else {
    result.End = ChildEnd::Killed;
  }
  return result;
}

}  // namespace kestrava
