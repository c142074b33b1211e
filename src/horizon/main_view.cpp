/*
 * Keeps the main view's clock and zone, and passes its controls on to the observing state. The
 * view either follows the computer's clock, redrawing when the minute changes, or stands at an
 * instant the user has stepped to. Both ways end in the date and time boxes, which hold the
 * displayed instant.
 */
#include "horizon/main_view.h"

#include <utility>

#include "astro/zone_names.h"

namespace kestrava {

MainView::MainView(ObservingStore& store, MessageSink& messages, BusyPointer& busy,
                   EphemerisFile* ephemeris)
    : MakeZone(MakeFixedZone),
      store_(store),
      state_(store.State()),
      messages_(messages),
      busy_(busy),
      workDir_(store.Folder()),
      ephemeris_(ephemeris) {}

// Gives null for a text that is no fixed offset, which ZoneOfSettings takes as an unknown zone.
std::unique_ptr<ClockZone> MainView::MakeFixedZone(std::string_view setting) {
  if (setting.empty()) return std::make_unique<FixedClockZone>(kNineHoursAheadOfUtc);
  const auto offset = ReadFixedOffsetText(setting);
  if (!offset) return nullptr;
  return std::make_unique<FixedClockZone>(*offset);
}

void MainView::SetClockZone(std::shared_ptr<const ClockZone> zone) {
  state_.Clock = std::move(zone);
  // The instant stays and only its reading changes: 12:00 UTC shows as 21:00 nine hours ahead.
  // Before the boxes have been read or filled there is no instant to show again.
  if (Shown.Known) ShowInstantInBoxes(Shown.Utc, Boxes(), Clocks());
}

std::unique_ptr<ClockZone> MainView::ZoneOfSettings() {
  const std::string& setting = state_.Place.Zone;
  if (auto zone = MakeZone(setting)) return zone;
  messages_.Report(std::string(kConfFileName) + ": the zone \"" + setting + "\" " +
                   NoSuchZoneText(setting) + "; the computer's own zone is used");
  return MakeZone("");
}

void MainView::StepForward() {
  // Stopped first, or the next minute of the running clock would overwrite the stepped time.
  StopClock();
  // Qualified because the member of the same name hides the free function.
  kestrava::StepForward(Boxes(), Clocks(), messages_);
}

void MainView::StepBack() {
  StopClock();
  kestrava::StepBack(Boxes(), Clocks(), messages_);
}

bool MainView::ClockMovedOn(std::chrono::system_clock::time_point now) const {
  // Compares whole minutes for difference, not order, so a computer clock set back counts as well.
  return ClockRuns() && std::chrono::floor<std::chrono::minutes>(now) != clockMinute_;
}

void MainView::FollowClock(std::chrono::system_clock::time_point now, Surface& surface) {
  if (!ClockMovedOn(now)) return;
  ShowClockMinute(now);
  RedrawSky(surface);
}

// Redraws at once, even within the minute already shown, where FollowClock would do nothing.
void MainView::RunClock(std::chrono::system_clock::time_point now, Surface& surface) {
  state_.Instant.Running = true;
  ShowClockMinute(now);
  RedrawSky(surface);
}

void MainView::ShowClockMinute(std::chrono::system_clock::time_point now) {
  // ClockMovedOn compares against this minute, so it is kept together with what the boxes show: at
  // 12:34:56 both take 12:34:00.
  clockMinute_ = std::chrono::floor<std::chrono::minutes>(now);
  ShowInstantInBoxes(clockMinute_, Boxes(), Clocks());
}

void MainView::ClickNebula() {
  state_.Display.ShowNebulae = ShowNebulae;
}

void MainView::ClickMarkFile() {
  state_.Display.ShowMarks = ShowMarks;
}

void MainView::ClickPlanet() {
  state_.Display.ShowPlanets = ShowPlanets;
}

void MainView::ClickColour() {
  Colour = true;
  state_.Display.Colour = true;
}

void MainView::ClickBlackAndWhite() {
  Colour = false;
  state_.Display.Colour = false;
}

void MainView::VariousSetting() {
  // Handed on before the callback runs, which may be unset.
  HandOnMarkFile();
  if (OnVariousSetting) OnVariousSetting();
}

}  // namespace kestrava
