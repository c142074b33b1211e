/*
 * Reads angles and times typed as one to three fields. ReadFields walks the text once with a
 * FieldReader, which keeps the position, and takes a number, an optional mark and a separator per
 * field, using the marks of either hours or degrees. ReadDeclinationText falls back to a plain
 * number with an exponent, and ReadCoordinateText takes off a compass letter before handing the
 * rest to ReadDeclinationText. A text that does not fit to its very end gives nothing.
 */
#include "common/sexagesimal_text.h"

#include <array>
#include <initializer_list>

#include "common/number_text.h"

namespace kestrava {

namespace {

// The marks that may follow each field, longest first where one begins
// another ("deg" before "d", "''" before "'").
using FieldMarks = std::array<std::initializer_list<std::string_view>, 3>;

const FieldMarks kHourMarks = {{{"h"}, {"m"}, {"s"}}};
const FieldMarks kDegreeMarks = {
    {{"deg", "\u00b0", "\u00ba", "d"}, {"\u2032", "'", "m"}, {"''", "\"", "\u2033", "s"}}};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text is lowered, so marks must be listed in lower case. The bytes of the degree and
// prime signs pass through Lower unchanged.
bool StartsWithMark(std::string_view text, std::string_view mark) {
  if (text.size() < mark.size()) return false;
  for (size_t i = 0; i < mark.size(); ++i) {
    if (Lower(text[i]) != mark[i]) return false;
  }
  return true;
}

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  // Moves on only when the word matches, so alternatives can be tried one after another.
  bool Take(std::string_view word) {
    if (!StartsWithMark(text_.substr(pos_), word)) return false;
    pos_ += word.size();
    return true;
  }
  bool TakeAnyOf(std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
      if (Take(word)) return true;
    }
    return false;
  }
  // Digits with an optional point and fraction (".5" too); hasFraction says
  // whether a point was read.
  std::optional<double> Number(bool& hasFraction) {
    const size_t start = pos_;
    size_t digits = SkipDigits();
    hasFraction = pos_ < text_.size() && text_[pos_] == '.';
    if (hasFraction) {
      ++pos_;
      digits += SkipDigits();
    }
    // A lone "." is no number; the position goes back to where it was.
    if (digits == 0) {
      pos_ = start;
      return std::nullopt;
    }
    return ReadDecimal(text_.substr(start, pos_ - start));
  }

 private:
  size_t SkipDigits() {
    const size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return pos_ - start;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

std::optional<SexagesimalValue> ReadFields(std::string_view text, const FieldMarks& marks,
                                           bool signAllowed) {
  FieldReader reader(text);
  SexagesimalValue value;
  reader.SkipBlanks();
  if (signAllowed) {
    if (reader.Take("-") || reader.Take("\u2212")) {
      value.Negative = true;
    } else {
      reader.Take("+");
    }
    reader.SkipBlanks();
  }
  bool fraction = false;
  for (size_t i = 0; i < marks.size(); ++i) {
    // A fraction belongs to the last field only.
    if (fraction) return std::nullopt;
    // Sets fraction for the next turn: "5:35.3" ends after its second field and is accepted, while
    // "5.5 30" still has text left and is refused.
    const std::optional<double> field = reader.Number(fraction);
    if (!field) return std::nullopt;
    value.Fields[i] = *field;
    value.FieldCount = static_cast<int>(i) + 1;
    reader.SkipBlanks();
    const bool marked = reader.TakeAnyOf(marks[i]);
    reader.SkipBlanks();
    // The only successful way out, so one or two fields are enough, and text left after the third
    // is refused.
    if (reader.AtEnd()) return value;
    // A colon stands in place of a mark, not beside it: "5h:35" is refused, as is "5:" with no
    // field after the colon.
    if (!marked && reader.Take(":")) reader.SkipBlanks();
  }
  return std::nullopt;
}

}  // namespace

// The sign is kept apart from the fields, so "-0 30" gives -0.5 although its first field is zero.
double SexagesimalValue::Total() const {
  const double size = Fields[0] + Fields[1] / 60 + Fields[2] / 3600;
  return Negative ? -size : size;
}

std::optional<SexagesimalValue> ReadRightAscensionText(std::string_view text) {
  return ReadFields(text, kHourMarks, true);
}

std::optional<SexagesimalValue> ReadDeclinationText(std::string_view text) {
  // The field forms go first because "d" is also an exponent letter: "2d06" is 2 degrees 6
  // minutes, 2.1, and not 2e6.
  if (auto value = ReadFields(text, kDegreeMarks, true)) return value;
  // A declination written by the program itself may have an exponent (" 2E-06").
  const std::optional<double> number = ReadSettingsNumber(text);
  if (!number) return std::nullopt;
  SexagesimalValue value;
  value.Negative = *number < 0;
  value.Fields[0] = value.Negative ? -*number : *number;
  value.FieldCount = 1;
  return value;
}

std::optional<double> ReadCoordinateText(std::string_view text, EarthAxis axis) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // The positive letters come first, so a find position of 2 or more means W or S.
  const char* const letters = axis == EarthAxis::Longitude ? "EeWw" : "NnSs";
  const auto letterAt = [&](char c) { return std::string_view(letters).find(c); };
  std::optional<bool> towardsNegative;  // W or S
  // At most one letter is removed; in "N 40 N" the first one stays and makes the reading fail.
  if (const size_t at = letterAt(text.back()); at != std::string_view::npos) {
    towardsNegative = at >= 2;
    text.remove_suffix(1);
  } else if (const size_t first = letterAt(text.front()); first != std::string_view::npos) {
    towardsNegative = first >= 2;
    text.remove_prefix(1);
  }
  const std::optional<SexagesimalValue> value = ReadDeclinationText(text);
  if (!value) return std::nullopt;
  if (!towardsNegative) return value->Total();
  // The letter gives the sign; a sign beside it would say it twice.
  if (text.find_first_of("+-") != std::string_view::npos) return std::nullopt;
  return *towardsNegative ? -value->Total() : value->Total();
}

}  // namespace kestrava
