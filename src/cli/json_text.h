#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// A JSON string: quotes, backslashes and control characters (C1 and DEL
// among them) escaped, a byte that is no UTF-8 character replaced by U+FFFD,
// the rest of the text as it is.
std::string JsonString(std::string_view text);

// A number to ten significant digits, or null.
std::string JsonNumber(const std::optional<double>& value);

}  // namespace kestrava
