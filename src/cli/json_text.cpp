/*
 * Writes single JSON values as text for a caller that assembles the document around them.
 */
#include "cli/json_text.h"

#include <cstdio>

#include "common/c_number_scope.h"

namespace kestrava {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      json += escaped;
    } else {
      // The unsigned cast above sends bytes from 0x80 up here, so UTF-8 sequences stay whole.
      json += c;
    }
  }
  return json + '"';
}

std::string JsonNumber(const std::optional<double>& value) {
  if (!value) return "null";
  // snprintf uses the locale's decimal point, but JSON allows only a dot.
  const CNumberScope cNumbers;
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", *value);
  return text;
}

}  // namespace kestrava
