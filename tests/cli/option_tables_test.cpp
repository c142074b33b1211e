// Which options each command knows. The tables of the place and the instant,
// of the pictures and of --help are shared, and each command composes its own
// from them: a command takes the shared options it reads and refuses the
// ones it does not, so --method is no option of find, nor --horizon-dip of
// positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

struct CommandOptions {
  const char* Test;                  // the instance's name
  const char* Words;                 // the command's words on the command line
  const char* Name;                  // the command's name in its messages
  std::vector<std::string> Values;   // the options that take a value
  std::vector<std::string> Flags;    // the options that take none
  std::vector<std::string> Refused;  // options of other commands
  bool WritesPicture = false;        // "-o" is its --output
};

// The observation options of every command of a place and a time.
const std::vector<std::string> kPlaceAndTime = {"date",      "time",  "longitude", "latitude",
                                                "elevation", "place", "zone",      "dir"};

std::vector<std::string> With(std::vector<std::string> shared,
                              const std::vector<std::string>& own) {
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

const CommandOptions kCommands[] = {
    {"Positions",
     "positions",
     "positions",
     With(kPlaceAndTime, {"method", "from", "to", "step"}),
     {"json", "help"},
     {"horizon-dip", "output", "scale", "limit"}},
    {"RenderSky",
     "render sky",
     "render sky",
     With(kPlaceAndTime,
          {"method", "output", "scale", "format", "colours", "layers", "marks", "click"}),
     {"bw", "paper", "help"},
     {"horizon-dip", "ra", "json"},
     true},
    {"RenderChart",
     "render chart",
     "render chart",
     With(kPlaceAndTime, {"method", "output", "scale", "format", "colours", "ra", "dec", "field",
                          "projection", "camera", "focal", "rotation", "layers", "tracks"}),
     {"ccd", "bw", "paper", "help"},
     {"horizon-dip", "marks", "click", "json"},
     true},
    {"Places", "places", "places", {"limit", "dir"}, {"json", "help"}, {"date", "place", "output"}},
    {"Telescope",
     "telescope status",
     "telescope",
     {"host", "port", "device", "camera", "ra", "dec", "longitude", "latitude", "focal-length",
      "timeout", "dir", "pixel-um", "scale-low", "scale-high", "radius"},
     {"allow-below-horizon", "json", "help"},
     {"date", "place", "zone", "elevation", "method"}},
    {"Find",
     "find",
     "find",
     With(kPlaceAndTime, {"horizon-dip", "limit"}),
     {"json", "help"},
     {"method", "output", "scale"}},
    {"Tonight",
     "tonight",
     "tonight",
     With(kPlaceAndTime,
          {"horizon-dip", "altitude", "magnitude", "type", "sort", "from", "to", "limit"}),
     {"json", "help"},
     {"method", "output"}},
    {"PlotAltitude",
     "plot altitude",
     "plot altitude",
     With(kPlaceAndTime, {"horizon-dip", "output"}),
     {"help"},
     {"method", "scale", "format", "paper", "colours", "json", "limit"},
     true},
    {"Solve",
     "solve",
     "solve",
     {"focal", "pixel-um", "scale-low", "scale-high", "ra", "dec", "radius", "timeout"},
     {"json", "help"},
     {"date", "dir", "output", "focal-length"}},
    {"Crossings",
     "crossings",
     "crossings",
     With(kPlaceAndTime, {"ra", "dec", "camera", "focal", "rotation", "from", "to"}),
     {"of-date", "json", "help"},
     {"method", "output", "step", "tracks"}},
    {"SatellitesUpdate",
     "satellites update",
     "satellites update",
     {"dir"},
     {"help"},
     {"date", "json", "output"}},
};

class OptionTables : public CliFixture, public ::testing::WithParamInterface<CommandOptions> {
 protected:
  OptionTables() : CliFixture(GetParam().Words) {}

  // Runs the command with one argument and returns the usage error it gives.
  std::string UsageError(const std::string& arg) {
    const int status = Run({arg});
    EXPECT_EQ(status, 2) << arg << ": " << err_;
    const std::string prefix = "kestrava-cli " + std::string(GetParam().Name) + ": ";
    EXPECT_TRUE(err_.starts_with(prefix)) << err_;
    return err_.substr(std::min(prefix.size(), err_.size()));
  }
};

TEST_P(OptionTables, TheCommandKnowsItsOwnAndItsSharedOptionsAndNoOthers) {
  const CommandOptions& command = GetParam();
  for (const std::string& name : command.Values) {
    EXPECT_EQ(UsageError("--" + name), "--" + name + " needs a value\n");
  }
  for (const std::string& name : command.Flags) {
    EXPECT_EQ(UsageError("--" + name + "=1"), "--" + name + " takes no value\n");
  }
  for (const std::string& name : command.Refused) {
    EXPECT_EQ(UsageError("--" + name), "unknown option --" + name + "\n");
  }
  if (command.WritesPicture) {
    EXPECT_EQ(UsageError("-o"), "--output needs a value\n");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OptionTables, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.Test); });

}  // namespace
}  // namespace kestrava
