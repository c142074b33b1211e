/*
 * Unpacks the MPC's short forms of numbers, provisional designations and dates. UnpackedEpoch and
 * UnpackedDesignation trim their field first and then go by its exact length, sharing PackedDigit
 * and CenturyOf for the letters. Text that does not fit its form gives nothing.
 */
#include <cctype>
#include <string>

#include "elements/element_fields.h"
#include "elements/element_lines.h"

namespace kestrava {
namespace {

// The MPC's digits beyond 9: A-Z for 10-35, a-z for 36-61.
int PackedDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 36;
  return -1;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The first two digits of the year, A-L for 10-21: J is 19 and K is 20.
int CenturyOf(char letter) {
  return letter >= 'A' && letter <= 'L' ? 10 + (letter - 'A') : -1;
}

std::optional<std::string> UnpackedNumber(std::string_view packed) {
  if (packed.size() != 5) return std::nullopt;
  if (packed[0] == '~') {
    // Beyond 619999: 620000 plus four base-62 digits.
    long value = 0;
    // Read as one base-62 number, highest digit first: "~000z" is 620000 + 61 = 620061.
    for (char c : packed.substr(1)) {
      const int d = PackedDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 62 + d;
    }
    return std::to_string(620000 + value);
  }
  // The first character counts ten thousands: "A0345" is 10 * 10000 + 345 = 100345, and "z9999" is
  // 619999, the last number of this form.
  const int head = PackedDigit(packed[0]);
  if (head < 0 || !AllDigits(packed.substr(1))) return std::nullopt;
  const long value = head * 10000L + std::stol(std::string(packed.substr(1)));
  if (value == 0) return std::nullopt;
  return std::to_string(value);
}

std::optional<std::string> UnpackedProvisional(std::string_view packed) {
  if (packed.size() != 7) return std::nullopt;
  const int century = CenturyOf(packed[0]);
  const int cycleHigh = PackedDigit(packed[4]);
  if (century < 0 || !AllDigits(packed.substr(1, 2)) || !std::isupper(packed[3]) ||
      cycleHigh < 0 || !std::isdigit(static_cast<unsigned char>(packed[5])) ||
      !(std::isupper(packed[6]) || packed[6] == '0'))
    return std::nullopt;
  std::string text = std::to_string(century) + std::string(packed.substr(1, 2)) + ' ' + packed[3];
  // A comet's provisional designation ends in "0" ("K22E030": 2022 E3).
  if (packed[6] != '0') text += packed[6];
  // The tens are one packed digit, so the cycle can pass 99: in "K07Tf8A" f is 41, which gives 418
  // and "2007 TA418". A cycle of 0 is left out: "J95X00A" is "1995 XA".
  const int cycle = cycleHigh * 10 + (packed[5] - '0');
  if (cycle > 0) text += std::to_string(cycle);
  return text;
}

}  // namespace

std::optional<double> UnpackedEpoch(std::string_view packed) {
  packed = Trimmed(packed);
  if (packed.size() != 5) return std::nullopt;
  const int century = CenturyOf(packed[0]);
  // One packed digit each: "K25BL" is day 21 of month 11 in 2025. A character that is no digit
  // gives -1 and fails the lower bounds.
  const int month = PackedDigit(packed[3]), day = PackedDigit(packed[4]);
  if (century < 0 || !AllDigits(packed.substr(1, 2)) || month < 1 || month > 12 || day < 1 ||
      day > 31)
    return std::nullopt;
  return JulianDateOf(century * 100 + std::stoi(std::string(packed.substr(1, 2))), month, day);
}

std::optional<std::string> UnpackedDesignation(std::string_view packed) {
  packed = Trimmed(packed);
  if (packed.size() == 5) return UnpackedNumber(packed);
  return UnpackedProvisional(packed);
}

}  // namespace kestrava
