/*
 * Checks how the telescope command answers input it must turn down: exit code 2 for arguments that
 * cannot be used, 1 for a target without a fixed or visible place or for missing settings, and 0
 * for help. No test starts a server. Those that get past the arguments name port 1, and the
 * expected message tells which check ended the run.
 */
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

class TelescopeCommand : public CliFixture {
 protected:
  TelescopeCommand() : CliFixture("telescope") {}
};

TEST_F(TelescopeCommand, ArgumentsThatCannotBeUsedAreNamedWithoutReachingAServer) {
  struct Case {
    std::vector<std::string> Args;
    std::string Message;
  };
  // Where the message is just an option's name, the case asks only that the error names the
  // culprit: 25 is past 24 hours, 91 past the pole.
  const Case cases[] = {
      {{"point"}, "unknown action 'point'"},
      {{"goto", "--ra", "5"}, "goto needs a name or --ra and --dec"},
      {{"goto", "Vega", "--ra", "5", "--dec", "1"}, "goto takes no name with --ra or --dec"},
      {{"status", "Vega"}, "status takes no name"},
      {{"status", "--ra", "5"}, "status takes no --ra or --dec"},
      {{"sync", "--ra", "5", "--dec", "1", "--allow-below-horizon"},
       "sync takes no --allow-below-horizon"},
      {{"goto", "--ra", "25", "--dec", "0"}, "--ra"},
      {{"sync", "--ra", "1", "--dec", "91"}, "--dec"},
      {{"status", "--port", "0"}, "--port"},
      {{"status", "--timeout", "x"}, "--timeout"},
      {{"status", "--colour"}, "--colour"},
      {{"goto", "Vega", "--of-date"}, "--of-date goes with --ra and --dec"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.Args), 2) << c.Args[0];
    EXPECT_NE(err_.find("kestrava-cli telescope: "), std::string::npos) << err_;
    EXPECT_NE(err_.find(c.Message), std::string::npos) << err_;
  }
}

TEST_F(TelescopeCommand, HelpNamesEveryAction) {
  // The vector type is spelled out because a loop over a braced list cannot deduce a type from
  // bare inner braces.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"goto", "--help"}}) {
    EXPECT_EQ(Run(args), 0) << err_;
    for (const char* action : {"status", "goto", "sync", "abort", "park", "unpark"}) {
      EXPECT_NE(out_.find(action), std::string::npos) << action;
    }
  }
}

TEST_F(TelescopeCommand, ANameThatFindsNoFixedPlaceFailsWithoutReachingAServer) {
  struct Case {
    const char* Name;
    std::string Message;
  } cases[] = {
      {"Xyzzyq", "not found"},
      {"Jupiter", "Jupiter moves across the sky and has no fixed place to slew to"},
  };
  for (const Case& c : cases) {
    // The arguments are well formed, so the failure is 1 and not 2; the names are looked up in the
    // shipped data.
    EXPECT_EQ(Run({"goto", c.Name, "--port", "1", "--dir", KESTRAVA_DATA_DIR}), 1) << c.Name;
    EXPECT_NE(err_.find(c.Message), std::string::npos) << err_;
  }
}

// A target's highest altitude is 90 less the difference between latitude and declination. For
// latitude 35 and declination -89 that is 90 - 124 = -34, so it never rises; the second case
// mirrors the first.
TEST_F(TelescopeCommand, AGoToThatNeverRisesFromThePlaceIsRefusedWithoutReachingAServer) {
  struct Case {
    std::vector<std::string> Target;
    const char* Latitude;
    std::string Message;
  } cases[] = {
      {{"--ra", "12", "--dec", "-89"}, "35", "never rises at latitude 35.0\u00b0"},
      {{"--ra", "0", "--dec", "89"}, "-35", "never rises at latitude -35.0\u00b0"},
      // Vega from 60° S: its highest is 8.8° below the horizon.
      {{"Vega"}, "-60", "never rises at latitude -60.0\u00b0: at its highest it stays 8.8\u00b0"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"goto"};
    args.insert(args.end(), c.Target.begin(), c.Target.end());
    // The longitude only shifts the time of the highest point, not its altitude, so one value
    // serves all cases.
    args.insert(args.end(), {"--port", "1", "--latitude", c.Latitude, "--longitude", "139.7",
                             "--dir", KESTRAVA_DATA_DIR});
    EXPECT_EQ(Run(args), 1) << c.Message;
    EXPECT_NE(err_.find("kestrava-cli telescope: the target " + c.Message), std::string::npos)
        << err_;
    EXPECT_NE(err_.find("below the horizon; give --allow-below-horizon"), std::string::npos)
        << err_;
    // A message about the server would mean that the command tried to connect before it checked
    // the altitude.
    EXPECT_EQ(err_.find("No INDI server"), std::string::npos) << err_;
  }
}

TEST_F(TelescopeCommand, WithoutAPlaceTheSettingsFileIsRequired) {
  // With no --latitude and --longitude, the place has to come from the settings, and the error
  // must name their file.
  EXPECT_EQ(Run({"status", "--port", "1"}), 1);
  EXPECT_NE(err_.find("KESTRAV.INI"), std::string::npos) << err_;
}

}  // namespace
}  // namespace kestrava
