#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// A JSON string: quotes, backslashes and control characters escaped, the
// rest of the UTF-8 text as it is.
std::string JsonString(std::string_view text);

// A number to ten significant digits, or null.
std::string JsonNumber(const std::optional<double>& value);

}  // namespace kestrava
