// kestrava: the windowed planetarium. It reads its fixed-name files from the
// user's folder (UserDataFolder), which every command of kestrava-cli reads
// too, or from the directory it was started in when there is no home.
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "catalog/user_folder.h"
#include "ui/guarded_application.h"
#include "ui/window_flow.h"

int main(int argc, char** argv) {
  kestrava::GuardedApplication app(argc, argv);
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrava.Kestrava"));
  // The last resort for a fault outside every event handler, at the start
  // above all: it is shown, and the program ends with status 1.
  constexpr std::string_view kEnds = "Kestrava ends now.";
  try {
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    if (error) here = ".";
    const std::filesystem::path workDir =
        kestrava::UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")).value_or(here);
    kestrava::WindowFlow flow(workDir, std::chrono::system_clock::now);
    if (!flow.Start()) return 1;
    QObject::connect(&flow, &kestrava::WindowFlow::Ended, &app, &QApplication::quit);
    return app.exec();
  } catch (const std::exception& fault) {
    app.ReportFault(fault.what(), kEnds);
  } catch (...) {
    app.ReportFault(nullptr, kEnds);
  }
  return 1;
}
