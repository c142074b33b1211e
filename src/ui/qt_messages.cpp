/*
 * Puts messages in a blocking warning box, or collects them while quiet, and drives the wait
 * cursor.
 */
#include "ui/qt_messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace kestrava {

void MessageBoxSink::Report(std::string_view message) {
  if (quiet_) {
    shown_.Report(message);
    return;
  }
  QMessageBox::warning(parent_, QStringLiteral("Kestrava"),
                       QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

void OverrideCursorBusy::Show() {
  // Qt stacks override cursors, so each Show needs its own Restore.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void OverrideCursorBusy::Restore() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace kestrava
