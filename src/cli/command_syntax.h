#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_context.h"
#include "cli/command_line.h"

namespace kestrava {

// How a sub-command is written: its name in its messages, the options it
// knows, its --help text (its own usage, then the help of the options it
// shares with other commands) and how many words besides the options it
// takes.
struct CommandSyntax {
  std::string_view Name;
  std::span<const OptionDefinition> Options;
  std::string_view Usage;
  std::span<const std::string_view> SharedUsage;
  size_t MostWords = 0;
};

// A command's words, such as the names to find, take no limit.
inline constexpr size_t kAnyNumberOfWords = std::numeric_limits<size_t>::max();

// One command line as its command's syntax reads it.
struct CommandLine {
  ParsedOptions Options;
  std::vector<std::string> Words;

  // The words as one text, a blank between each two: "M 31".
  std::string JoinedWords() const;
};

// Reads the arguments after a command's words: "-o" is "--output" where the
// command writes a file, the words are set apart, and every other argument
// must be one of its options. Nothing when the command ends there, with the
// exit status in exitStatus: 0 once --help has printed the help, or
// kUsageExitStatus once the line that says what is wrong has been written.
std::optional<CommandLine> ReadCommandLine(std::span<const std::string> args,
                                           const CommandSyntax& syntax,
                                           const CommandContext& context, int& exitStatus);

// What a command does with its command line once read; returns the exit
// status.
using CommandBody = int (*)(const CommandLine& line, const CommandContext& context);

// Reads the arguments by the syntax, as ReadCommandLine does, and hands the
// line to body; the exit status of --help, of the usage error or of body.
int RunCommandLine(std::span<const std::string> args, const CommandSyntax& syntax,
                   const CommandContext& context, CommandBody body);

}  // namespace kestrava
