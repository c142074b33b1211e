// The link message by message, against protocol text recorded from the
// telescope simulator (names shortened), played by a stand-in server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "classical_apparent.h"
#include "devices/erfa_route.h"
#include "devices/indi_link.h"
#include "devices/snapshot_waiter.h"
#include "recorded_server.h"

namespace kestrava {
namespace {

using namespace std::chrono_literals;

// Upper limit for one wait, not a fixed delay: a test uses it up only when the expected message or
// snapshot does not come.
constexpr auto kPatience = 5s;

// DRIVER_INFO's values come before its definition, and the definition comes
// twice, as some servers send them when a client connects during start-up.
constexpr std::string_view kDevicesDefined = R"xml(
<setTextVector device="Scope" name="DRIVER_INFO" state="Idle" timeout="60" timestamp="2026-12-20T11:27:14">
  <oneText name="DRIVER_INTERFACE">5</oneText>
</setTextVector>
<defTextVector device="Scope" name="DRIVER_INFO" label="Driver Info" group="General Info" state="Idle" perm="ro" timeout="60" timestamp="2026-12-20T11:27:14">
  <defText name="DRIVER_NAME" label="Name">Telescope Simulator</defText>
  <defText name="DRIVER_EXEC" label="Exec">indi_simulator_telescope</defText>
  <defText name="DRIVER_VERSION" label="Version">1.0</defText>
  <defText name="DRIVER_INTERFACE" label="Interface">5</defText>
</defTextVector>
<defTextVector device="Scope" name="DRIVER_INFO" label="Driver Info" group="General Info" state="Idle" perm="ro" timeout="60" timestamp="2026-12-20T11:27:14">
  <defText name="DRIVER_NAME" label="Name">Telescope Simulator</defText>
  <defText name="DRIVER_EXEC" label="Exec">indi_simulator_telescope</defText>
  <defText name="DRIVER_VERSION" label="Version">1.0</defText>
  <defText name="DRIVER_INTERFACE" label="Interface">5</defText>
</defTextVector>
<defSwitchVector device="Scope" name="CONNECTION" label="Connection" group="Main Control" state="Idle" perm="rw" rule="OneOfMany" timeout="60" timestamp="2026-12-20T11:27:14">
  <defSwitch name="CONNECT" label="Connect">Off</defSwitch>
  <defSwitch name="DISCONNECT" label="Disconnect">On</defSwitch>
</defSwitchVector>
)xml";

// What the driver defines once connected; the position's definition is 0/0.
constexpr std::string_view kMountConnected = R"xml(
<setSwitchVector device="Scope" name="CONNECTION" state="Ok" timeout="60" timestamp="2026-12-20T11:27:15">
  <oneSwitch name="CONNECT">On</oneSwitch>
  <oneSwitch name="DISCONNECT">Off</oneSwitch>
</setSwitchVector>
<defNumberVector device="Scope" name="EQUATORIAL_EOD_COORD" label="Eq. Coordinates" group="Main Control" state="Idle" perm="rw" timeout="60" timestamp="2026-12-20T11:27:15">
  <defNumber name="RA" label="RA (hh:mm:ss)" format="%010.6m" min="0" max="24" step="0">0</defNumber>
  <defNumber name="DEC" label="DEC (dd:mm:ss)" format="%010.6m" min="-90" max="90" step="0">0</defNumber>
</defNumberVector>
<defTextVector device="Scope" name="TIME_UTC" label="UTC" group="Site Management" state="Idle" perm="rw" timeout="60" timestamp="2026-12-20T11:27:15">
  <defText name="UTC" label="UTC Time"></defText>
  <defText name="OFFSET" label="UTC Offset"></defText>
</defTextVector>
<defNumberVector device="Scope" name="GEOGRAPHIC_COORD" label="Scope Location" group="Site Management" state="Idle" perm="rw" timeout="60" timestamp="2026-12-20T11:27:15">
  <defNumber name="LAT" label="Lat (dd:mm:ss)" format="%010.6m" min="-90" max="90" step="0">0</defNumber>
  <defNumber name="LONG" label="Lon (dd:mm:ss)" format="%010.6m" min="0" max="360" step="0">0</defNumber>
  <defNumber name="ELEV" label="Elevation (m)" format="%g" min="-200" max="10000" step="0">0</defNumber>
</defNumberVector>
)xml";

// A set message, unlike the definition in kMountConnected, so this is what turns HasPosition true.
// ConnectMount waits for that, and PositionFromTheFirstRealUpdate expects exactly these two
// numbers back.
constexpr std::string_view kFirstPosition = R"xml(
<setNumberVector device="Scope" name="EQUATORIAL_EOD_COORD" state="Ok" timeout="60" timestamp="2026-12-20T11:27:15">
  <oneNumber name="RA">5.5</oneNumber>
  <oneNumber name="DEC">20</oneNumber>
</setNumberVector>
)xml";

// Every message the client sent whose tag and property are these.
std::vector<std::string> Sent(const std::string& received, const std::string& tag,
                              const std::string& property) {
  std::vector<std::string> messages;
  // The client writes its attributes in single quotes, device before name, unlike the
  // double-quoted server text above. For TIME_UTC this looks for "<newTextVector device='Scope'
  // name='TIME_UTC'"; a change in the client's quoting or attribute order would make the result
  // empty.
  const std::string opening = "<" + tag + " device='Scope' name='" + property + "'";
  for (size_t at = received.find(opening); at != std::string::npos;
       at = received.find(opening, at + 1)) {
    // The piece kept runs from the opening tag up to, but without, the closing one. If the closing
    // tag has not come yet, end is npos and substr takes all the text that is left.
    const size_t end = received.find("</" + tag + ">", at);
    messages.push_back(received.substr(at, end - at));
  }
  return messages;
}

// The text of one element of a sent message, blanks around it dropped.
std::string ElementText(const std::string& message, const std::string& element) {
  // Both quotes belong to the search, so TRACK does not match TRACK_ON. The first match in the
  // text counts, which is why callers pass a text that starts at the message they mean.
  const size_t name = message.find("name='" + element + "'");
  // A missing element gives an empty text: a comparison with the expected text then fails, and
  // std::stod throws.
  if (name == std::string::npos) return {};
  // The value starts after the '>' that closes the element's opening tag. With "name='OFFSET'>\n
  // 0\n</oneText>", begin and end both land on the 0, and the + 1 below makes that a length of
  // one.
  const size_t begin = message.find_first_not_of(" \n", message.find('>', name) + 1);
  const size_t end = message.find_last_not_of(" \n", message.find('<', begin) - 1);
  return message.substr(begin, end + 1 - begin);
}

// Starts the link against a server that says nothing by itself: each test plays the recorded texts
// in the order it needs, and can look at the link between two of them.
class IndiLinkRecorded : public ::testing::Test {
 protected:
  void SetUp() override {
    LinkSettings settings;
    settings.Host = "127.0.0.1";
    settings.Port = server_.Port();
    // A southern and western site, so that both a lost sign and a longitude sent without
    // conversion to 0-360 east would show in the message.
    settings.Place.Latitude = -33.9;
    settings.Place.Longitude = -70.5;
    // A fixed clock makes the time sent to the mount and the conversion to the place of date
    // repeatable; the tests compare against this very instant.
    settings.Now = [] {
      return std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{22};
    };
    settings.Frames = testing::ErfaFrameConversion();
    link_ = std::make_unique<IndiLink>(settings, waiter_);
    // A fatal failure in SetUp keeps the test body from running, so no test works with a link that
    // did not connect.
    ASSERT_TRUE(link_->Connect());
  }

  // Plays the devices, the mount's connection and its first position.
  void ConnectMount() {
    server_.Play(kDevicesDefined);
    // The connected state may only be played once the client has asked for it, as a real driver
    // would answer.
    ASSERT_TRUE(server_.WaitForReceived("CONNECT", kPatience)) << server_.Received();
    server_.Play(kMountConnected);
    // Place and time are awaited here so that they are already in the received text when a test
    // marks its starting point. Arriving later, they would be taken for something its GoTo sent.
    ASSERT_TRUE(server_.WaitForReceived("GEOGRAPHIC_COORD", kPatience)) << server_.Received();
    ASSERT_TRUE(server_.WaitForReceived("TIME_UTC", kPatience)) << server_.Received();
    server_.Play(kFirstPosition);
    // Playing the text does not mean the link has handled it; without this wait a test could read
    // a snapshot that has no position yet.
    ASSERT_TRUE(
        waiter_.WaitUntil([](const DevicesSnapshot& s) { return s.Mount.HasPosition; }, kPatience));
  }

  testing::RecordedServer server_;
  SnapshotWaiter waiter_;
  // Declared last and so destroyed first, while the server it talks to and the waiter it was given
  // still exist.
  std::unique_ptr<IndiLink> link_;
};

TEST_F(IndiLinkRecorded, ConnectsTheMountAndSendsItThePlaceAndTheTime) {
  server_.Play(kDevicesDefined);
  ASSERT_TRUE(server_.WaitForReceived("CONNECT", kPatience)) << server_.Received();
  // The mount must be recognised from its driver information alone, before the connected state is
  // played.
  const auto snapshot = waiter_.WaitUntil(
      [](const DevicesSnapshot& s) { return s.Mount.Device == "Scope"; }, kPatience);
  ASSERT_TRUE(snapshot);
  EXPECT_FALSE(snapshot->Mount.HasPosition);
  // DRIVER_INFO came once as values and twice as a definition, yet it is one device and must be
  // listed once.
  ASSERT_EQ(snapshot->Devices.size(), 1u);
  EXPECT_EQ(snapshot->Devices[0].Interfaces, kMountInterface | 4);

  server_.Play(kMountConnected);
  ASSERT_TRUE(server_.WaitForReceived("TIME_UTC", kPatience));
  ASSERT_TRUE(server_.WaitForReceived("GEOGRAPHIC_COORD", kPatience));
  // The position's definition says 0/0: no position yet.
  EXPECT_FALSE(waiter_.Latest().Mount.HasPosition);
  // One copy, taken after both waits, so that the checks below all look at the same text.
  const std::string received = server_.Received();
  const auto place = Sent(received, "newNumberVector", "GEOGRAPHIC_COORD");
  // Exactly one message: a place sent twice fails as well as one not sent.
  ASSERT_EQ(place.size(), 1u) << received;
  EXPECT_NEAR(std::stod(ElementText(place[0], "LAT")), -33.9, 1e-9) << place[0];
  // 70.5 degrees west is 289.5 east.
  EXPECT_NEAR(std::stod(ElementText(place[0], "LONG")), 289.5, 1e-9) << place[0];
  const auto time = Sent(received, "newTextVector", "TIME_UTC");
  ASSERT_EQ(time.size(), 1u) << received;
  // This is the fixed clock's 22:00 UTC, which is why the offset that goes with it must be 0.
  EXPECT_EQ(ElementText(time[0], "UTC"), "2026-12-20T22:00:00") << time[0];
  EXPECT_EQ(ElementText(time[0], "OFFSET"), "0") << time[0];
  // No images come through this link.
  for (size_t at = received.find("<enableBLOB"); at != std::string::npos;
       at = received.find("<enableBLOB", at + 1)) {
    EXPECT_EQ(received.substr(received.find('>', at) + 1, 5), "Never") << received;
  }
}

TEST_F(IndiLinkRecorded, GoToTurnsTrackingOnThenSendsRaAndDecTogetherOnce) {
  ConnectMount();
  // Marks where the connecting traffic ends. The received text grows at its end, so cutting off
  // this many characters later leaves what followed the GoTo.
  const std::string before = server_.Received();
  ASSERT_TRUE(link_->GoTo(J2000Place::FromHours(5.5, 20)));
  ASSERT_TRUE(server_.WaitForReceived("EQUATORIAL_EOD_COORD", kPatience));
  const std::string sent = server_.Received().substr(before.size());
  const size_t tracking = sent.find("TELESCOPE_TRACK_STATE");
  const size_t mode = sent.find("ON_COORD_SET");
  const auto positions = Sent(sent, "newNumberVector", "EQUATORIAL_EOD_COORD");
  ASSERT_EQ(positions.size(), 1u) << sent;
  // The order on the wire matters: tracking, then the mode, then the coordinates the mode applies
  // to. A message that was not sent has position npos, the largest size_t, and so fails one of
  // these two comparisons.
  EXPECT_LT(tracking, mode) << sent;
  EXPECT_LT(mode, sent.find("EQUATORIAL_EOD_COORD")) << sent;
  EXPECT_EQ(ElementText(sent.substr(tracking), "TRACK_ON"), "On") << sent;
  // ON_COORD_SET decides what the mount does with the coordinates that follow: with TRACK it slews
  // there and tracks, with SYNC it would take them as where it already points.
  EXPECT_EQ(ElementText(sent.substr(mode), "TRACK"), "On") << sent;
  // The place of date at the link's instant, 2026-12-20 22:00 UTC, by the
  // classical route (TT = UTC + 69.184 s).
  const OfDatePosition reference = testing::ClassicalApparent(
      J2000Place::FromHours(5.5, 20), 2461394.5, (22 * 3600 + 69.184) / 86400);
  // The bound is tight enough to tell the frames apart: J2000 coordinates sent unconverted would
  // be off by about 0.4 degrees, or some 1400 arcseconds.
  EXPECT_LT(testing::SeparationArcsec(std::stod(ElementText(positions[0], "RA")),
                                      std::stod(ElementText(positions[0], "DEC")),
                                      reference.RaHours, reference.DecDeg),
            0.1)
      << positions[0];
}

TEST_F(IndiLinkRecorded, AParkedMountIsNotSentAGoTo) {
  ConnectMount();
  // The property is defined with PARK already on and no update follows, so the link has to take
  // the parked state from the definition itself.
  server_.Play(R"xml(
<defSwitchVector device="Scope" name="TELESCOPE_PARK" label="Parking" group="Main Control" state="Ok" perm="rw" rule="OneOfMany" timeout="60" timestamp="2026-12-20T11:27:15">
  <defSwitch name="PARK" label="Park(ed)">On</defSwitch>
  <defSwitch name="UNPARK" label="UnPark(ed)">Off</defSwitch>
</defSwitchVector>
)xml");
  ASSERT_TRUE(
      waiter_.WaitUntil([](const DevicesSnapshot& s) { return s.Mount.Parked; }, kPatience));
  // Measured once the link knows of the parking, so that the comparison at the end covers the
  // refused GoTo.
  const size_t sentBefore = server_.Received().size();
  EXPECT_FALSE(link_->GoTo(J2000Place::FromHours(5.5, 20)));
  ASSERT_FALSE(waiter_.Problems().empty());
  EXPECT_NE(waiter_.Problems().back().find("is parked; unpark it first"), std::string::npos);
  // The refusal has to come before the first message of the sequence; a mount told to track and
  // only then refused its target would fail here.
  EXPECT_EQ(server_.Received().size(), sentBefore);
}

TEST_F(IndiLinkRecorded, PositionFromTheFirstRealUpdate) {
  ConnectMount();
  const MountState mount = waiter_.Latest().Mount;
  // The position of date is kept as the mount reported it, without conversion; 5.5 and 20 are
  // exact in binary, so no tolerance is needed.
  EXPECT_DOUBLE_EQ(mount.OfDate.RaHours, 5.5);
  EXPECT_DOUBLE_EQ(mount.OfDate.DecDeg, 20);
  // Back in J2000 the place moves by the precession since 2000, about 0.4 deg.
  EXPECT_NEAR(mount.J2000.RaHours(), 5.5, 0.03);
  // Near 5.5 h precession changes declination slowly: 20.04" x cos 82.5 degrees is about 2.6" a
  // year, or 71" (0.02 degrees) in 27 years.
  EXPECT_NEAR(mount.J2000.Dec, 20, 0.05);
  // The tolerance of 0.03 h would also accept the position of date copied over unchanged; this
  // line rules that out.
  EXPECT_NE(mount.J2000.RaHours(), 5.5);
}

}  // namespace
}  // namespace kestrava
