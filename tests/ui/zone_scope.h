#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace kestrava {

// Sets TZ, the computer's zone as a desktop session gives it, for the life of
// the scope, and puts back what was there.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* saved = ::getenv("TZ")) saved_ = saved;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ZoneScope() {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace kestrava
