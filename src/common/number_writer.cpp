/*
 * Formats numbers into a stack buffer and appends the characters to the caller's string. Both
 * floating-point forms go through one helper, and the functions returning a string call the
 * appending ones on an empty string.
 */
#include "common/number_writer.h"

#include <cassert>
#include <charconv>

namespace kestrava {
namespace {

// The longest fixed form: 309 digits of the largest double, sign, point and
// 17 decimals.
[[maybe_unused]] constexpr int kMostDecimals = 17;  // checked by an assertion only
// 1 + 309 + 1 + 17 = 328 characters, so raising kMostDecimals by more than 2 needs a larger
// buffer.
constexpr size_t kLongest = 330;

void Append(std::string& text, double value, std::chars_format form, int precision) {
  char buffer[kLongest];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
  assert(written.ec == std::errc());
  // With assertions compiled out, a failed conversion leaves the text unchanged.
  if (written.ec == std::errc()) text.append(buffer, written.ptr);
}

}  // namespace

void AppendFixed(std::string& text, double value, int decimals) {
  assert(decimals >= 0 && decimals <= kMostDecimals);
  Append(text, value, std::chars_format::fixed, decimals);
}

std::string FixedText(double value, int decimals) {
  std::string text;
  AppendFixed(text, value, decimals);
  return text;
}

void AppendSignificant(std::string& text, double value, int digits) {
  assert(digits >= 1 && digits <= kRoundTripDigits);
  Append(text, value, std::chars_format::general, digits);
}

std::string SignificantText(double value, int digits) {
  std::string text;
  AppendSignificant(text, value, digits);
  return text;
}

void AppendWhole(std::string& text, long long value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters.
  char buffer[24];
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace kestrava
