#include "common/visible_text.h"

#include <array>
#include <cstdio>

namespace kestrava {

namespace {

// A UTF-8 character's lead byte tells its length and the range its second
// byte must lie in (overlong forms, surrogates and code points past U+10FFFF
// are none of them); 0 for a byte that leads no character.
struct Lead {
  size_t Length;
  unsigned char Lowest;
  unsigned char Highest;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte < 0xC2) return {0, 0, 0};
  if (byte < 0xE0) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte < 0xF0) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte < 0xF4) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Printable ASCII and the line break stand as they are: most of what is
// printed is nothing else, and goes through in runs.
bool StandsAsItIs(unsigned char byte) {
  return (byte >= 0x20 && byte < 0x7F) || byte == '\n';
}

void AppendEscape(std::string& out, const char* form, unsigned value) {
  std::array<char, 8> escaped{};
  std::snprintf(escaped.data(), escaped.size(), form, value);
  out += escaped.data();
}

}  // namespace

size_t CharacterLengthAt(std::string_view text, size_t at) {
  const Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
  if (lead.Length <= 1) return lead.Length;
  if (text.size() - at < lead.Length) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < lead.Lowest || second > lead.Highest) return 0;
  for (size_t i = 2; i < lead.Length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
  }
  return lead.Length;
}

std::optional<unsigned> ControlAt(std::string_view text, size_t at, size_t length) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (length == 1 && (byte < 0x20 || byte == 0x7F)) return byte;
  // U+0080 to U+009F, CSI among them, are C2 80 to C2 9F.
  if (length == 2 && byte == 0xC2) {
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < 0xA0) return second;
  }
  return std::nullopt;
}

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t end = at;
    while (end < text.size() && StandsAsItIs(static_cast<unsigned char>(text[end]))) ++end;
    out.append(text, at, end - at);
    at = end;
    if (at == text.size()) break;
    const size_t length = CharacterLengthAt(text, at);
    if (length == 0) {
      // A stray byte of 80 to 9F is a C1 control to a terminal of 8-bit characters.
      const auto byte = static_cast<unsigned char>(text[at]);
      if (byte < 0xA0) {
        AppendEscape(out, "\\x%02x", byte);
      } else {
        out += text[at];
      }
      ++at;
      continue;
    }
    const std::optional<unsigned> control = ControlAt(text, at, length);
    if (control && *control != '\n') {
      AppendEscape(out, *control < 0x80 ? "\\x%02x" : "\\u%04x", *control);
    } else {
      out.append(text, at, length);
    }
    at += length;
  }
  return out;
}

size_t WholeCharactersLength(std::string_view text) {
  // A character is at most four bytes: its lead is among the last three.
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const size_t at = text.size() - back;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (IsContinuation(byte)) continue;
    const size_t length = LeadOf(byte).Length;
    return length > back ? at : text.size();
  }
  return text.size();
}

}  // namespace kestrava
