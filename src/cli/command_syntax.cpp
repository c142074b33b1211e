/*
 * Turns the raw arguments of a sub-command into a checked CommandLine and hands it to the
 * command's body. Words are set apart first and the options are parsed after that; a usage error
 * or --help ends the run before the body is called.
 */
#include "cli/command_syntax.h"

#include <algorithm>

namespace kestrava {

std::string CommandLine::JoinedWords() const {
  std::string text;
  for (const std::string& word : Words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::optional<CommandLine> ReadCommandLine(std::span<const std::string> args,
                                           const CommandSyntax& syntax,
                                           const CommandContext& context, int& exitStatus) {
  std::vector<std::string> longArgs(args.begin(), args.end());
  // "-o FILE" is the one short option.
  if (std::ranges::any_of(syntax.Options,
                          [](const OptionDefinition& d) { return d.Name == "output"; })) {
    // Only an argument that is exactly -o is replaced, so -oFILE goes on unchanged.
    std::ranges::replace(longArgs, std::string("-o"), std::string("--output"));
  }
  WordsAndOptions split = SplitWords(longArgs, syntax.Options, syntax.MostWords);
  ParseResult parsed = ParseOptions(split.Options, syntax.Options);
  // Errors are looked at before help, so --help beside an unusable option gives the usage error.
  if (!parsed.Ok()) {
    exitStatus = ReportUsageError(context, syntax.Name, parsed.Error);
    return std::nullopt;
  }
  if (parsed.Options.Has("help")) {
    context.Out << syntax.Usage;
    for (const std::string_view part : syntax.SharedUsage) context.Out << part;
    exitStatus = 0;
    return std::nullopt;
  }
  return CommandLine{std::move(parsed.Options), std::move(split.Words)};
}

int RunCommandLine(std::span<const std::string> args, const CommandSyntax& syntax,
                   const CommandContext& context, CommandBody body) {
  int status = 0;
  const std::optional<CommandLine> line = ReadCommandLine(args, syntax, context, status);
  return line ? body(*line, context) : status;
}

}  // namespace kestrava
