/*
 * Turns typed dates and times into numbers. The separator found in the trimmed text selects a
 * form, DigitFields splits and converts the text by that form's widths, and the caller of
 * DigitFields puts the fields in year, month, day order. Only digits and widths are tested, so
 * 2026-99-99 comes back as typed.
 */
#include "common/date_time_text.h"

#include <array>

namespace kestrava {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// How many digits one field may have.
struct FieldWidth {
  size_t Min, Max;
};

// Splits text at sep into exactly count fields of digits within their widths.
template <size_t count>
std::optional<std::array<int, count>> DigitFields(std::string_view text, char sep,
                                                  const std::array<FieldWidth, count>& widths) {
  std::array<int, count> fields{};
  for (size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    // The last field takes all that remains, so a surplus separator ends up inside it and fails
    // the width or digit test.
    const size_t end = last ? text.size() : text.find(sep);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = text.substr(0, end);
    // A minimum of 1 refuses empty fields, as in "12::5", and a maximum of 4 digits keeps value
    // far below overflow.
    if (field.size() < widths[i].Min || field.size() > widths[i].Max) return std::nullopt;
    int value = 0;
    for (const char c : field) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    fields[i] = value;
    text.remove_prefix(last ? end : end + 1);
  }
  return fields;
}

constexpr FieldWidth kYear{4, 4};
constexpr FieldWidth kShort{1, 2};

}  // namespace

std::optional<TypedDate> ReadTypedDate(std::string_view text) {
  text = Trimmed(text);
  if (text.find('-') != std::string_view::npos) {
    const auto f = DigitFields<3>(text, '-', {kYear, kShort, kShort});
    if (f) return TypedDate{(*f)[0], (*f)[1], (*f)[2]};
  } else if (text.find('.') != std::string_view::npos) {
    // Otherwise the last field of "21.12.2026." would be "2026.", five characters, and be refused;
    // a second closing dot still is.
    if (text.ends_with('.')) text.remove_suffix(1);
    const auto f = DigitFields<3>(text, '.', {kShort, kShort, kYear});
    if (f) return TypedDate{(*f)[2], (*f)[1], (*f)[0]};
  } else if (text.find('/') != std::string_view::npos) {
    const auto f = DigitFields<3>(text, '/', {kShort, kShort, kYear});
    // No month has a number past 12, so 21/12/2026 can only be day/month.
    if (f && (*f)[0] > 12 && (*f)[1] <= 12) return TypedDate{(*f)[2], (*f)[1], (*f)[0]};
    // 03/04/2026 gives month 3, day 4. 13/13/2026 also arrives here and yields month 13, which the
    // caller has to handle.
    if (f) return TypedDate{(*f)[2], (*f)[0], (*f)[1]};
  }
  return std::nullopt;
}

std::optional<TypedTime> ReadTypedTime(std::string_view text) {
  text = Trimmed(text);
  size_t colons = 0;
  for (const char c : text) colons += c == ':';
  if (colons == 0) {
    // With one field the separator is never searched for; empty text also comes here and fails the
    // minimum width.
    const auto f = DigitFields<1>(text, ':', {kShort});
    if (f) return TypedTime{(*f)[0], 0, 0};
  } else if (colons == 1) {
    const auto f = DigitFields<2>(text, ':', {kShort, kShort});
    if (f) return TypedTime{(*f)[0], (*f)[1], 0};
  } else if (colons == 2) {
    const auto f = DigitFields<3>(text, ':', {kShort, kShort, kShort});
    if (f) return TypedTime{(*f)[0], (*f)[1], (*f)[2]};
  }
  return std::nullopt;
}

}  // namespace kestrava
