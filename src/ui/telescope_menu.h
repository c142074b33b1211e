#pragma once

#include <QPoint>
#include <QString>
#include <functional>

#include "common/j2000_place.h"
#include "ui/telescope_control.h"

class QMenu;
class QWidget;

namespace kestrava {

// The telescope's menu on a point of a view: "Slew here" and "Sync here" on
// `place` (a star's when `onStar`), "Abort", and "Telescope…" to open its
// window. It pops up at `globalPos` without waiting and deletes itself when
// it closes. Slewing and syncing are offered only while a mount is ready.
QMenu* PopTelescopeMenu(QWidget* parent, QPoint globalPos, TelescopeControl& control,
                        J2000Place place, bool onStar, const std::function<void()>& openWindow);

// Esc in this window stops the mount's slew.
void AddAbortKey(QWidget* window, TelescopeControl& control);

}  // namespace kestrava
