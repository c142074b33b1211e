#include <optional>

#include "catalog/settings_file.h"
#include "horizon/main_view.h"

namespace kestrava {

bool MainView::StartUp(const ZoneClock& now, Surface& surface) {
  if (!LoadSettings()) return false;
  ResetControls(surface);
  FillClockBoxes(now);
  LoadTables();
  RedrawSky(surface);
  return true;
}

bool MainView::LoadSettings() {
  const std::optional<Settings> settings =
      ReadSettingsFile(workDir_ / kSettingsFileName, messages_);
  if (!settings) return false;
  StoreSettings(*settings, shared_);
  Text3 = settings->MarkFileName;
  return true;
}

void MainView::ResetControls(Surface& surface) {
  // Every circle of the view, the sky disc, grid rings and marks, is filled.
  surface.SetFillStyle(FillStyle::kSolid);
  View = ViewState{};
  Check1 = 1;
  Check3 = 1;
  Check5 = 1;
  Check2 = 0;
  Check4 = 0;
  Check6 = 0;
  Option1 = 1;
  Option2 = 0;
  shared_.Switches.ShowPlanets = Check5;
  shared_.Switches.ShowNebulae = Check2;
  shared_.Switches.ShowMarks = Check4;
  shared_.Switches.ColourMode = 0;
}

void MainView::FillClockBoxes(const ZoneClock& now) {
  Text1 = DateBoxText(now);
  Text2 = TimeBoxText(now);
}

void MainView::LoadTables() {
  StarTable = LoadStarTable(workDir_ / kStarTableFileName, messages_);
  ConstellationLines = LoadConstellationLines(workDir_ / kConstellationFileName, messages_);
}

}  // namespace kestrava
