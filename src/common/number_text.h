#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// std::floor, the same for every value (-0 included), in a few instructions
// where the processor has no rounding instruction of its own: a chart takes
// several for every star it draws. Below 2^52 a conversion to a 64-bit
// integer truncates exactly, and a truncation above the value was towards
// zero; the floor has the value's sign.
inline double FloorOf(double value) {
  if (!(std::fabs(value) < 0x1p52)) return std::floor(value);
  const double truncated = static_cast<double>(static_cast<long long>(value));
  return std::copysign(truncated - (truncated > value ? 1.0 : 0.0), value);
}

// Makes a coordinate or value whole: floor(value + 0.5).
inline double MakeWhole(double value) {
  return FloorOf(value + 0.5);
}

// Reads a whole text that is a decimal number in the one form every file and
// box uses, whatever the user's locale: an optional sign, digits with an
// optional point ("." only), an optional exponent ("e" or "E", a sign and
// digits). The caller has checked the form. A value too large for a double
// gives the largest finite double of its sign, one too small zero.
double ReadDecimal(std::string_view number);

// Reads a number from the start of a text the way every number box and every
// fixed-position field is read: blanks are ignored wherever they stand, an
// optional sign, digits and one decimal point are taken, and reading stops at
// the first other character. A text without digits gives 0; nothing is ever
// rejected. A value too large for a double gives the largest finite double of
// its sign.
double ReadNumber(std::string_view text);

// Reads one number item of the settings file: optional blanks, an optional
// sign, digits with an optional decimal point (".5" is valid), an optional
// exponent ("E", "e", "D" or "d", an optional sign and digits), optional
// blanks, and nothing else. Returns nothing when the item is not such a number.
std::optional<double> ReadSettingsNumber(std::string_view item);

// The program's one way of writing a number: the shortest decimal form of x
// with at most 15 significant digits, no trailing zeros, no decimal point for a
// whole number, a blank in front of a value that is zero or positive and "-"
// in front of a negative one, and no "0" before the point between -1 and 1
// (" .5", "-.5", " 40"). Values of 1e15 and more, or below 1e-5, in size are
// written with an exponent (" 1.5E+20", "-2E-07").
std::string GeneralNumberText(double x);

// The same for a single-precision value, with at most 7 significant digits
// (the exponent form from 1e7 up).
std::string GeneralNumberText(float x);

// GeneralNumberText without its leading blank.
std::string PlainNumberText(double x);
std::string PlainNumberText(float x);

// A whole number as a two-digit field: "0" and the digit for 0..9, the
// number's own digits otherwise.
std::string TwoDigitField(int n);

}  // namespace kestrava
