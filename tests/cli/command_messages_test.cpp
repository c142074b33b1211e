// What every command tells the user, whatever the command: the same messages
// for the same faulty file, no control character passed to the terminal, and
// a message with status 1 where a fault was not foreseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// Runs any command: the arguments begin with the command's words.
class CommandOutput : public CliFixture {
 protected:
  CommandOutput() : CliFixture("") {}

  // The shipped data in the run's own directory, through links, so that a
  // test can put its own kestrava.conf beside them.
  void LinkShippedData() {
    for (const fs::directory_entry& entry : fs::directory_iterator(KESTRAVA_DATA_DIR)) {
      fs::create_symlink(entry.path(), dir_ / entry.path().filename());
    }
  }
};

// A raw C0 control but the line break, DEL, or CSI as a C1 control of UTF-8
// or of 8-bit characters: what a terminal would obey instead of showing.
bool HoldsRawControl(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n') || byte == 0x7F || byte == 0x9B) return true;
  }
  return false;
}

// The lines of standard error that name kestrava.conf, without the command's
// name in front.
std::multiset<std::string> ConfMessages(const std::string& err) {
  std::multiset<std::string> messages;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    const size_t file = line.find("kestrava.conf");
    if (file != std::string::npos) messages.insert(line.substr(line.rfind(": ", file)));
  }
  return messages;
}

TEST_F(CommandOutput, AFaultyKestravaConfIsToldOnceAndAlikeByEveryCommandThatReadsIt) {
  LinkShippedData();
  {
    std::ofstream conf(dir_ / "kestrava.conf");
    conf << "elevation = 1e308\nno key here\n";
  }
  const std::vector<std::string> at = {"--date", "2026-01-15", "--time", "21:00:00"};
  const std::vector<std::vector<std::string>> commands = {
      {"positions"},
      {"render", "sky", "-o", "sky.png"},
      {"render", "chart", "--ra", "5:35", "--dec", "-5", "-o", "chart.png"},
      {"find", "Betelgeuse"},
      {"tonight"},
      {"plot", "altitude", "Betelgeuse", "-o", "plot.png"},
  };
  std::multiset<std::string> first;
  for (std::vector<std::string> command : commands) {
    SCOPED_TRACE(command[0]);
    command.insert(command.end(), at.begin(), at.end());
    EXPECT_EQ(Run(command), 0) << err_;
    const std::multiset<std::string> told = ConfMessages(err_);
    if (first.empty()) first = told;
    EXPECT_EQ(told, first) << err_;
  }
  // Each faulty line once.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first.begin()->find("line 2"), std::string::npos) << *first.begin();
  EXPECT_NE(first.rbegin()->find("1e308"), std::string::npos) << *first.rbegin();
}

// Each case: a command line carrying controls, and the visible form a message
// or a line of its output must show instead.
TEST_F(CommandOutput, ControlCharactersOfArgumentsAndFilesAreWrittenOut) {
  {
    // A city list whose country and city names carry controls.
    std::ofstream list(dir_ / "places.txt", std::ios::binary);
    list << "kestrava places 2\ncountries 1\nXX\tEvil\x7fland\nregions 0\nzones 1\nUTC\ncities 1\n"
            "Bad\x1b]0;owned\x07\xc2\x9btown\t\tXX\t01\t100000\t200000\t5\t1000\t0\t\n";
  }
  const struct {
    std::vector<std::string> args;
    std::string shown;
  } cases[] = {
      {{"find", "\x1b[31mred\x9b\x07", "--dir", KESTRAVA_DATA_DIR}, "\\x1b[31mred\\x9b\\x07"},
      {{"positions", "--date", "\x1b[2J\r"}, "'\\x1b[2J\\x0d'"},
      {{"render", "sky", "--dir", KESTRAVA_DATA_DIR, "--longitude", "140", "--latitude", "35",
        "-o", "\x1b[1mbold\x7f.png"},
       "\\x1b[1mbold\\x7f.png: "},
      {{"places", "bad"}, "Bad\\x1b]0;owned\\x07\\u009btown"},
      {{"places", "bad", "--json"}, "\"Bad\\u001b]0;owned\\u0007\\u009btown\""},
      {{"places", "bad", "--json"}, "\"Evil\\u007fland\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    Run(c.args);
    EXPECT_FALSE(HoldsRawControl(out_ + err_)) << out_ << err_;
    EXPECT_NE((out_ + err_).find(c.shown), std::string::npos) << out_ << err_;
  }
  // UTF-8 text is kept as it is.
  ASSERT_EQ(Run({"places", "sao paulo", "--limit", "1", "--dir", KESTRAVA_DATA_DIR}), 0) << err_;
  EXPECT_NE(out_.find("São Paulo"), std::string::npos) << out_;
}

TEST_F(CommandOutput, AFaultNoCommandForesawEndsTheRunWithAMessageNotAnAbort) {
  // A data directory longer than the system's path limit.
  ASSERT_EQ(Run({"positions", "--dir", std::string(5000, 'd')}), 1);
  EXPECT_NE(err_.find("File name too long"), std::string::npos) << err_;

  // A kestrava.conf that is a loop of links: told, and at most the end of the run.
  LinkShippedData();
  fs::create_symlink("loop", dir_ / "kestrava.conf");
  fs::create_symlink("kestrava.conf", dir_ / "loop");
  const std::vector<std::string> place = {"--longitude", "140", "--latitude", "35"};
  for (std::vector<std::string> command : {std::vector<std::string>{"positions"},
                                           std::vector<std::string>{"find", "Mars"}}) {
    SCOPED_TRACE(command[0]);
    command.insert(command.end(), place.begin(), place.end());
    const int status = Run(command);
    EXPECT_TRUE(status == 0 || status == 1) << status << " " << err_;
    EXPECT_NE(err_.find("kestrava.conf"), std::string::npos) << err_;
  }
}

}  // namespace
}  // namespace kestrava
