/*
 * Drives a TelescopeConnection from the GUI thread, first against a simulated mount on a loopback
 * INDI server, then against a port with no server. Results arrive later, so the tests run the
 * event loop with qWaitFor until a snapshot or a signal shows them.
 */
#include "ui/telescope_connection.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "devices/erfa_route.h"
#include "devices/indi_server.h"

namespace kestrava {
namespace {

LinkSettings SettingsFor(int port) {
  LinkSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = port;
  settings.Place.Latitude = 52.5;
  settings.Place.Longitude = -1.9;
  // A fixed instant, midnight UTC, keeps the run independent of today's date.
  settings.Now = [] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 20}; };
  settings.Frames = testing::ErfaFrameConversion();
  return settings;
}

TEST(TelescopeConnection, RequestsRunOffTheGuiThreadAndChangesArriveOnIt) {
  testing::IndiServer server({"indi_simulator_telescope"});
  ASSERT_TRUE(server.Ready()) << server.Log();
  {
    // The inner block destroys the connection before the server is stopped.
    TelescopeConnection connection(SettingsFor(server.Port()));
    Qt::HANDLE changedOn = nullptr;
    // With no context object the lambda runs directly in the emitting thread, so the recorded id
    // shows where Changed was emitted.
    QObject::connect(&connection, &TelescopeConnection::Changed,
                     [&] { changedOn = QThread::currentThreadId(); });
    connection.Connect();
    // The call returned at once; the mount turns up while the loop runs.
    EXPECT_FALSE(connection.Snapshot().Mount.Connected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return MountReady(connection.Snapshot().Mount); }, 10000));
    EXPECT_EQ(changedOn, QThread::currentThreadId());
    EXPECT_EQ(connection.Snapshot().Mount.Device, "Telescope Simulator");

    connection.Sync(J2000Place::FromHours(10.0, 12.0));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // The tolerance of 0.01 degrees is 36 arcseconds.
          return SeparationDeg(connection.Snapshot().Mount.J2000,
                               J2000Place::FromHours(10.0, 12.0)) < 0.01;
        },
        10000));
  }
  EXPECT_TRUE(server.Stop());
}

TEST(TelescopeConnection, AServerThatIsNotThereIsAMessageAndTheLoopRunsOn) {
  TelescopeConnection connection(SettingsFor(testing::FreePort()));
  QSignalSpy problems(&connection, &TelescopeConnection::LinkProblem);
  connection.Connect();
  connection.GoTo(J2000Place::FromHours(1, 1));
  // Connect and GoTo each report one problem, and the checks below rely on that order.
  ASSERT_TRUE(QTest::qWaitFor([&] { return problems.count() == 2; }, 5000));
  EXPECT_TRUE(problems.at(0).at(0).toString().startsWith("No INDI server answers"));
  EXPECT_TRUE(problems.at(1).at(0).toString().contains("no mount is connected"));
}

}  // namespace
}  // namespace kestrava
