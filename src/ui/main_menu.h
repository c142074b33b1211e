#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kestrava {

// The main window's menu bar: what its buttons do and what the program adds
// to them, with the usual keys. The window connects the actions; other parts
// add their own menus to the bar.
struct MainMenu {
  QMenuBar* bar = nullptr;
  QMenu* file = nullptr;
  QMenu* view = nullptr;
  QMenu* sky = nullptr;
  QMenu* names = nullptr;
  QMenu* help = nullptr;
  QAction* exportPicture = nullptr;  // Ctrl+E
  QAction* print = nullptr;          // Ctrl+P
  QAction* forPaper = nullptr;       // white paper with dark stars for print and export
  QAction* quit = nullptr;           // Ctrl+Q
  QAction* nightMode = nullptr;      // Ctrl+N
  QAction* classicColours = nullptr;
  QAction* fullScreen = nullptr;  // F11
  QAction* now = nullptr;         // Ctrl+T: the clock runs again from real time
  // The groups of names on the horizon view, each checked while shown.
  QAction* starNames = nullptr;
  QAction* constellationNames = nullptr;
  QAction* milkyWay = nullptr;
  QAction* deepSkyNames = nullptr;
  QAction* settings = nullptr;  // "Various setting"
  QAction* guide = nullptr;     // F1
  QAction* about = nullptr;
};

MainMenu BuildMainMenu(QWidget* window);

}  // namespace kestrava
