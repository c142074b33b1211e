/*
 * Converts between decimal text and doubles the same way under every locale. ReadNumber and
 * ReadSettingsNumber copy the characters they accept into a clean string, and ReadDecimal turns
 * that into a value, replacing an overflow by the largest finite double. For writing, the text
 * functions choose a precision, FormatNumber picks the plain or the exponent form, and ToDigits
 * supplies the rounded digits, reading its exponent back through ReadDecimal.
 */
#include "common/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kestrava {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

double Finite(double value) {
  if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
  return value;
}

// Whether a decimal number that from_chars found out of range is too large
// (rather than too small): its first nonzero digit stands before the point,
// counting the exponent in.
bool IsTooLarge(std::string_view number) {
  // "250e400" gives place 3 and 3 + 400 > 0, so it is too large; "0.001e-400" gives place -2 and
  // -2 - 400 < 0, so it is too small.
  long long place = 0;  // the power of ten of the first nonzero digit, plus one
  bool found = false, point = false;
  size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      point = true;
    } else if (IsDigit(c)) {
      if (!found && c != '0') found = true;
      if (found && !point) ++place;
      if (!found && point) --place;
    }
  }
  long long exponent = 0;
  bool negative = false;
  for (++i; i < number.size(); ++i) {
    if (number[i] == '-') negative = true;
    // The cap keeps a long run of exponent digits from overflowing the integer.
    if (IsDigit(number[i]) && exponent < 1000000) exponent = exponent * 10 + (number[i] - '0');
  }
  return place + (negative ? -exponent : exponent) > 0;
}

}  // namespace

double ReadDecimal(std::string_view number) {
  // from_chars takes no leading "+" and reads "." as the point under every
  // locale, where strtod would follow the user's decimal comma.
  if (number.starts_with('+')) number.remove_prefix(1);
  // Taken from the text because from_chars leaves value untouched when the number is out of range.
  const bool negative = number.starts_with('-');
  double value = 0;
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (IsTooLarge(number)) return negative ? -DBL_MAX : DBL_MAX;
    return negative ? -0.0 : 0.0;
  }
  return Finite(value);
}

namespace {

// Decimal digits and exponent of x rounded to `precision` significant digits:
// x = 0.d1d2d3... * 10^(exponent + 1), digits without trailing zeros.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// Through std::to_chars, which writes the same digits under every locale.
DecimalDigits ToDigits(double magnitude, int precision) {
  char buffer[64];
  // The scientific form counts digits after the point, hence precision - 1. 0.05 at 15 digits
  // gives "5.00000000000000e-02", which becomes digits "5" and exponent -2.
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                  std::chars_format::scientific, precision - 1)
                        .ptr;
  DecimalDigits result;
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p) {
    if (IsDigit(*p)) result.digits.push_back(*p);
  }
  if (p != end) result.exponent = static_cast<int>(ReadDecimal(std::string_view(p + 1, end)));
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

// The first character is the sign's place, a blank or "-", and PlainNumberText relies on that. The
// form is chosen after rounding, so at 15 digits 999999999999999.875 becomes " 1E+15". Negative
// zero is written " 0".
std::string FormatNumber(double x, int precision) {
  if (std::isnan(x)) return " NaN";
  if (std::isinf(x)) return x > 0 ? " Inf" : "-Inf";
  std::string text = std::signbit(x) && x != 0 ? "-" : " ";
  if (x == 0) return text + "0";
  const DecimalDigits d = ToDigits(std::fabs(x), precision);
  const int digitCount = static_cast<int>(d.digits.size());
  if (d.exponent >= precision || d.exponent < -5) {
    text += d.digits[0];
    if (digitCount > 1) text.append(".").append(d.digits, 1);
    const int size = std::abs(d.exponent);
    return text + "E" + (d.exponent < 0 ? "-" : "+") + (size < 10 ? "0" : "") +
           std::to_string(size);
  }
  // For 0.05 the exponent is -2, so one zero follows the point: " .05".
  if (d.exponent < 0) {
    return text + "." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  }
  // Digits before the point: 1234.5 has exponent 3, so 4 of "12345" stand before it; 40 has the
  // single digit "4" and is padded with one zero.
  const int whole = d.exponent + 1;
  if (digitCount <= whole) return text + d.digits + std::string(whole - digitCount, '0');
  return text + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

}  // namespace

// Builds the number without its blanks, so "1 2.5x7" reads as 12.5. A sign counts only before any
// digit or point: "5-3" stops at the "-" and gives 5.
double ReadNumber(std::string_view text) {
  std::string number;
  bool signSeen = false;
  bool pointSeen = false;
  bool digitSeen = false;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if ((c == '+' || c == '-') && !signSeen && !pointSeen && !digitSeen) {
      signSeen = true;
      number.push_back(c);
    } else if (IsDigit(c)) {
      digitSeen = true;
      number.push_back(c);
    } else if (c == '.' && !pointSeen) {
      pointSeen = true;
      number.push_back(c);
    } else {
      break;
    }
  }
  if (!digitSeen) return 0;
  return ReadDecimal(number);
}

std::optional<double> ReadSettingsNumber(std::string_view item) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < item.size() && IsBlank(item[i])) ++i;
  };
  auto takeDigits = [&](std::string& out) {
    size_t start = i;
    while (i < item.size() && IsDigit(item[i])) out.push_back(item[i++]);
    return i > start;
  };
  std::string number;
  skipBlanks();
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) number.push_back(item[i++]);
  bool digits = takeDigits(number);
  if (i < item.size() && item[i] == '.') {
    number.push_back(item[i++]);
    // takeDigits must be called first: with digits on the left, "2.5" would skip the call, leave
    // the "5" unread and be refused.
    digits = takeDigits(number) || digits;
  }
  if (!digits) return std::nullopt;
  if (i < item.size() && (item[i] == 'e' || item[i] == 'E' || item[i] == 'd' || item[i] == 'D')) {
    // from_chars knows only "e", so a "D" exponent is rewritten.
    number.push_back('e');
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) number.push_back(item[i++]);
    if (!takeDigits(number)) return std::nullopt;
  }
  skipBlanks();
  if (i != item.size()) return std::nullopt;
  return ReadDecimal(number);
}

std::string GeneralNumberText(double x) {
  return FormatNumber(x, 15);
}

// Seven digits hide what widening brings out: 0.1f gives " .1", where 15 digits would give "
// .100000001490116".
std::string GeneralNumberText(float x) {
  return FormatNumber(static_cast<double>(x), 7);
}

std::string PlainNumberText(double x) {
  std::string text = GeneralNumberText(x);
  return text[0] == ' ' ? text.substr(1) : text;
}

std::string PlainNumberText(float x) {
  std::string text = GeneralNumberText(x);
  return text[0] == ' ' ? text.substr(1) : text;
}

std::string TwoDigitField(int n) {
  std::string text = n >= 0 && n <= 9 ? "0" : "";
  text += std::to_string(n);
  return text;
}

}  // namespace kestrava
