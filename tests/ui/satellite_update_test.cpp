/*
 * Runs a satellite element update against a loopback HTTP server, once while it answers and once
 * after it has stopped. The test checks the text the update returns, how often the redraw callback
 * ran, and that nothing reached the message sink.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QWidget>
#include <string>
#include <vector>

#include "catalog/loopback_server.h"
#include "catalog/temp_dir.h"
#include "ui/satellite_update.h"

namespace kestrava {
namespace {

struct KeptMessages : MessageSink {
  void Report(std::string_view message) override { Told += std::string(message) + '\n'; }
  std::string Told;
};

constexpr const char* kIss =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n";

TEST(SatelliteUpdate, TheMenusUpdateKeepsWhatDownloadsAndTellsWhatFailedOffline) {
  TempDir dir("work");
  std::filesystem::create_directory(dir.Path() / "served");
  dir.Write("served/stations.tle", kIss);
  LoopbackServer server(dir.Path() / "served");
  ASSERT_GT(server.Port, 0);
  // The port is known only once the server runs, so the conf file is written after it. The group
  // name replaces {group}: "missing" becomes /missing.tle, which the served folder does not hold,
  // hence the 404.
  dir.Write("kestrava.conf", "satellite_update_url = http://127.0.0.1:" +
                                 std::to_string(server.Port) + "/{group}.tle\n");
  QWidget window;
  QMenu menu;
  KeptMessages messages;
  int redrawn = 0;
  SatelliteUpdate update(menu, window, dir.Path(), messages, [&] { ++redrawn; });
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_EQ(update.Update({"stations", "missing"}),
            "stations: 1 element sets kept.\nmissing: http://127.0.0.1:" +
                std::to_string(server.Port) +
                "/missing.tle answered 404; the group is kept as it was.\n");
  EXPECT_EQ(redrawn, 1);
  // The conf file still names the old port, so the same group now meets a refused connection.
  // Nothing new is kept, and the redraw count stays at 1.
  server.Stop();
  const std::string told = update.Update({"stations"});
  EXPECT_NE(told.find("Connection refused (offline?); the group is kept as it was"),
            std::string::npos)
      << told;
  EXPECT_EQ(redrawn, 1);
  EXPECT_TRUE(messages.Told.empty()) << messages.Told;
}

}  // namespace
}  // namespace kestrava
