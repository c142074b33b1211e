/*
 * Builds the menu bar with its menus and actions and returns plain pointers to them. Qt's parent
 * chain owns the objects: the window owns the bar, the bar its menus and each menu its actions, so
 * the struct can be copied freely but must not be used after the window is gone. Nothing is
 * connected here.
 */
#include "ui/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kestrava {

namespace {

// The texts hold characters such as the ellipsis, hence fromUtf8. A standard key that the platform
// does not define gives an empty sequence, and the action then stays without a shortcut.
QAction* Add(QMenu* menu, const char* text, QKeySequence keys = {}) {
  QAction* action = menu->addAction(QString::fromUtf8(text));
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

}  // namespace

MainMenu BuildMainMenu(QWidget* window) {
  MainMenu m;
  m.bar = new QMenuBar(window);
  m.bar->setObjectName(QStringLiteral("MenuBar"));
  m.file = m.bar->addMenu(QStringLiteral("&File"));
  m.exportPicture = Add(m.file, "&Export picture…", QKeySequence(Qt::CTRL | Qt::Key_E));
  m.print = Add(m.file, "&Print…", QKeySequence::Print);
  m.forPaper = Add(m.file, "For &paper: white with dark stars");
  m.forPaper->setCheckable(true);
  m.forPaper->setChecked(true);
  m.file->addSeparator();
  m.quit = Add(m.file, "&Quit", QKeySequence::Quit);

  m.view = m.bar->addMenu(QStringLiteral("&View"));
  m.nightMode = Add(m.view, "&Night mode", QKeySequence(Qt::CTRL | Qt::Key_N));
  m.nightMode->setCheckable(true);
  m.classicColours = Add(m.view, "&Classic colours");
  m.classicColours->setCheckable(true);
  m.fullScreen = Add(m.view, "&Full screen", QKeySequence::FullScreen);
  // setShortcut replaces what Add set, so F11 holds whatever the platform's usual full-screen key
  // is.
  m.fullScreen->setShortcut(Qt::Key_F11);
  m.fullScreen->setCheckable(true);

  m.names = m.bar->addMenu(QStringLiteral("&Names"));
  m.starNames = Add(m.names, "&Bright stars");
  m.constellationNames = Add(m.names, "&Constellations");
  // The mnemonic is the l because Constellations in the same menu already has the C.
  m.deepSkyNames = Add(m.names, "C&lusters, nebulae and galaxies");
  m.milkyWay = Add(m.names, "&Milky Way and Magellanic Clouds");
  for (QAction* action : {m.starNames, m.constellationNames, m.deepSkyNames, m.milkyWay}) {
    // They start unchecked; ApplyStyle sets the marks from the state's choices.
    action->setCheckable(true);
  }

  m.sky = m.bar->addMenu(QStringLiteral("&Sky"));
  m.now = Add(m.sky, "&Now", QKeySequence(Qt::CTRL | Qt::Key_T));
  m.settings = Add(m.sky, "&Settings…");

  m.help = m.bar->addMenu(QStringLiteral("&Help"));
  m.guide = Add(m.help, "&User's guide", QKeySequence::HelpContents);
  m.guide->setShortcut(Qt::Key_F1);
  m.about = Add(m.help, "&About Kestrava");
  // These keys work in every window of the program; printing, exporting and
  // full screen belong to the window they are pressed in.
  for (QAction* action : {m.quit, m.nightMode, m.now, m.guide}) {
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  return m;
}

}  // namespace kestrava
