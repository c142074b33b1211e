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

void OverrideCursorBusy::Show() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void OverrideCursorBusy::Restore() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace kestrava
