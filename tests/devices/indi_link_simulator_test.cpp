// The link against the real simulators of indi-bin, each test with its own
// indiserver. A SYNC near the target keeps every slew short.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "classical_apparent.h"
#include "devices/camera_frame.h"
#include "devices/erfa_route.h"
#include "devices/indi_link.h"
#include "devices/snapshot_waiter.h"
#include "indi_server.h"

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using testing::SeparationArcsec;

// Generous: every wait ends as soon as what it waits for comes, and a loaded
// two-core machine may start a driver seconds late.
constexpr auto kPatience = 60s;

// Looks at the mount alone. A test that needs the camera's sensor has to wait for it separately.
bool Ready(const DevicesSnapshot& snapshot) {
  return MountReady(snapshot.Mount);
}

// Takes hours and degrees as the positions hold them and gives arcseconds, so a bound of 3600 in
// the tests is one degree.
double ArcsecFrom(const OfDatePosition& a, const OfDatePosition& b) {
  return SeparationArcsec(a.RaHours, a.DecDeg, b.RaHours, b.DecDeg);
}

LinkSettings SettingsFor(int port) {
  LinkSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = port;
  settings.Place.Latitude = 52.5;
  // West is negative here, while the mount reports 0-360 east: -1.9 comes back as 358.1.
  settings.Place.Longitude = -1.9;
  settings.Place.ElevationMetres = 140;
  // The same instant is used for the tests' own conversions, so a difference between expected and
  // reported places does not come from the clock.
  settings.Now = [] { return testing::kTestInstant; };
  settings.Frames = testing::ErfaFrameConversion();
  return settings;
}

// Gives each test a fresh server with a mount and a camera, and a link that has already seen the
// mount become ready.
class IndiLinkSimulator : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<testing::IndiServer>(
        std::vector<std::string>{"indi_simulator_telescope", "indi_simulator_ccd"});
    ASSERT_TRUE(server_->Ready()) << server_->Log();
    link_ = std::make_unique<IndiLink>(SettingsFor(server_->Port()), waiter_);
    ASSERT_TRUE(link_->Connect());
    // Connect returning true only means that the server was reached; the drivers' properties come
    // later, and requests to the mount need them.
    ASSERT_TRUE(waiter_.WaitUntil(Ready, kPatience)) << server_->Log();
  }

  void TearDown() override {
    // The link goes first. With the server stopped before it, the link would see a lost connection
    // during an orderly end.
    link_.reset();
    // Stop also works after a test has killed the server: the process group is then already gone,
    // and it returns true.
    EXPECT_TRUE(server_->Stop()) << "a process of the server was left behind";
  }

  // Syncs the mount on a place and waits until it reports it.
  void SyncOn(const J2000Place& place) {
    const OfDatePosition ofDate =
        testing::ErfaFrameConversion().J2000ToOfDate(place, testing::kTestInstant);
    // A true result says the request went out, not that the mount has acted on it. The wait below
    // makes sure that a following GoTo starts from the new position.
    ASSERT_TRUE(link_->Sync(place));
    ASSERT_TRUE(waiter_.WaitUntil(
        [&](const DevicesSnapshot& s) { return ArcsecFrom(s.Mount.OfDate, ofDate) < 60; },
        kPatience));
  }

  SnapshotWaiter waiter_;
  std::unique_ptr<testing::IndiServer> server_;
  // Declared after the waiter and the server, so that it is destroyed before them even without
  // TearDown's reset.
  std::unique_ptr<IndiLink> link_;
};

TEST_F(IndiLinkSimulator, ConnectingGivesTheMountThePlaceAndTheTime) {
  const auto set = waiter_.WaitUntil(
      [](const DevicesSnapshot& s) {
        // Place and time are separate properties and may arrive in different snapshots, so one
        // snapshot must show both. Place is optional and is tested before it is read.
        return s.Mount.Place && s.Mount.Place->Latitude == 52.5 &&
               s.Mount.Utc == "2026-12-20T11:30:00";
      },
      kPatience);
  ASSERT_TRUE(set) << server_->Log();
  EXPECT_EQ(set->Link, LinkStatus::Connected);
  EXPECT_EQ(set->Mount.Device, "Telescope Simulator");
  EXPECT_EQ(set->Camera.Device, "CCD Simulator");
  // INDI counts longitude 0-360 east.
  EXPECT_NEAR(set->Mount.Place->Longitude, 358.1, 1e-9);
  EXPECT_NEAR(set->Mount.Place->ElevationMetres, 140, 1e-9);
}

TEST_F(IndiLinkSimulator, GoToArrivesAtTheTargetsPlaceOfDate) {
  // Vega, J2000; synced 1 degree south first, so the slew is short.
  const J2000Place vega = J2000Place::FromHours(18.615649, 38.783692);
  SyncOn({vega.Ra, vega.Dec - 1});
  // Taken before the GoTo, so that the end of this slew can be told from earlier ones even if it
  // comes quickly.
  const SlewEvents slews = waiter_.Slews();
  ASSERT_TRUE(link_->GoTo(vega));
  const auto arrived = waiter_.WaitForSlewEnd(slews, kPatience);
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(arrived->Mount.Refused);
  EXPECT_TRUE(arrived->Mount.Tracking);
  const OfDatePosition reference =
      testing::ClassicalApparent(vega, testing::kTestTtWhole, testing::kTestTtFraction);
  // The link converts with ErfaFrameConversion but the reference takes the classical route, so an
  // error in the link's frames is not cancelled by the same error in the expectation.
  EXPECT_LT(ArcsecFrom(arrived->Mount.OfDate, reference), 5);
  // And back in the catalogue's frame, where the reticle is drawn.
  EXPECT_LT(SeparationArcsec(arrived->Mount.J2000.RaHours(), arrived->Mount.J2000.Dec,
                             vega.RaHours(), vega.Dec),
            5);
}

TEST_F(IndiLinkSimulator, AbortStopsASlewMidFlight) {
  const J2000Place target = J2000Place::FromHours(6.0, 20.0);
  // Fifteen degrees, unlike the one degree of the GoTo test, leave time for the abort to arrive
  // while the mount is moving.
  SyncOn({target.Ra, target.Dec - 15});
  const OfDatePosition start = waiter_.Latest().Mount.OfDate;
  const SlewEvents slews = waiter_.Slews();
  ASSERT_TRUE(link_->GoTo(target));
  ASSERT_TRUE(waiter_.WaitUntil(
      [&](const DevicesSnapshot& s) {
        // Slewing alone may be reported before the mount has moved; the 60" make sure that it has
        // left its start.
        return s.Mount.Slewing && ArcsecFrom(s.Mount.OfDate, start) > 60;
      },
      kPatience));
  ASSERT_TRUE(link_->Abort());
  const auto stopped = waiter_.WaitForSlewEnd(slews, kPatience);
  ASSERT_TRUE(stopped);
  const OfDatePosition targetOfDate =
      testing::ErfaFrameConversion().J2000ToOfDate(target, testing::kTestInstant);
  // Together the two bounds prove a stop on the way: over a degree short of the target, yet more
  // than an arcminute from the start.
  EXPECT_GT(ArcsecFrom(stopped->Mount.OfDate, targetOfDate), 3600);
  EXPECT_GT(ArcsecFrom(stopped->Mount.OfDate, start), 60);
}

TEST_F(IndiLinkSimulator, CameraFrameFromTheSensorAndTheMountsFocalLength) {
  // The sensor comes from the camera and the focal length from the mount, two drivers that report
  // independently.
  const auto known = waiter_.WaitUntil(
      [](const DevicesSnapshot& s) { return s.Camera.Sensor && s.Mount.FocalLengthMm > 0; },
      kPatience);
  ASSERT_TRUE(known) << server_->Log();
  // The simulated camera's SCOPE_INFO says 0, so the mount's 900 mm is used.
  const auto focal = ChooseFocalLength(known->Camera.FocalLengthMm, known->Mount.FocalLengthMm, 0);
  ASSERT_TRUE(focal);
  EXPECT_EQ(*focal, 900);
  const auto frame = FrameOfSensor(*known->Camera.Sensor, *focal);
  ASSERT_TRUE(frame);
  // At 900 mm these angles belong to a sensor of about 6.66 by 5.32 mm; the tolerance is half of
  // the last digit given.
  EXPECT_NEAR(frame->WidthDeg, 0.4237, 5e-5);
  EXPECT_NEAR(frame->HeightDeg, 0.3390, 5e-5);
}

TEST_F(IndiLinkSimulator, AServerKilledMidSlewGivesAMessageAndLeavesTheLinkUsable) {
  const J2000Place target = J2000Place::FromHours(6.0, 20.0);
  SyncOn({target.Ra, target.Dec - 15});
  ASSERT_TRUE(link_->GoTo(target));
  ASSERT_TRUE(
      waiter_.WaitUntil([](const DevicesSnapshot& s) { return s.Mount.Slewing; }, kPatience));
  // Kill waits for the drivers to go as well, since they share the listening socket and the
  // Connect at the end must find nobody there.
  server_->Kill();
  const auto lost = waiter_.WaitUntil(
      [](const DevicesSnapshot& s) { return s.Link == LinkStatus::Lost; }, kPatience);
  ASSERT_TRUE(lost);
  // The last known position must not outlive the connection, or it would pass for a current one.
  EXPECT_FALSE(lost->Mount.HasPosition);
  ASSERT_FALSE(waiter_.Problems().empty());
  EXPECT_NE(waiter_.Problems().back().find("closed the connection"), std::string::npos);
  // Requests now say there is no mount, and connecting again says why not.
  EXPECT_FALSE(link_->GoTo(target));
  EXPECT_NE(waiter_.Problems().back().find("no mount is connected"), std::string::npos);
  EXPECT_FALSE(link_->Connect());
  EXPECT_NE(waiter_.Problems().back().find("No INDI server answers"), std::string::npos);
}

TEST(IndiLinkPaused, AServerThatStopsAnsweringMakesTheLinkStaleUntilItAnswersAgain) {
  testing::IndiServer server({"indi_simulator_telescope"});
  ASSERT_TRUE(server.Ready()) << server.Log();
  SnapshotWaiter waiter;
  LinkSettings settings = SettingsFor(server.Port());
  // A driver left unconnected says nothing after its definitions: only the
  // link's pings keep this live, quiet server from looking stale.
  settings.MountName = "No such mount";
  // Short, because the check that nothing goes stale has to sit out twice this time, three
  // seconds.
  settings.StaleAfter = 1500ms;
  IndiLink link(settings, waiter);
  ASSERT_TRUE(link.Connect());
  ASSERT_TRUE(
      waiter.WaitUntil([](const DevicesSnapshot& s) { return !s.Devices.empty(); }, kPatience))
      << server.Log();
  const auto stale = [](const DevicesSnapshot& s) { return s.Stale; };
  EXPECT_FALSE(waiter.WaitUntil(stale, 2 * settings.StaleAfter));

  // The processes are stopped, not ended, so the connection stays open and silence is the only
  // sign the link gets. That is why it must report Stale while still Connected.
  server.Pause();
  const auto frozen = waiter.WaitUntil(stale, kPatience);
  ASSERT_TRUE(frozen);
  EXPECT_EQ(frozen->Link, LinkStatus::Connected);
  EXPECT_EQ(frozen->Devices.size(), 1u) << "what the server said last is kept";
  server.Resume();
  EXPECT_TRUE(waiter.WaitUntil([](const DevicesSnapshot& s) { return !s.Stale; }, kPatience));
  EXPECT_TRUE(server.Stop());
}

TEST(IndiLinkWithoutServer, AServerThatIsNotThereGivesAMessage) {
  SnapshotWaiter waiter;
  // The port was free a moment ago and nothing was started on it, so the connection attempt is
  // refused.
  const int port = testing::FreePort();
  IndiLink link(SettingsFor(port), waiter);
  EXPECT_FALSE(link.Connect());
  ASSERT_EQ(waiter.Problems().size(), 1u);
  EXPECT_NE(waiter.Problems()[0].find("127.0.0.1:" + std::to_string(port)), std::string::npos);
  // Without a connection a request returns false, and the failed Connect leaves the status at
  // Disconnected, not Lost.
  EXPECT_FALSE(link.Abort());
  EXPECT_EQ(waiter.Latest().Link, LinkStatus::Disconnected);
}

}  // namespace
}  // namespace kestrava
