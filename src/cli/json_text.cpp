/*
 * Writes text and optional numbers as JSON tokens, walking the text one UTF-8 character at a time
 * so that a multi-byte character is copied whole.
 */
#include "cli/json_text.h"

#include <cstdio>

#include "common/c_number_scope.h"
#include "common/visible_text.h"

namespace kestrava {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterLengthAt(text, at);
    if (length == 0) {
      // JSON text is UTF-8: a byte that is no character is replaced.
      json += "\\ufffd";
      // Only the one bad byte is passed over, so a whole character right after it is still found.
      ++at;
      continue;
    }
    if (const std::optional<unsigned> control = ControlAt(text, at, length)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", *control);
      json += escaped;
    } else {
      if (text[at] == '"' || text[at] == '\\') json += '\\';
      json.append(text, at, length);
    }
    at += length;
  }
  return json + '"';
}

std::string JsonNumber(const std::optional<double>& value) {
  if (!value) return "null";
  // snprintf takes the decimal separator from the C locale, and JSON allows only a point, so the
  // scope must be open before the number is formatted.
  const CNumberScope cNumbers;
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", *value);
  return text;
}

}  // namespace kestrava
