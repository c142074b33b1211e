#pragma once

#include <QApplication>
#include <string_view>

#include "common/messages.h"
#include "ui/qt_messages.h"

namespace kestrava {

// The window program's application object. A fault that an event handler
// let out is reported and the program goes on: Qt's own code cannot be
// unwound through safely, and the user's work is still open.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;

  // Reports a fault, what it says (nullptr: a fault of no known kind) and
  // then `next`, what the program does now. A fault met while one is being
  // reported is dropped, so that a handler failing at every repaint cannot
  // stack boxes without end.
  void ReportFault(const char* what, std::string_view next);
  // Faults go to message boxes, or to the sink given (nullptr: the boxes
  // again); returns where they went before.
  MessageSink* ReportFaultsTo(MessageSink* sink) {
    MessageSink* before = sink_;
    sink_ = sink ? sink : &boxes_;
    return before;
  }

 private:
  MessageBoxSink boxes_;
  MessageSink* sink_ = &boxes_;
  bool reporting_ = false;
};

}  // namespace kestrava
