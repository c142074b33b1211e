// Every widget and image test needs one application object, the program's
// own; the offscreen platform lets them run without a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/guarded_application.h"

namespace {

// A fault that a handler lets out fails the test that met it, instead of
// waiting on a message box no one will close.
class FailingSink : public kestrava::MessageSink {
 public:
  void Report(std::string_view message) override { ADD_FAILURE() << message; }
};

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "kestrava-tests";
    static char* argv[] = {name, nullptr};
    app_ = new kestrava::GuardedApplication(argc, argv);
    app_->ReportFaultsTo(&failing_);
  }
  void TearDown() override { delete app_; }

 private:
  kestrava::GuardedApplication* app_ = nullptr;
  FailingSink failing_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
