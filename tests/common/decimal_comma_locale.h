#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace kestrava {

// Puts the C library under a locale whose decimal separator is a comma, as
// Qt's start does for a German user, and restores the previous locale after.
// Tests skip with the reason when the machine has no such locale
// (`localedef -i de_DE -f UTF-8 de_DE.UTF-8` makes one).
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() {
    previous_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr &&
          std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
        active_ = true;
        name_ = name;
        return;
      }
    }
    std::setlocale(LC_ALL, previous_.c_str());
  }
  ~DecimalCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  bool Active() const { return active_; }
  // The locale's name, for LC_ALL of a program started from the test.
  const std::string& Name() const { return name_; }

 private:
  std::string previous_;
  std::string name_;
  bool active_ = false;
};

}  // namespace kestrava

// Skips the test unless the locale could be set.
#define KESTRAVA_UNDER_DECIMAL_COMMA(locale)                                             \
  ::kestrava::DecimalCommaLocale locale;                                                 \
  if (!locale.Active())                                                                  \
  GTEST_SKIP() << "no decimal-comma locale on this machine (make one with localedef -i " \
                  "de_DE -f UTF-8 de_DE.UTF-8)"
