#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solving/cancel_signal.h"

namespace kestrava {

// How a child program ended.
enum class ChildEnd {
  Exited,      // by itself, with ExitStatus
  Killed,      // by a signal it did not get from us
  TimedOut,    // its time limit passed and its process group was killed
  Cancelled,   // cancelled and its process group killed
  NotStarted,  // it could not be started: Output says why
};

struct ChildResult {
  ChildEnd End = ChildEnd::NotStarted;
  int ExitStatus = -1;
  // What it wrote on its output and error streams, the last kMostChildOutput
  // bytes of it.
  std::string Output;
};

inline constexpr size_t kMostChildOutput = 256 << 10;

// The program of that name in the folders of a PATH-style list, or nothing.
std::optional<std::filesystem::path> FindProgram(const std::string& name,
                                                 const std::string& searchPath);

// Runs a program with its arguments (no shell) and environment in a process
// group of its own, in workingDirectory, its input from /dev/null and its two
// output streams into one pipe read here, until it ends, the time limit
// passes or the signal is cancelled; then its whole group is killed. Returns
// only once the child has been reaped.
ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment,
                     const std::filesystem::path& workingDirectory,
                     std::chrono::milliseconds timeLimit, const CancelSignal& cancel);

}  // namespace kestrava
