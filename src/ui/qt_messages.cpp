/*
 * Puts reports and questions into modal message boxes, or collects them while quiet, and sets the
 * application's wait cursor.
 */
#include "ui/qt_messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "common/visible_text.h"

namespace kestrava {

void MessageBoxSink::Report(std::string_view message) {
  const std::string shown = VisibleText(message);
  if (quiet_) {
    shown_.Report(shown);
    return;
  }
  QMessageBox::warning(parent_, QStringLiteral("Kestrava"),
                       QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}

// Any outcome but Yes, such as closing the box, gives false.
bool MessageBoxSink::Confirm(std::string_view question) {
  if (quiet_) {
    asked_.Report(question);
    return quietAnswer_;
  }
  return QMessageBox::question(
             parent_, QStringLiteral("Kestrava"),
             QString::fromUtf8(question.data(), static_cast<qsizetype>(question.size())),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Qt stacks override cursors, so each Show needs its own Restore before the former cursor returns.
void OverrideCursorBusy::Show() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void OverrideCursorBusy::Restore() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace kestrava
