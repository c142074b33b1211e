#include <optional>

#include "catalog/settings_file.h"
#include "horizon/main_view.h"

namespace kestrava {

bool MainView::StartUp(std::chrono::system_clock::time_point now, Surface& surface,
                       const ConfSettings& conf) {
  if (!LoadSettings(conf)) return false;
  ResetControls(surface);
  FillClockBoxes(now);
  LoadTables();
  RedrawSky(surface);
  return true;
}

bool MainView::LoadSettings(const ConfSettings& conf) {
  const std::optional<Settings> settings =
      ReadSettingsFile(workDir_ / kSettingsFileName, messages_);
  if (!settings) return false;
  StoreSettings(*settings, shared_);
  MarkFileBox = settings->MarkFileName;
  StoreConfSettings(conf, shared_);
  shared_.Settings.Method = conf.Method;
  TakeZoneOfSettings();
  return true;
}

void MainView::ResetControls(Surface& surface) {
  // Every circle of the view, the sky disc, grid rings and marks, is filled.
  surface.SetFillStyle(FillStyle::kSolid);
  View = ViewState{};
  ShowStars = 1;
  ShowConstellations = 1;
  ShowPlanets = 1;
  ShowNebulae = 0;
  ShowMarks = 0;
  ShowGrid = 0;
  Colour = 1;
  shared_.Switches.ShowPlanets = ShowPlanets;
  shared_.Switches.ShowNebulae = ShowNebulae;
  shared_.Switches.ShowMarks = ShowMarks;
  shared_.Switches.ColourMode = 0;
}

void MainView::FillClockBoxes(std::chrono::system_clock::time_point now) {
  ShowInstantInBoxes(std::chrono::floor<std::chrono::seconds>(now), Boxes(), Clocks());
}

void MainView::LoadTables() {
  StarTable = LoadStarTable(workDir_ / kStarTableFileName, messages_);
  ConstellationLines = LoadConstellationLines(workDir_ / kConstellationFileName, messages_);
}

}  // namespace kestrava
