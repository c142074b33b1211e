/*
 * Imports, lists or removes the comet and asteroid orbits kept in a folder, one action a run.
 * RunElements checks the action and its number of words, then calls the function for it; that one
 * leaves the stored data to the element store and turns the answer into messages, output and an
 * exit status.
 */
#include "cli/elements_command.h"

#include <array>

#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "common/column_text.h"
#include "elements/element_store.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "elements";

constexpr auto kOptions = JoinedOptions(OptionsOf(OptionKind::Value, "dir"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli elements import FILE [--dir DIR]
       kestrava-cli elements list [--dir DIR]
       kestrava-cli elements remove NAME [--dir DIR]

The orbits of comets and asteroids the views, find, positions and tonight
show, kept in the user's folder.

  import FILE  reads FILE in the MPC's comet format (CometEls.txt), the MPCORB
               format (MPCORB.DAT and its one-line subsets) or XEphem's
               database lines (.edb), and keeps its objects; an object
               imported before is replaced by its designation. Each line that
               cannot be read is reported by its number and the rest kept; a
               file cut short, binary or over 1 GiB is refused whole and the
               kept orbits stay as they were.
  list         the kept objects: designation, name, kind and epoch (UT date)
  remove NAME  forgets the objects of that designation or name
  --dir DIR    the folder (default: the window's folder,
               $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)
)";

// Two words at most, the action and its file or name, so a name with a blank in it has to be typed
// as one quoted argument.
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, {}, 2};

int Import(const std::filesystem::path& folder, const std::string& file,
           const CommandContext& context) {
  CommandMessages messages(context.Err, kCommand);
  // Joining paths this way leaves an absolute file as it is; only a relative one is taken from the
  // working directory.
  const std::filesystem::path path = context.WorkingDirectory / file;
  const ElementImport done = ImportElements(folder, path);
  if (!done.Read.Unread.empty()) {
    messages.Report(path.string() + " " + done.Read.Unread + "; nothing was imported");
    return 1;
  }
  // Faults of single lines do not stop the import. They are reported before the test for a failed
  // save, so they are shown in that case too.
  for (const ElementLineFault& fault : done.Read.Faults) {
    messages.Report(path.string() + ": line " + std::to_string(fault.Line) + ": " + fault.Reason);
  }
  if (!done.Unsaved.empty()) {
    messages.Report("the orbits could not be kept: " + done.Unsaved);
    return 1;
  }
  context.Out << done.Added + done.Replaced << " objects imported from "
              << ElementFormatName(done.Read.Format) << " lines (" << done.Added << " new, "
              << done.Replaced << " replaced), " << done.Read.Faults.size()
              << " lines refused; " << done.Stored << " kept\n";
  // An import with refused lines ends with 1 even though the rest is kept: 10 objects read and 2
  // lines refused print the result line and return 1.
  return done.Read.Faults.empty() ? 0 : 1;
}

int List(const std::filesystem::path& folder, const CommandContext& context) {
  CommandMessages messages(context.Err, kCommand);
  // The status is 0 whatever is reported through messages, and with no orbits nothing is printed.
  for (const ImportedOrbit& orbit : StoredElements(folder, messages)) {
    context.Out << LeftAligned(orbit.Designation, 14) << "  " << LeftAligned(orbit.Name, 32)
                << "  " << LeftAligned(orbit.Kind == BodyKind::Comet ? "comet" : "asteroid", 8)
                << "  epoch " << EpochDateText(orbit.EpochJd) << '\n';
  }
  return 0;
}

int Remove(const std::filesystem::path& folder, const std::string& name,
           const CommandContext& context) {
  CommandMessages messages(context.Err, kCommand);
  std::string reason;
  const std::optional<size_t> removed = RemoveElements(folder, name, reason);
  // An empty result is a change that failed, with its reason, while 0 is a name that matched
  // nothing. Both return 1, but with different messages.
  if (!removed) {
    messages.Report("the orbits could not be changed: " + reason);
    return 1;
  }
  if (*removed == 0) {
    messages.Report("no kept object is called " + Quoted(name));
    return 1;
  }
  context.Out << *removed << (*removed == 1 ? " object" : " objects") << " removed\n";
  return 0;
}

int RunElements(const CommandLine& line, const CommandContext& context) {
  const std::filesystem::path folder = context.FolderOf(line.Options.Value("dir"));
  const std::string action = line.Words.empty() ? "" : line.Words[0];
  const bool needsName = action == "import" || action == "remove";
  if (action != "import" && action != "remove" && action != "list")
    return ReportUsageError(context, kCommand, "say import FILE, list or remove NAME");
  // Needing a name and having two words must agree, which refuses both "import" alone and "list
  // X". Past this test Words[1] exists for import and remove.
  if (needsName != (line.Words.size() == 2))
    return ReportUsageError(context, kCommand,
                            needsName ? action + " needs one file or name" : "list takes no word");
  if (action == "import") return Import(folder, line.Words[1], context);
  if (action == "remove") return Remove(folder, line.Words[1], context);
  return List(folder, context);
}

}  // namespace

int RunElementsCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, RunElements);
}

}  // namespace kestrava
