#include "horizon/main_view.h"

#include <utility>

namespace kestrava {

MainView::MainView(SharedValues& shared, MessageSink& messages, BusyPointer& busy,
                   std::filesystem::path workDir, EphemerisFile* ephemeris)
    : shared_(shared),
      messages_(messages),
      busy_(busy),
      workDir_(std::move(workDir)),
      ephemeris_(ephemeris) {}

std::filesystem::path MainView::MarkFilePath() const {
  const std::filesystem::path name(MarkFileBox);
  return name.is_absolute() ? name : workDir_ / name;
}

void MainView::StepForward() {
  kestrava::StepForward(Boxes(), Time, Clock, messages_);
}

void MainView::StepBack() {
  kestrava::StepBack(Boxes(), Time, Clock, messages_);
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
