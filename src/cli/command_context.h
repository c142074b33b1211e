#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "astro/ephemeris_file.h"
#include "common/messages.h"

namespace kestrava {

// What a sub-command reads from and writes to; main fills it from the process,
// so that a sub-command never asks the clock or the working directory itself.
struct CommandContext {
  std::ostream& Out;
  std::ostream& Err;
  std::chrono::system_clock::time_point Now;
  std::filesystem::path WorkingDirectory;
  // The folder the window reads and saves its settings in (UserDataFolder):
  // every command reads its files there unless --dir names another.
  std::filesystem::path DataFolder;
  // The true method's ephemeris, read once for the run.
  EphemerisFile& Ephemeris;

  // The folder of a command's files: --dir, taken from the working
  // directory, when given, else DataFolder.
  std::filesystem::path FolderOf(const std::optional<std::string>& dir) const {
    return dir ? WorkingDirectory / *dir : DataFolder;
  }
};

// A sub-command: its arguments after its own words; returns the exit status.
using CommandFunction = int (*)(std::span<const std::string> args, const CommandContext& context);

// Writes "kestrava-cli COMMAND: MESSAGE" as one line to the error stream and
// returns kUsageExitStatus.
int ReportUsageError(const CommandContext& context, std::string_view command,
                     std::string_view message);

// Messages of the readers and the views, one line each as
// "kestrava-cli COMMAND: MESSAGE".
class CommandMessages : public MessageSink {
 public:
  CommandMessages(std::ostream& out, std::string_view command) : out_(out), command_(command) {}
  void Report(std::string_view message) override {
    out_ << "kestrava-cli " << command_ << ": " << message << '\n';
  }

 private:
  std::ostream& out_;
  std::string command_;
};

}  // namespace kestrava
