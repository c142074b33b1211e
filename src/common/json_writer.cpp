/*
 * Appends JSON piece by piece to the caller's string. Each value method first calls Separate,
 * which decides from two flags whether a comma is due; Key sets the flag that keeps the comma away
 * from its value. Nesting is not tracked, so the caller must pair each Begin with its End and
 * follow each Key with one value.
 */
#include "common/json_writer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "common/visible_text.h"

namespace kestrava {
namespace {

// A character of ASCII that JSON takes as it is.
bool IsPlainAscii(unsigned char c) {
  // Bytes from 0x80 up fail here too, which sends them to the UTF-8 check in AppendJsonString.
  return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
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
    } else if (const size_t length = CharacterLengthAt(text, i); length == 0) {
      // Only one byte is skipped, so a valid character right after a broken one is still found.
      json.append("\\ufffd");
      ++i;
    } else {
      // Controls, DEL and the C1 controls included, are escaped, so that no
      // terminal showing the output obeys them.
      if (const std::optional<unsigned> control = ControlAt(text, i, length)) {
        const char escaped[] = {'\\', 'u', '0', '0', kHex[*control >> 4], kHex[*control & 0xF]};
        json.append(escaped, sizeof escaped);
      } else {
        json.append(text.data() + i, length);
      }
      i += length;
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
  // The container just closed is itself a value of the outer one, so whatever follows there needs
  // a comma. This is why one flag serves every depth.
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
  // The short path below copies the name unescaped, so this must hold in builds without asserts
  // too.
  assert(std::all_of(name.begin(), name.end(),
                     [](char c) { return IsPlainAscii(static_cast<unsigned char>(c)); }));
  // A batch writes millions of names: a short one goes in with its
  // separator and quotes in one piece.
  char piece[48];
  // The 5 are the comma, the blank, two quotes and the colon: a name of 43 characters just fills
  // the piece.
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
  // Null calls Separate itself; calling it here first would put a second comma in.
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
