#pragma once

#include <string>

namespace kestrava {

// The numbers of the program's output, each written once, straight into the
// text, by std::to_chars: the characters of C's printf in the "C" locale, "."
// as the point under every locale the program may run in.

// Seventeen significant digits write any double so that reading them gives
// the same double back.
inline constexpr int kRoundTripDigits = 17;

// printf's "%.Nf" with N = decimals, 0..17: "-23.113", "0.50", "-0".
void AppendFixed(std::string& text, double value, int decimals);
std::string FixedText(double value, int decimals);

// printf's "%.Ng" with N = digits, 1..17: no trailing zeros, the exponent
// form when the exponent is below -4 or not below N ("51543.625",
// "269.83473742521102", "1.5e-05").
void AppendSignificant(std::string& text, double value, int digits);
std::string SignificantText(double value, int digits);

// A whole number: "-12", "10080".
void AppendWhole(std::string& text, long long value);

}  // namespace kestrava
