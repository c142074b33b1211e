#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "cli/cli_fixture.h"

extern char** environ;

namespace kestrava {
namespace {

// Python's own HTTP server on the loopback address, serving a folder, on a
// port the system chooses; stopped with the test.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::filesystem::path& folder) {
    const std::string log = (folder / "server.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string dir = folder.string();
    const char* argv[] = {"python3", "-u",          "-m",        "http.server", "0",
                          "--bind",  "127.0.0.1", "--directory", dir.c_str(), nullptr};
    const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr,
                                     const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) pid_ = -1;
    // The server names its port once it listens.
    for (int i = 0; pid_ > 0 && Port == 0 && i < 500; ++i) {
      std::ifstream in(log);
      std::stringstream text;
      text << in.rdbuf();
      const std::string said = text.str();
      const size_t at = said.find(" port ");
      if (at != std::string::npos && said.find(' ', at + 6) != std::string::npos)
        Port = std::stoi(said.substr(at + 6));
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~LoopbackServer() { Stop(); }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  int Port = 0;

 private:
  pid_t pid_ = -1;
};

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
  EXPECT_EQ(Run({"stations", "--dir", "."}), 1);
  EXPECT_NE(err_.find("is not an http or https address"), std::string::npos) << err_;
  EXPECT_EQ(Kept(), FirstSets(1));
}

}  // namespace
}  // namespace kestrava
