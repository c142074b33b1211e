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

void OverrideCursorBusy::Show() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void OverrideCursorBusy::Restore() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace kestrava
