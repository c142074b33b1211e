/*
 * Feeds hand-built property messages and clock readings to a DeviceModel and reads the outcome
 * from its snapshot. Small builders make the messages, each marked as a definition or an update, a
 * difference on which several tests turn. A device's DRIVER_INFO is applied before its other
 * properties, since it decides which device is the mount and which the camera. Time is passed in
 * with each call that needs it, so the tests of a silent server wait for nothing.
 */
#include "devices/device_model.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

using namespace std::chrono_literals;

constexpr auto kStaleAfter = 5s;
// A reading of the model's clock, seconds after an arbitrary start.
SteadyInstant At(std::chrono::milliseconds sinceStart) {
  // The 1000 hours keep these readings away from the clock's zero, so an instant left at its
  // default cannot pass for one of them.
  return SteadyInstant{} + 1000h + sinceStart;
}

PropertyValues Numbers(std::string device, std::string name, bool definition,
                       std::vector<std::pair<std::string, double>> numbers,
                       PropertyStatus status = PropertyStatus::Ok) {
  PropertyValues values{std::move(device), std::move(name), status, definition, {}, {}, {}};
  values.Numbers = std::move(numbers);
  return values;
}

PropertyValues Switches(std::string device, std::string name, bool definition,
                        std::vector<std::pair<std::string, bool>> switches) {
  PropertyValues values{
      std::move(device), std::move(name), PropertyStatus::Ok, definition, {}, {}, {}};
  values.Switches = std::move(switches);
  return values;
}

// The interfaces are INDI's bit mask written as a decimal text, where 1 marks a telescope and 2 a
// camera. "5" is 4 + 1 and so a mount, "22" is 16 + 4 + 2 and so a camera, and "8" is neither; a
// device is known by its bit, not by the whole number.
PropertyValues DriverInfo(std::string device, bool definition, std::string interfaces) {
  PropertyValues values{
      std::move(device), "DRIVER_INFO", PropertyStatus::Idle, definition, {}, {}, {}};
  values.Texts = {{"DRIVER_NAME", "Simulator"}, {"DRIVER_INTERFACE", std::move(interfaces)}};
  return values;
}

// The mount's J2000 place is its place of date shifted by a known amount, so
// the test sees that the conversion was applied.
DeviceModel MakeModel(std::string mount = "", std::string camera = "") {
  // Empty names leave the choice of mount and camera to the interfaces.
  return DeviceModel(
      std::move(mount), std::move(camera),
      [](const OfDatePosition& ofDate) {
        // A place of date of 5.5 h and 20 degrees becomes 5.4 h and 19 degrees.
        return J2000Place::FromHours(ofDate.RaHours - 0.1, ofDate.DecDeg - 1);
      },
      kStaleAfter);
}

TEST(DeviceModel, ChoosesTheFirstMountAndCameraByTheirInterfacesUnlessNamed) {
  DeviceModel model = MakeModel();
  model.Apply(DriverInfo("Focuser", true, "8"));
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(DriverInfo("Second scope", true, "1"));
  model.Apply(DriverInfo("Imager", true, "22"));
  // The focuser came first but has no telescope bit, and the second scope came when the mount was
  // already chosen.
  EXPECT_EQ(model.Snapshot().Mount.Device, "Scope");
  EXPECT_EQ(model.Snapshot().Camera.Device, "Imager");
  EXPECT_EQ(model.Snapshot().Devices.size(), 4u);

  DeviceModel named = MakeModel("Second scope", "Imager");
  named.Apply(DriverInfo("Scope", true, "5"));
  named.Apply(DriverInfo("Second scope", true, "1"));
  // "Scope" came first and is a telescope too, but the given name decides.
  EXPECT_EQ(named.Snapshot().Mount.Device, "Second scope");
  // The named camera has not appeared, so the camera stays without a device.
  EXPECT_EQ(named.Snapshot().Camera.Device, "");
}

TEST(DeviceModel, PositionOnlyFromTheFirstRealUpdateAndConvertedToJ2000) {
  DeviceModel model = MakeModel();
  model.Apply(DriverInfo("Scope", true, "5"));
  // The definition carries 0/0 before the driver has read the mount.
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", true, {{"RA", 0}, {"DEC", 0}}));
  EXPECT_FALSE(model.Snapshot().Mount.HasPosition);
  // Busy is how INDI reports a coordinate property still on its way to a target, so the mount
  // counts as slewing.
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", false, {{"RA", 5.5}, {"DEC", 20}},
                      PropertyStatus::Busy));
  const MountState& mount = model.Snapshot().Mount;
  EXPECT_TRUE(mount.HasPosition);
  EXPECT_TRUE(mount.Slewing);
  EXPECT_DOUBLE_EQ(mount.OfDate.RaHours, 5.5);
  EXPECT_DOUBLE_EQ(mount.OfDate.DecDeg, 20);
  EXPECT_DOUBLE_EQ(mount.J2000.RaHours(), 5.4);
  EXPECT_DOUBLE_EQ(mount.J2000.Dec, 19);
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", false, {{"RA", 5.6}, {"DEC", 20}},
                      PropertyStatus::Alert));
  // An Alert ends the slew and marks it as refused, while its coordinates still count as an
  // update.
  EXPECT_FALSE(model.Snapshot().Mount.Slewing);
  EXPECT_TRUE(model.Snapshot().Mount.Refused);
  // Three messages carried coordinates, but the definition with 0/0 is not counted.
  EXPECT_EQ(model.Snapshot().Mount.PositionUpdates, 2u);
}

TEST(DeviceModel, AMountConnectedBeforeTheProgramCameGivesItsPositionInTheDefinition) {
  DeviceModel model = MakeModel();
  model.Apply(DriverInfo("Scope", true, "5"));
  // This has to come before the coordinates: a mount already connected is what makes the values in
  // their definition real, where the same definition without it gives no position.
  model.Apply(Switches("Scope", "CONNECTION", true, {{"CONNECT", true}, {"DISCONNECT", false}}));
  // A tracking mount sends no update while it stays on the same place of date.
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", true, {{"RA", 5.5}, {"DEC", 20}}));
  EXPECT_TRUE(model.Snapshot().Mount.Connected);
  EXPECT_TRUE(model.Snapshot().Mount.HasPosition);
  EXPECT_DOUBLE_EQ(model.Snapshot().Mount.OfDate.RaHours, 5.5);
}

TEST(DeviceModel, OutOfOrderAndRepeatedPropertiesAreTakenAsTheyCome) {
  DeviceModel model = MakeModel();
  // DRIVER_INFO's values before its definition, then the definition twice.
  model.Apply(DriverInfo("Scope", false, "5"));
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(Switches("Scope", "CONNECTION", true, {{"CONNECT", false}, {"DISCONNECT", true}}));
  model.Apply(Switches("Scope", "CONNECTION", true, {{"CONNECT", false}, {"DISCONNECT", true}}));
  ASSERT_EQ(model.Snapshot().Devices.size(), 1u);
  // A repeated definition adds no second entry, and the names keep the order in which they first
  // came.
  EXPECT_EQ(model.Snapshot().Devices[0].Properties,
            (std::vector<std::string>{"DRIVER_INFO", "CONNECTION"}));
  EXPECT_EQ(model.Snapshot().Mount.Device, "Scope");
  // The switches in a definition are taken as the present state, here not connected; the update
  // below turns it.
  EXPECT_FALSE(model.Snapshot().Mount.Connected);
  model.Apply(Switches("Scope", "CONNECTION", false, {{"CONNECT", true}, {"DISCONNECT", false}}));
  EXPECT_TRUE(model.Snapshot().Mount.Connected);
}

TEST(DeviceModel, MountStatesAndCameraOpticsFromTheirProperties) {
  DeviceModel model = MakeModel();
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(DriverInfo("Imager", true, "22"));
  model.Apply(Switches("Scope", "TELESCOPE_TRACK_STATE", false,
                       {{"TRACK_ON", true}, {"TRACK_OFF", false}}));
  // Parking and tracking come from separate properties and neither clears the other, so both are
  // true below.
  model.Apply(Switches("Scope", "TELESCOPE_PARK", false, {{"PARK", true}, {"UNPARK", false}}));
  model.Apply(Numbers("Scope", "TELESCOPE_INFO", false,
                      {{"TELESCOPE_APERTURE", 120}, {"TELESCOPE_FOCAL_LENGTH", 900}}));
  // The two pixel sizes differ so that a height taken from the width, or from the single
  // CCD_PIXEL_SIZE, would show as 5.2 instead of 6.4.
  model.Apply(Numbers("Imager", "CCD_INFO", false,
                      {{"CCD_MAX_X", 1280},
                       {"CCD_MAX_Y", 1024},
                       {"CCD_PIXEL_SIZE", 5.2},
                       {"CCD_PIXEL_SIZE_X", 5.2},
                       {"CCD_PIXEL_SIZE_Y", 6.4}}));
  // The camera's focal length of 0 stays as told: it is not filled in from the mount's 900, nor
  // does it replace that.
  model.Apply(Numbers("Imager", "SCOPE_INFO", false, {{"FOCAL_LENGTH", 0}, {"APERTURE", 0}}));
  const DevicesSnapshot& snapshot = model.Snapshot();
  EXPECT_TRUE(snapshot.Mount.Tracking);
  EXPECT_TRUE(snapshot.Mount.Parked);
  EXPECT_EQ(snapshot.Mount.FocalLengthMm, 900);
  ASSERT_TRUE(snapshot.Camera.Sensor);
  EXPECT_EQ(snapshot.Camera.Sensor->WidthPixels, 1280);
  EXPECT_EQ(snapshot.Camera.Sensor->HeightPixels, 1024);
  EXPECT_EQ(snapshot.Camera.Sensor->PixelHeightMicrons, 6.4);
  EXPECT_EQ(snapshot.Camera.FocalLengthMm, 0);
}

TEST(DeviceModel, ReadyOnceThePositionIsKnownAndThePlaceAndTimeAnswered) {
  DeviceModel model = MakeModel();
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(Switches("Scope", "CONNECTION", false, {{"CONNECT", true}}));
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", false, {{"RA", 5.5}, {"DEC", 20}}));
  model.Apply(Numbers("Scope", "GEOGRAPHIC_COORD", true, {{"LAT", 0}, {"LONG", 0}}));
  // The place has come as a definition alone, which does not count as the mount's answer.
  EXPECT_FALSE(MountReady(model.Snapshot().Mount));
  model.Apply(Numbers("Scope", "GEOGRAPHIC_COORD", false, {{"LAT", 52.5}, {"LONG", 358.1}}));
  // The place is answered now, but the time is still missing.
  EXPECT_FALSE(MountReady(model.Snapshot().Mount));
  PropertyValues time{"Scope", "TIME_UTC", PropertyStatus::Ok, false, {}, {}, {}};
  time.Texts = {{"UTC", "2026-12-20T11:30:00"}, {"OFFSET", "0"}};
  model.Apply(time);
  EXPECT_TRUE(MountReady(model.Snapshot().Mount));
  EXPECT_EQ(model.Snapshot().Mount.Utc, "2026-12-20T11:30:00");
  // The longitude is kept as the server sent it, counted eastward from 0 to 360: 358.1 is 1.9
  // degrees west and is not turned into -1.9.
  EXPECT_DOUBLE_EQ(model.Snapshot().Mount.Place->Longitude, 358.1);
}

TEST(DeviceModel, ALostLinkForgetsTheDevices) {
  DeviceModel model = MakeModel();
  model.SetLink(LinkStatus::Connected, At(0s));
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", false, {{"RA", 5.5}, {"DEC", 20}}));
  // The change of link is enough to empty the list and the mount's state; no message about the
  // devices is needed.
  model.SetLink(LinkStatus::Lost, At(1s));
  EXPECT_EQ(model.Snapshot().Link, LinkStatus::Lost);
  EXPECT_TRUE(model.Snapshot().Devices.empty());
  EXPECT_FALSE(model.Snapshot().Mount.HasPosition);
}

TEST(DeviceModel, ASilentServerMakesTheLinkStaleUntilItIsHeardAgain) {
  DeviceModel model = MakeModel();
  EXPECT_FALSE(model.CheckSilence(At(1h))) << "no link, nothing to go stale";
  model.SetLink(LinkStatus::Connected, At(0s));
  // A server that never answers is stale from the connection on.
  EXPECT_FALSE(model.CheckSilence(At(kStaleAfter)));
  // The limit itself still passes: silent for exactly 5 s is not stale, one millisecond more is.
  EXPECT_TRUE(model.CheckSilence(At(kStaleAfter + 1ms)));
  EXPECT_TRUE(model.Snapshot().Stale);
  // Stale and Answered are separate: this server was connected but has not said anything yet.
  EXPECT_FALSE(model.Snapshot().Answered);

  // Heard returns whether the snapshot changed. Here it did, as the link is no longer stale and
  // the server has answered for the first time.
  EXPECT_TRUE(model.Heard(At(6s)));
  // Apply is given no time, so it is Heard that restarts the count of silence.
  model.Apply(DriverInfo("Scope", true, "5"));
  model.Apply(Numbers("Scope", "EQUATORIAL_EOD_COORD", false, {{"RA", 5.5}, {"DEC", 20}},
                      PropertyStatus::Busy));
  EXPECT_FALSE(model.Snapshot().Stale);
  EXPECT_TRUE(model.Snapshot().Answered);
  EXPECT_FALSE(model.Heard(At(8s))) << "a second answer changes nothing";
  // The silence counts from the last thing heard, however the checks fall.
  EXPECT_FALSE(model.CheckSilence(At(12s)));
  // The last thing heard was at 8 s, so 13 s is exactly the limit. Counted from the first answer
  // at 6 s, the link would already have been stale at 12 s.
  EXPECT_FALSE(model.CheckSilence(At(13s)));
  EXPECT_TRUE(model.CheckSilence(At(13s + 1ms)));
  EXPECT_FALSE(model.CheckSilence(At(20s))) << "reported once";
  // What the server said last stays, marked stale.
  const MountState& frozen = model.Snapshot().Mount;
  // The slew is still the one from the Busy update before the silence; going stale clears no
  // state.
  EXPECT_TRUE(frozen.Slewing);
  EXPECT_DOUBLE_EQ(frozen.OfDate.RaHours, 5.5);
  // True again, this time because the silence ends.
  EXPECT_TRUE(model.Heard(At(35s)));
  EXPECT_FALSE(model.Snapshot().Stale);

  // A lost link is not stale, and a new connection counts from itself.
  model.SetLink(LinkStatus::Lost, At(36s));
  EXPECT_FALSE(model.CheckSilence(At(60s)));
  EXPECT_FALSE(model.Snapshot().Stale);
  model.SetLink(LinkStatus::Connected, At(60s));
  // Four seconds after the new connection; counted from the last thing heard, at 35 s, this would
  // be stale.
  EXPECT_FALSE(model.CheckSilence(At(64s)));
  // The answer on the old link does not carry over to the new one.
  EXPECT_FALSE(model.Snapshot().Answered);
  EXPECT_TRUE(model.CheckSilence(At(66s)));
}

}  // namespace
}  // namespace kestrava
