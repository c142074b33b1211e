#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// Characters on screen of a UTF-8 text, for lining up columns.
size_t DisplayWidth(std::string_view text);

// The text with blanks after it, or before it, to width characters on
// screen; a wider text as it is.
std::string LeftAligned(std::string_view text, size_t width);
std::string RightAligned(std::string_view text, size_t width);

}  // namespace kestrava
