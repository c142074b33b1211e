#pragma once

#include <locale.h>

namespace kestrava {

// While it lives, printf-style formatting on this thread writes numbers in
// C's form ("." as the point) whatever locale the program runs under; Qt's
// start puts the C library under the user's locale, which may use a comma.
class CNumberScope {
 public:
  CNumberScope() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {
    if (c_ != static_cast<locale_t>(0)) previous_ = uselocale(c_);
  }
  ~CNumberScope() {
    if (c_ == static_cast<locale_t>(0)) return;
    uselocale(previous_);
    freelocale(c_);
  }
  CNumberScope(const CNumberScope&) = delete;
  CNumberScope& operator=(const CNumberScope&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = LC_GLOBAL_LOCALE;
};

}  // namespace kestrava
