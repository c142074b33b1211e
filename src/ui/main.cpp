// kestrava: the windowed planetarium. It reads its fixed-name files from the
// directory it was started in.
#include <QApplication>
#include <chrono>
#include <filesystem>

#include "ui/window_flow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrava.Kestrava"));
  std::error_code error;
  std::filesystem::path workDir = std::filesystem::current_path(error);
  if (error) workDir = ".";
  kestrava::WindowFlow flow(workDir, std::chrono::system_clock::now());
  if (!flow.Start()) return 1;
  QObject::connect(&flow, &kestrava::WindowFlow::Ended, &app, &QApplication::quit);
  return app.exec();
}
