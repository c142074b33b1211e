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
  kestrava::StepForward(Boxes(), Time, Clock, messages_);
}

void MainView::StepBack() {
  kestrava::StepBack(Boxes(), Time, Clock, messages_);
}

void MainView::ClickNebula() {
  shared_.ShowNebulae = Check2;
}

void MainView::ClickMarkFile() {
  shared_.ShowMarks = Check4;
}

void MainView::ClickPlanet() {
  shared_.ShowPlanets = Check5;
}

void MainView::ClickColour() {
  Option1 = 1;
  Option2 = 0;
  shared_.ColourMode = 0;
}

void MainView::ClickBlackAndWhite() {
  Option1 = 0;
  Option2 = 1;
  shared_.ColourMode = 1;
}

void MainView::VariousSetting() {
  shared_.MarkFileName = Text3;
  if (OnVariousSetting) OnVariousSetting();
}

}  // namespace kestrava
