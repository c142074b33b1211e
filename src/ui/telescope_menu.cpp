/*
 * Offers the telescope's actions at a point of a view, as a popup menu and as an Escape key for a
 * whole window. The menu's actions call the control with the place given when it was opened. The
 * control is captured by reference and also serves as the connections' receiver, so they end when
 * it is destroyed.
 */
#include "ui/telescope_menu.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace kestrava {

namespace {

QAction* AddNamed(QMenu* menu, const QString& text, const char* name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

QMenu* PopTelescopeMenu(QWidget* parent, QPoint globalPos, TelescopeControl& control,
                        J2000Place place, bool onStar, const std::function<void()>& openWindow) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("TelescopeMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Readiness is read once, so an open menu does not follow later changes of the mount.
  const bool ready = control.Ready();
  QAction* slew = AddNamed(
      menu, onStar ? QStringLiteral("Slew to this star") : QStringLiteral("Slew here"), "SlewHere");
  QObject::connect(slew, &QAction::triggered, &control,
                   [&control, place] { control.SlewTo(place); });
  slew->setEnabled(ready);
  QAction* sync = AddNamed(
      menu, onStar ? QStringLiteral("Sync on this star") : QStringLiteral("Sync here"), "SyncHere");
  QObject::connect(sync, &QAction::triggered, &control,
                   [&control, place] { control.SyncTo(place); });
  sync->setEnabled(ready);
  QAction* abort = AddNamed(menu, QStringLiteral("Abort"), "AbortSlew");
  abort->setShortcut(Qt::Key_Escape);
  // Abort needs only the link, so it stays available when the mount is not ready for a slew.
  abort->setEnabled(control.LinkUp());
  QObject::connect(abort, &QAction::triggered, &control, [&control] { control.Abort(); });
  menu->addSeparator();
  QObject::connect(AddNamed(menu, QStringLiteral("Telescope…"), "OpenTelescope"),
                   &QAction::triggered, menu, openWindow);
  // popup returns at once, which is why the actions hold their own copy of the place.
  menu->popup(globalPos);
  return menu;
}

void AddAbortKey(QWidget* window, TelescopeControl& control) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  key->setObjectName(QStringLiteral("AbortKey"));
  QObject::connect(key, &QShortcut::activated, &control, [&control] { control.Abort(); });
}

}  // namespace kestrava
