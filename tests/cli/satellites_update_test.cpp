/*
 * Runs the satellites update command against a web server on this machine and checks what becomes
 * of a group already kept on disk. SetUp serves two element sets but keeps one, so the kept file
 * alone tells whether a download was taken. The tests then change the served file, stop the server
 * or rewrite the configured address, and compare exit code, messages and kept bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "catalog/loopback_server.h"
#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

std::string Sample() {
  std::ifstream in(std::string(KESTRAVA_TESTS_DIR) + "/data/satellites/gpredict_sample.tle");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first n element sets of the sample, three lines each.
std::string FirstSets(int n) {
  const std::string text = Sample();
  size_t end = 0;
  // Each pass moves end just past the next newline, so n = 2 takes six passes. The sample must
  // hold 3 * n newlines: a failed find gives npos, and npos + 1 wraps to 0, back to the top.
  for (int line = 0; line < 3 * n; ++line) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

class SatellitesUpdate : public CliFixture {
 protected:
  SatellitesUpdate() : CliFixture("satellites update") {}
  void SetUp() override {
    std::filesystem::create_directory(dir_ / "served");
    std::filesystem::create_directory(dir_ / "satellites");
    temp_.Write("served/stations.tle", FirstSets(2));
    server_.emplace(dir_ / "served");
    ASSERT_GT(server_->Port, 0) << "python3 -m http.server did not start";
    // The port is known only once the server runs, so the settings are written after it; {group}
    // stays as it is, for the command to fill in.
    UseUrl("http://127.0.0.1:" + std::to_string(server_->Port) + "/{group}.tle");
    // The group as it was before the update: one set.
    temp_.Write("satellites/stations.tle", FirstSets(1));
  }
  void UseUrl(const std::string& url) {
    temp_.Write("kestrava.conf", "satellite_update_url = " + url + "\n");
  }
  std::string Kept() const { return ReadBytes(dir_ / "satellites" / "stations.tle"); }
  std::optional<LoopbackServer> server_;
};

TEST_F(SatellitesUpdate, ADownloadReplacesTheGroupAndWithNoNameEveryKeptGroupIsDownloaded) {
  ASSERT_EQ(Run({"stations", "--dir", "."}), 0) << err_;
  EXPECT_NE(out_.find("stations: downloading http://127.0.0.1:"), std::string::npos) << out_;
  EXPECT_NE(out_.find("stations: kept 2 element sets\n"), std::string::npos) << out_;
  EXPECT_EQ(Kept(), FirstSets(2));
  temp_.Write("served/stations.tle", FirstSets(3));
  ASSERT_EQ(Run({"--dir", "."}), 0) << err_;
  EXPECT_EQ(Kept(), FirstSets(3));
}

// The 20 characters cut off are the last newline and 19 of the line's 69 columns, which leaves the
// 50 that the message counts.
TEST_F(SatellitesUpdate, AFailedOrGarbledDownloadKeepsTheGroupAsItWas) {
  // Cut off in its sixth line, and a checksum spoilt in its second.
  std::string cut = FirstSets(2).substr(0, FirstSets(2).size() - 20);
  std::string garbled = FirstSets(2);
  garbled[garbled.find('\n') + 69] = garbled[garbled.find('\n') + 69] == '0' ? '1' : '0';
  const struct {
    const char* Served;  // the file's text, or nothing for a missing file
    bool Stop;           // the server stopped: nothing listens on its port
    const char* Message;
  } kCases[] = {
      {nullptr, false, "answered 404; the group is kept as it was"},
      {"cut", false, "stations:6: line 2 has 50 columns"},
      {"garbled", false, "stations:2: checksum"},
      {"", false, "holds no element set; the group is kept as it was"},
      // Last, as the server stays stopped.
      {nullptr, true, "Connection refused (offline?); the group is kept as it was"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Message);
    std::filesystem::remove(dir_ / "served" / "stations.tle");
    const std::string served = c.Served == nullptr          ? ""
                               : std::string(c.Served) == "cut"     ? cut
                               : std::string(c.Served) == "garbled" ? garbled
                                                                    : "";
    // Null writes no file, which gives the 404; an empty text writes an empty file, which is found
    // but holds no set.
    if (c.Served) temp_.Write("served/stations.tle", served);
    if (c.Stop) server_->Stop();
    EXPECT_EQ(Run({"stations", "--dir", "."}), 1);
    EXPECT_NE(err_.find(c.Message), std::string::npos) << err_;
    EXPECT_EQ(Kept(), FirstSets(1));
  }
}

TEST_F(SatellitesUpdate, AGroupNameThatCouldLeaveTheFolderOrAnAddressOfNoHttpIsRefused) {
  EXPECT_EQ(Run({"../stations", "--dir", "."}), 2);
  EXPECT_NE(err_.find("is no group name"), std::string::npos) << err_;
  UseUrl("file:///etc/{group}");
  // The address comes from the settings and not from the arguments: exit code 1, not 2.
  EXPECT_EQ(Run({"stations", "--dir", "."}), 1);
  EXPECT_NE(err_.find("is not an http or https address"), std::string::npos) << err_;
  EXPECT_EQ(Kept(), FirstSets(1));
}

}  // namespace
}  // namespace kestrava
