#include "horizon/main_view.h"

namespace kestrava {

bool MainView::StartUp(std::chrono::system_clock::time_point now, Surface& surface) {
  if (!LoadSettings()) return false;
  ResetControls(surface);
  LoadTables();
  RunClock(now, surface);
  return true;
}

bool MainView::LoadSettings() {
  if (!store_.LoadSettingsFile(messages_)) return false;
  MarkFileBox = state_.Display.MarkFileName;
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
  state_.Display.ShowPlanets = ShowPlanets;
  state_.Display.ShowNebulae = ShowNebulae;
  state_.Display.ShowMarks = ShowMarks;
  state_.Display.Colour = Colour;
}

void MainView::FillClockBoxes(std::chrono::system_clock::time_point now) {
  // floor rounds towards the past even before 1970: -0.5 s gives -1, not 0.
  ShowInstantInBoxes(std::chrono::floor<std::chrono::seconds>(now), Boxes(), Clocks());
}

void MainView::LoadTables() {
  StarTable = LoadStarTable(workDir_ / kStarTableFileName, messages_);
  StarMotions =
      MotionsAtPlaces(LoadStarMotions(workDir_ / kStarMotionFileName, messages_), StarTable);
  ConstellationLines = LoadConstellationLines(workDir_ / kConstellationFileName, messages_);
  // The search reads the name files too and tells their faults: told here as
  // well, each would be told twice. A fault leaves out only names.
  CollectedMessages toldBySearch;
  // The Milky Way's edge is kept as segments, as the constellation figures are.
  NameTables = ChooseSkyNames(
      LoadNamedStars(workDir_ / kStarNameFileName, toldBySearch),
      LoadDeepSkyObjectsWhere(workDir_ / kDeepSkyFileName, toldBySearch, &MayBeNamed),
      LoadConstellationNames(workDir_ / kConstellationNameFileName, toldBySearch),
      LoadConstellationLines(workDir_ / kMilkyWayFileName, messages_));
}

}  // namespace kestrava
