#include "ui/guarded_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace kestrava {
namespace {

// Collects the faults the application reports while it lives.
class CollectedFaults : public CollectedMessages {
 public:
  CollectedFaults() : app_(dynamic_cast<GuardedApplication*>(QCoreApplication::instance())) {
    EXPECT_NE(app_, nullptr) << "the tests run on the program's own application";
    if (app_) before_ = app_->ReportFaultsTo(this);
  }
  ~CollectedFaults() override {
    if (app_) app_->ReportFaultsTo(before_);
  }
  GuardedApplication* App() const { return app_; }

 private:
  GuardedApplication* app_;
  MessageSink* before_ = nullptr;
};

// An object whose every event of its own kind fails.
class FailingObject : public QObject {
 public:
  static constexpr QEvent::Type kFailing = QEvent::User;
  bool event(QEvent* event) override {
    if (event->type() == kFailing) throw std::runtime_error("the disk went away");
    return QObject::event(event);
  }
};

TEST(GuardedApplication, AFaultOfAHandlerIsReportedAndTheProgramGoesOn) {
  CollectedFaults faults;
  ASSERT_NE(faults.App(), nullptr);
  int clicks = 0;
  QPushButton button("Display");
  QObject::connect(&button, &QPushButton::clicked, [&clicks] {
    ++clicks;
    throw std::runtime_error("the disk went away");
  });
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  // A posted event, met by the event loop.
  FailingObject failing;
  QCoreApplication::postEvent(&failing, new QEvent(FailingObject::kFailing));
  QCoreApplication::sendPostedEvents(&failing);

  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(faults.All().size(), 3u);
  for (const std::string& message : faults.All()) {
    EXPECT_NE(message.find("the disk went away"), std::string::npos) << message;
    EXPECT_NE(message.find("goes on"), std::string::npos) << message;
  }
}

// A report that meets the same fault again, as a box repainting a failing
// window would: the second is dropped, not reported inside the first.
TEST(GuardedApplication, AFaultMetWhileOneIsReportedIsDropped) {
  FailingObject failing;
  class Refailing : public CollectedFaults {
   public:
    explicit Refailing(FailingObject& failing) : failing_(failing) {}
    void Report(std::string_view message) override {
      CollectedFaults::Report(message);
      QEvent again(FailingObject::kFailing);
      QCoreApplication::sendEvent(&failing_, &again);
    }

   private:
    FailingObject& failing_;
  } faults(failing);
  QEvent first(FailingObject::kFailing);
  QCoreApplication::sendEvent(&failing, &first);
  EXPECT_EQ(faults.All().size(), 1u);
}

}  // namespace
}  // namespace kestrava
