#include "horizon/main_view.h"

#include <utility>

namespace kestrava {

MainView::MainView(SharedValues& shared, MessageSink& messages, BusyPointer& busy,
                   std::filesystem::path workDir)
    : shared_(shared), messages_(messages), busy_(busy), workDir_(std::move(workDir)) {}

std::filesystem::path MainView::MarkFilePath() const {
  const std::filesystem::path name(Text3);
  return name.is_absolute() ? name : workDir_ / name;
}

void MainView::StepForward() {
  kestrava::StepForward(Boxes(), Time, Clock);
}

void MainView::StepBack() {
  kestrava::StepBack(Boxes(), Time, Clock);
}

void MainView::ClickNebula() {
  shared_.Switches.ShowNebulae = Check2;
}

void MainView::ClickMarkFile() {
  shared_.Switches.ShowMarks = Check4;
}

void MainView::ClickPlanet() {
  shared_.Switches.ShowPlanets = Check5;
}

void MainView::ClickColour() {
  Option1 = 1;
  Option2 = 0;
  shared_.Switches.ColourMode = 0;
}

void MainView::ClickBlackAndWhite() {
  Option1 = 0;
  Option2 = 1;
  shared_.Switches.ColourMode = 1;
}

void MainView::VariousSetting() {
  HandOnMarkFile();
  if (OnVariousSetting) OnVariousSetting();
}

}  // namespace kestrava
