#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// The form in which names are compared: lower-case ASCII letters and digits
// only. Accents are dropped ("Véga" -> "vega"), Greek letters become their
// names ("α Lyr" -> "alphalyr") and blanks and punctuation vanish, so
// "M 31", "m31" and "M-31" meet. Other characters are dropped.
std::string FoldName(std::string_view utf8);

// The Latin name of a Greek letter ("α" -> "alpha"); empty if the text does
// not start with one. Sets length to the bytes it took.
std::string_view GreekLetterName(std::string_view utf8, size_t& length);

}  // namespace kestrava
