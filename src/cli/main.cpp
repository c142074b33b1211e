// kestrava-cli: the planetarium's computations from the command line.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/user_folder.h"
#include "cli/command_context.h"
#include "cli/command_line.h"
#include "cli/crossings_command.h"
#include "cli/elements_command.h"
#include "cli/find_command.h"
#include "cli/places_command.h"
#include "cli/plot_command.h"
#include "cli/positions_command.h"
#include "cli/render_chart_command.h"
#include "cli/render_command.h"
#include "cli/satellites_command.h"
#include "cli/satellites_update_command.h"
#include "cli/solve_command.h"
#include "cli/telescope_command.h"
#include "cli/tonight_command.h"
#include "cli/visible_output.h"

namespace kestrava {
namespace {

// One row of the command table. MatchWords compares Words with the leading arguments, and Run
// receives only the arguments after them.
struct SubCommand {
  std::string_view Words;  // one or more words separated by single blanks
  std::string_view Summary;
  CommandFunction Run;
};

// The order counts twice: it is the order of the usage text, and Run takes the first row that
// matches. A command whose words are the beginning of another's would therefore have to stand
// after the longer one, or it would take the longer one's calls.
constexpr std::array kSubCommands{
    SubCommand{"positions", "where the Sun, the Moon and the planets stand", RunPositionsCommand},
    SubCommand{"render sky", "the horizon view as a picture: PNG, JPEG, PDF or SVG", RunRenderSkyCommand},
    SubCommand{"render chart", "the equatorial chart as a picture", RunRenderChartCommand},
    SubCommand{"places", "cities of the world city list by name", RunPlacesCommand},
    SubCommand{"telescope", "drive an INDI mount: status, goto, sync, abort, park",
               RunTelescopeCommand},
    SubCommand{"find", "stars, deep-sky objects and bodies by name", RunFindCommand},
    SubCommand{"tonight", "what is up during tonight's darkness", RunTonightCommand},
    SubCommand{"plot altitude", "objects' altitude through the night as a picture",
               RunPlotAltitudeCommand},
    SubCommand{"satellites import", "keep a file of two-line element sets",
               RunSatellitesImportCommand},
    SubCommand{"satellites list", "the kept element sets and their ages",
               RunSatellitesListCommand},
    SubCommand{"satellites update", "download element groups afresh",
               RunSatellitesUpdateCommand},
    SubCommand{"passes", "a satellite's visible passes over the place", RunPassesCommand},
    SubCommand{"crossings", "the satellites that cross a camera frame during a span",
               RunCrossingsCommand},
    SubCommand{"elements", "import, list and remove comet and asteroid orbits",
               RunElementsCommand},
    SubCommand{"solve", "where a FITS, JPEG or PNG picture shows the sky", RunSolveCommand},
};

// How many leading arguments spell the command's words, or 0 when they do not.
size_t MatchWords(std::string_view words, std::span<const std::string> args) {
  // Example: "render sky" against the arguments render, sky, --date gives 2, so the command's own
  // arguments start at --date. Against render alone it gives 0, because a command matches with all
  // of its words or not at all.
  size_t used = 0;
  while (!words.empty()) {
    const size_t blank = words.find(' ');
    const std::string_view word = words.substr(0, blank);
    // The count is compared first, so that args[used] is not read past the end when the arguments
    // run out before the words.
    if (used == args.size() || args[used] != word) return 0;
    ++used;
    // At the last word there is no blank left, and removing npos + 1 characters would wrap to 0
    // and loop for ever; the whole rest is removed instead.
    words.remove_prefix(blank == std::string_view::npos ? words.size() : blank + 1);
  }
  return used;
}

void PrintUsage(std::ostream& out) {
  out << "usage: kestrava-cli COMMAND [OPTIONS]   (kestrava-cli COMMAND --help for its "
         "options)\n\n";
  // The summaries line up two blanks after the longest command's words.
  size_t width = 0;
  // The longest words, "satellites import", have 17 characters, which makes the width 19; "places"
  // is then followed by 13 blanks. As width is at least each command's length plus two, the
  // unsigned subtraction below cannot wrap.
  for (const SubCommand& command : kSubCommands) width = std::max(width, command.Words.size() + 2);
  for (const SubCommand& command : kSubCommands) {
    out << "  " << command.Words << std::string(width - command.Words.size(), ' ')
        << command.Summary << '\n';
  }
}

int Run(std::span<const std::string> args, const CommandContext& context) {
  // Must come before the first look at args[0]. Missing arguments are a usage error on Err, while
  // a request for help goes to Out with status 0.
  if (args.empty()) {
    PrintUsage(context.Err);
    return kUsageExitStatus;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    PrintUsage(context.Out);
    return 0;
  }
  for (const SubCommand& command : kSubCommands) {
    // A match uses at least one argument, so 0 can stand for "no match" in the condition.
    if (const size_t used = MatchWords(command.Words, args)) {
      return command.Run(args.subspan(used), context);
    }
  }
  // Also reached by an incomplete command: "render" alone is reported as unknown, followed by the
  // list that shows its second words.
  context.Err << "kestrava-cli: unknown command '" << args[0] << "'\n";
  PrintUsage(context.Err);
  return kUsageExitStatus;
}

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  // The buffers are declared before the streams that write through them, so they are destroyed
  // after them.
  kestrava::VisibleOutputBuffer outBuffer(std::cout.rdbuf());
  kestrava::VisibleOutputBuffer errBuffer(std::cerr.rdbuf());
  std::ostream out(&outBuffer);
  std::ostream err(&errBuffer);
  // Messages are flushed after each output operation, and the tie flushes out before err writes.
  // Results and messages thus keep their order when both go to one terminal.
  err.setf(std::ios::unitbuf);
  err.tie(&out);
  // The last resort: a fault no command foresaw ends the run with its message
  // and status 1, never with an abort.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code error;
    // The overload with an error code does not throw; a working directory that cannot be told
    // comes back as an empty path. It is also the data folder when UserDataFolder yields none.
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    const std::filesystem::path dataFolder =
        kestrava::UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
            .value_or(workingDirectory);
    kestrava::EphemerisFile ephemeris;
    // The system clock is read once here, so whatever a command derives from the context's time
    // refers to the same moment.
    const kestrava::CommandContext context{
        out, err, std::chrono::system_clock::now(), workingDirectory, dataFolder, ephemeris};
    const int status = kestrava::Run(args, context);
    // Destroying an ostream does not flush its buffer, so this is done by hand, inside the try so
    // that a fault thrown by the flush is still caught.
    out.flush();
    return status;
  } catch (const std::exception& fault) {
    out.flush();
    err << "kestrava-cli: cannot go on: " << fault.what() << '\n';
  } catch (...) {
    out.flush();
    err << "kestrava-cli: cannot go on after an unknown fault\n";
  }
  // Reached only after one of the handlers.
  return 1;
}
