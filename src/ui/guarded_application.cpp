/*
 * Catches exceptions at the point where Qt hands an event to its receiver and passes them to
 * ReportFault, whose reporting_ flag drops a fault that arrives during another report.
 */
#include "ui/guarded_application.h"

#include <exception>
#include <string>

namespace kestrava {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  constexpr std::string_view kGoesOn = "The last action stopped there; Kestrava goes on.";
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& fault) {
    ReportFault(fault.what(), kGoesOn);
  } catch (...) {
    ReportFault(nullptr, kGoesOn);
  }
  // A receiver that threw counts as not having handled the event.
  return false;
}

void GuardedApplication::ReportFault(const char* what, std::string_view next) {
  if (reporting_) return;
  reporting_ = true;
  try {
    const std::string message = std::string("Kestrava met a fault: ") +
                                (what ? what : "of no known kind") + ". " + std::string(next);
    boxes_.SetParent(activeWindow());
    sink_->Report(message);
  } catch (...) {
    // Nothing is left to show this one with.
  }
  // Reached after a failed report too, so that later faults are still told.
  reporting_ = false;
}

}  // namespace kestrava
