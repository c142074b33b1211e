/*
 * Downloads element groups one after another, each to take the place of the kept one. Update
 * settles the list of groups and checks their names, reads the address from the settings, then
 * hands each group to UpdateElementGroup and prints what came of it. A failed group is counted and
 * the loop goes on, so it does not stop the others but turns the exit status to 1.
 */
#include "cli/satellites_update_command.h"

#include <chrono>

#include "catalog/conf_settings.h"
#include "cli/observation_options.h"
#include "net/group_update.h"
#include "satellites/satellite_store.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "satellites update";
constexpr std::string_view kHelp[] = {kDataFolderUsage};
constexpr auto kOptions = JoinedOptions(OptionsOf(OptionKind::Value, "dir"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli satellites update [GROUP...] [--dir DIR]

Downloads each element group named (default: every kept group) from the
address of satellite_update_url in kestrava.conf, where {group} stands for
the group's name, and keeps it in place of the old one. A download that
fails, or has a line that does not read (cut short or garbled), leaves the
old group as it was; each such line is reported with its number. A group's
name is letters, digits, "-" and "_".
)";

constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, kHelp, kAnyNumberOfWords};
constexpr std::chrono::seconds kTimeout{60};

int Update(const CommandLine& line, const CommandContext& context) {
  const std::filesystem::path dir = context.FolderOf(line.Options.Value("dir"));
  CommandMessages messages(context.Err, kCommand);
  std::vector<std::string> groups = line.Words;
  if (groups.empty()) {
    for (const SatelliteGroup& group : ReadSatelliteGroups(dir, messages))
      groups.push_back(group.Name);
  }
  if (groups.empty())
    return ReportUsageError(context, kCommand,
                            "no group is kept: name the groups to download, e.g. stations");
  // All names are checked before the first download, so a bad third name does not leave the first
  // two groups already replaced.
  for (const std::string& group : groups) {
    if (!IsGroupName(group))
      return ReportUsageError(context, kCommand,
                              Quoted(group) + " is no group name (letters, digits, - and _)");
  }
  const ConfSettings conf = ReadConfFile(dir / kConfFileName, messages);
  DownloadApplication application;
  int failed = 0;
  for (const std::string& group : groups) {
    // Starts at -1 for each group, so the first call records its step. The division counts whole
    // steps of 102400 bytes: 250000 received gives 2 and prints "200 kB". A call that jumps over
    // several steps prints just the last one, and step 0 prints nothing.
    long long shownKb = -1;
    const auto progress = [&](std::int64_t received, std::int64_t) {
      // A line for each 100 kB received, as the groups run to a few MB.
      if (received / 102400 != shownKb) {
        shownKb = received / 102400;
        if (shownKb > 0) context.Out << group << ": " << shownKb * 100 << " kB\n" << std::flush;
      }
      return true;
    };
    context.Out << group << ": downloading " << GroupUrl(conf.SatelliteUpdateUrl, group) << '\n'
                << std::flush;
    const GroupUpdate update =
        UpdateElementGroup(dir, conf.SatelliteUpdateUrl, group, progress, kTimeout);
    // Bad lines are listed before the error that sums them up.
    if (!update.Saved) {
      ++failed;
      for (const TwoLineProblem& p : update.Result.Problems)
        messages.Report(group + ":" + std::to_string(p.LineNumber) + ": " + p.Reason);
      messages.Report(update.Error);
      continue;
    }
    const ImportResult& result = update.Result;
    context.Out << group << ": kept " << result.Kept << " element sets\n";
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int RunSatellitesUpdateCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, Update);
}

const CommandSyntax& SatellitesUpdateSyntax() { return kSyntax; }

}  // namespace kestrava
