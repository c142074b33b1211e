#include "horizon/main_view.h"

#include <utility>

#include "astro/zone_names.h"
#include "catalog/conf_settings.h"

namespace kestrava {

MainView::MainView(SharedValues& shared, MessageSink& messages, BusyPointer& busy,
                   std::filesystem::path workDir, EphemerisFile* ephemeris)
    : MakeZone(MakeFixedZone),
      shared_(shared),
      messages_(messages),
      busy_(busy),
      workDir_(std::move(workDir)),
      ephemeris_(ephemeris),
      zone_(std::make_unique<FixedClockZone>(kNineHoursAheadOfUtc)) {}

std::unique_ptr<ClockZone> MainView::MakeFixedZone(std::string_view setting) {
  if (setting.empty()) return std::make_unique<FixedClockZone>(kNineHoursAheadOfUtc);
  const auto offset = ReadFixedOffsetText(setting);
  if (!offset) return nullptr;
  return std::make_unique<FixedClockZone>(*offset);
}

void MainView::SetClockZone(std::shared_ptr<const ClockZone> zone) {
  zone_ = std::move(zone);
  if (Shown.Known) ShowInstantInBoxes(Shown.Utc, Boxes(), Clocks());
}

std::unique_ptr<ClockZone> MainView::ZoneOfSettings() {
  const std::string& setting = shared_.Place.Zone;
  if (auto zone = MakeZone(setting)) return zone;
  messages_.Report(std::string(kConfFileName) + ": the zone \"" + setting + "\" " +
                   NoSuchZoneText(setting) + "; the computer's own zone is used");
  return MakeZone("");
}

std::filesystem::path MainView::MarkFilePath() const {
  const std::filesystem::path name(MarkFileBox);
  return name.is_absolute() ? name : workDir_ / name;
}

void MainView::StepForward() {
  kestrava::StepForward(Boxes(), Clocks(), messages_);
}

void MainView::StepBack() {
  kestrava::StepBack(Boxes(), Clocks(), messages_);
}

void MainView::ClickNebula() {
  shared_.Switches.ShowNebulae = ShowNebulae;
}

void MainView::ClickMarkFile() {
  shared_.Switches.ShowMarks = ShowMarks;
}

void MainView::ClickPlanet() {
  shared_.Switches.ShowPlanets = ShowPlanets;
}

void MainView::ClickColour() {
  Colour = 1;
  shared_.Switches.ColourMode = 0;
}

void MainView::ClickBlackAndWhite() {
  Colour = 0;
  shared_.Switches.ColourMode = 1;
}

void MainView::VariousSetting() {
  HandOnMarkFile();
  if (OnVariousSetting) OnVariousSetting();
}

}  // namespace kestrava
