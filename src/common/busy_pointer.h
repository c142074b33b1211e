#pragma once

namespace kestrava {

// Shows the busy pointer while a redraw runs; the windows put the platform's
// busy cursor up, headless callers use the default that does nothing.
class BusyPointer {
 public:
  virtual ~BusyPointer() = default;
  virtual void Show() {}
  virtual void Restore() {}
};

// Shows the busy pointer for the lifetime of the guard.
class BusyScope {
 public:
  explicit BusyScope(BusyPointer& pointer) : pointer_(pointer) { pointer_.Show(); }
  ~BusyScope() { pointer_.Restore(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyPointer& pointer_;
};

}  // namespace kestrava
