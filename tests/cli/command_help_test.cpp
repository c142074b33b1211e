// Every option a command reads is told in its --help and in the manual: the
// list is each command's own option table, so an option added to a table
// without a line of help fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "cli/cli_fixture.h"
#include "cli/command_syntax.h"
#include "cli/crossings_command.h"
#include "cli/find_command.h"
#include "cli/places_command.h"
#include "cli/plot_command.h"
#include "cli/positions_command.h"
#include "cli/render_chart_command.h"
#include "cli/render_command.h"
#include "cli/satellites_update_command.h"
#include "cli/solve_command.h"
#include "cli/telescope_command.h"
#include "cli/tonight_command.h"

namespace kestrava {
namespace {

struct CommandHelp {
  const char* Test;
  const char* Words;  // the command's words before --help
  const CommandSyntax& (*Syntax)();
};

const CommandHelp kCommands[] = {
    {"Positions", "positions", PositionsSyntax},
    {"RenderSky", "render sky", RenderSkySyntax},
    {"RenderChart", "render chart", RenderChartSyntax},
    {"Places", "places", PlacesSyntax},
    {"Telescope", "telescope status", TelescopeSyntax},
    {"Find", "find", FindSyntax},
    {"Tonight", "tonight", TonightSyntax},
    {"PlotAltitude", "plot altitude", PlotAltitudeSyntax},
    {"Solve", "solve", SolveSyntax},
    {"Crossings", "crossings", CrossingsSyntax},
    {"SatellitesUpdate", "satellites update", SatellitesUpdateSyntax},
};

// Whether `written` stands whole in `text`: "--format" is not found in
// "--formats", nor "--focal" in "--focal-length" (roff's "\-length").
bool HoldsWhole(const std::string& text, const std::string& written) {
  for (size_t at = text.find(written); at != std::string::npos; at = text.find(written, at + 1)) {
    const size_t end = at + written.size();
    if (end == text.size()) return true;
    const bool goesOn = std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                        text.compare(end, 2, "\\-") == 0;
    if (!goesOn) return true;
  }
  return false;
}

// An option as the manual's roff writes it, every hyphen escaped: \-\-horizon\-dip.
std::string InRoff(std::string_view name) {
  std::string roff = "\\-\\-";
  for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

class CommandHelpTest : public CliFixture, public ::testing::WithParamInterface<CommandHelp> {
 protected:
  CommandHelpTest() : CliFixture(GetParam().Words) {}
};

TEST_P(CommandHelpTest, EveryOptionOfTheCommandsTableIsInItsHelpAndTheManual) {
  ASSERT_EQ(Run({"--help"}), 0) << err_;
  const CommandSyntax& syntax = GetParam().Syntax();
  const std::string manual = ReadBytes(KESTRAVA_TESTS_DIR "/../packaging/kestrava-cli.1");
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(syntax.Options.empty());
  for (const OptionDefinition& option : syntax.Options) {
    // --help is how the help is asked for; the top help names it.
    if (option.Name == "help") continue;
    const std::string written = "--" + std::string(option.Name);
    EXPECT_TRUE(HoldsWhole(out_, written)) << written << " is not in the help";
    EXPECT_TRUE(HoldsWhole(manual, InRoff(option.Name))) << written << " is not in the manual";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandHelpTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.Test); });

}  // namespace
}  // namespace kestrava
