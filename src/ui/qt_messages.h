#pragma once

#include <QPointer>
#include <QWidget>

#include "common/busy_pointer.h"
#include "common/messages.h"

namespace kestrava {

// Shows each message in a message box over the given window, its control
// characters written out as VisibleText does. In tests the boxes can be
// swallowed: they are then only collected, as they would have been shown.
class MessageBoxSink : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
  void Report(std::string_view message) override;
  // Asks a question to be answered Yes or No (No is the default); true for
  // Yes. While quiet the question is collected and answered as set.
  bool Confirm(std::string_view question);
  void SetQuietAnswer(bool yes) { quietAnswer_ = yes; }
  const std::vector<std::string>& Asked() const { return asked_.All(); }
  void SetParent(QWidget* parent) { parent_ = parent; }
  // When set, messages are collected instead of shown (for tests and soaks).
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  // The messages collected while quiet, and their dropping.
  const std::vector<std::string>& Shown() const { return shown_.All(); }
  void ClearShown() { shown_ = CollectedMessages(); }

 private:
  QPointer<QWidget> parent_;
  bool quiet_ = false;
  bool quietAnswer_ = false;
  CollectedMessages shown_;
  CollectedMessages asked_;
};

// The platform's busy cursor over the whole application while a redraw runs.
class OverrideCursorBusy : public BusyPointer {
 public:
  void Show() override;
  void Restore() override;
};

}  // namespace kestrava
