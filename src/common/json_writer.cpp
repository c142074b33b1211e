#include "common/json_writer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kestrava {
namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// The length of the valid UTF-8 sequence that starts text at a byte of 0x80
// or more, or 0 when none does: no overlong forms, no surrogates, nothing
// past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || text.size() < length || !InRange(byte(1), low, high)) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!InRange(byte(i), 0x80, 0xBF)) return 0;
  }
  return length;
}

// A character of ASCII that JSON takes as it is.
bool IsPlainAscii(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

}  // namespace

void AppendJsonString(std::string& json, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  json += '"';
  size_t i = 0;
  while (i < text.size()) {
    // A run of characters that stand as they are goes in at once.
    size_t end = i;
    while (end < text.size() && IsPlainAscii(static_cast<unsigned char>(text[end]))) ++end;
    json.append(text.data() + i, end - i);
    if (end == text.size()) break;
    i = end;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      const char escaped[] = {'\\', static_cast<char>(c)};
      json.append(escaped, 2);
      ++i;
    } else if (c < 0x20) {
      const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      json.append(escaped, sizeof escaped);
      ++i;
    } else if (const size_t length = Utf8SequenceLength(text.substr(i))) {
      json.append(text.data() + i, length);
      i += length;
    } else {
      json.append("\\ufffd");
      ++i;
    }
  }
  json += '"';
}

std::string JsonString(std::string_view text) {
  std::string json;
  AppendJsonString(json, text);
  return json;
}

void JsonWriter::Separate() {
  if (!first_ && !afterKey_) text_.append(", ");
  first_ = false;
  afterKey_ = false;
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  text_ += '{';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_ += '}';
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Separate();
  text_ += '[';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_ += ']';
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  assert(std::all_of(name.begin(), name.end(),
                     [](char c) { return IsPlainAscii(static_cast<unsigned char>(c)); }));
  // A batch writes millions of names: a short one goes in with its
  // separator and quotes in one piece.
  char piece[48];
  if (name.size() + 5 > sizeof piece) {
    Separate();
    AppendJsonString(text_, name);
    text_ += ':';
  } else {
    char* at = piece;
    if (!first_) at = std::copy_n(", ", 2, at);
    *at++ = '"';
    at = std::copy_n(name.data(), name.size(), at);
    at = std::copy_n("\":", 2, at);
    text_.append(piece, at);
  }
  first_ = false;
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  Separate();
  AppendJsonString(text_, text);
  return *this;
}

JsonWriter& JsonWriter::Number(double value, int digits) {
  if (!std::isfinite(value)) return Null();
  Separate();
  AppendSignificant(text_, value, digits);
  return *this;
}

JsonWriter& JsonWriter::Number(const std::optional<double>& value, int digits) {
  return value ? Number(*value, digits) : Null();
}

JsonWriter& JsonWriter::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return Null();
  Separate();
  AppendFixed(text_, value, decimals);
  return *this;
}

JsonWriter& JsonWriter::Whole(long long value) {
  Separate();
  AppendWhole(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  Separate();
  text_.append(value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Null() {
  Separate();
  text_.append("null");
  return *this;
}

}  // namespace kestrava
