#include "places/folded_text.h"

#include <cstdint>

namespace kestrava {

namespace {

// The base letters of U+00C0..U+024F and U+1E00..U+1EFF, two characters per
// code point (blank-padded; ".." keeps the character): the first letter of
// each one's Unicode canonical decomposition, with the letters that have none
// (ß, æ, ø, œ, ł, đ, þ, ð, ı, ...) spelt as their usual Latin transcription.
constexpr std::string_view kLatinFrom00C0 =
    "a a a a a a aec e e e e i i i i d n o o o o o ..o u u u u y thss"
    "a a a a a a aec e e e e i i i i d n o o o o o ..o u u u u y thy "
    "a a a a a a c c c c c c c c d d d d e e e e e e e e e e g g g g "
    "g g g g h h h h i i i i i i i i i i ....j j k k k l l l l l l .."
    "..l l n n n n n n ..n n o o o o o o oeoer r r r r r s s s s s s "
    "s s t t t t t t u u u u u u u u u u u u w w y y y z z z z z z s "
    "b ..................................f .........................."
    "o o ..........................u u .............................."
    "..........................a a i i o o u u u u u u u u u u ..a a "
    "a a ........g g k k o o o o ....j ......g g ....n n a a ........"
    "a a a a e e e e i i i i o o o o r r r r u u u u s s t t ....h h "
    "............a a e e o o o o o o o o y y ........................"
    "................................";
constexpr std::string_view kLatinFrom1E00 =
    "a a b b b b b b c c d d d d d d d d d d e e e e e e e e e e f f "
    "g g h h h h h h h h h h i i i i k k k k k k l l l l l l l l m m "
    "m m m m n n n n n n n n o o o o o o o o p p p p r r r r r r r r "
    "s s s s s s s s s s t t t t t t t t u u u u u u u u u u v v v v "
    "w w w w w w w w w w x x x x y y z z z z z z h t w y ............"
    "a a a a a a a a a a a a a a a a a a a a a a a a e e e e e e e e "
    "e e e e e e e e i i i i o o o o o o o o o o o o o o o o o o o o "
    "o o o o u u u u u u u u u u u u u u y y y y y y y y ............";

// The Latin base letters of a code point, or nothing when it has none.
std::string_view BaseLetters(uint32_t codePoint) {
  std::string_view entry;
  if (codePoint >= 0xC0 && codePoint < 0xC0 + kLatinFrom00C0.size() / 2) {
    entry = kLatinFrom00C0.substr((codePoint - 0xC0) * 2, 2);
  } else if (codePoint >= 0x1E00 && codePoint < 0x1E00 + kLatinFrom1E00.size() / 2) {
    entry = kLatinFrom1E00.substr((codePoint - 0x1E00) * 2, 2);
  }
  if (entry.empty() || entry == "..") return {};
  return entry.back() == ' ' ? entry.substr(0, 1) : entry;
}

// The small letter of a Greek or Cyrillic capital, with ё as е as Russian
// is commonly typed; other code points stay as they are.
uint32_t GreekOrCyrillicSmall(uint32_t codePoint) {
  if (codePoint == 0x401 || codePoint == 0x451) return 0x435;
  if (codePoint >= 0x400 && codePoint < 0x410) return codePoint + 0x50;
  if (codePoint >= 0x410 && codePoint < 0x430) return codePoint + 0x20;
  if (codePoint >= 0x391 && codePoint <= 0x3A9 && codePoint != 0x3A2) return codePoint + 0x20;
  return codePoint;
}

// Appends a code point below U+0800 as its two UTF-8 bytes.
void AppendTwoByte(uint32_t codePoint, std::string& into) {
  into += static_cast<char>(0xC0 | (codePoint >> 6));
  into += static_cast<char>(0x80 | (codePoint & 0x3F));
}

// Decodes the two- or three-byte UTF-8 sequence at the start of text; returns
// its length, or 0 when it is not one.
size_t DecodeLatin(std::string_view text, uint32_t& codePoint) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  if ((byte(0) & 0xE0) == 0xC0 && continuation(1)) {
    codePoint = (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    return 2;
  }
  if ((byte(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    codePoint = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    return 3;
  }
  return 0;
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
  std::string folded;
  AppendFoldedForSearch(utf8, folded);
  return folded;
}

void AppendFoldedForSearch(std::string_view utf8, std::string& folded) {
  const size_t start = folded.size();
  const auto addBlank = [&] {
    if (folded.size() > start && folded.back() != ' ') folded += ' ';
  };
  while (!utf8.empty()) {
    const char c = utf8.front();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-') {
      addBlank();
      utf8.remove_prefix(1);
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x80) {
      folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      utf8.remove_prefix(1);
      continue;
    }
    uint32_t codePoint = 0;
    const size_t length = DecodeLatin(utf8, codePoint);
    const std::string_view base = length != 0 ? BaseLetters(codePoint) : std::string_view{};
    const size_t used = length != 0 ? length : 1;
    const uint32_t small = length == 2 ? GreekOrCyrillicSmall(codePoint) : codePoint;
    if (small != codePoint) {
      AppendTwoByte(small, folded);
    } else if (base.empty()) {
      folded.append(utf8.substr(0, used));
    } else {
      folded.append(base);
    }
    utf8.remove_prefix(used);
  }
  if (folded.size() > start && folded.back() == ' ') folded.pop_back();
}

}  // namespace kestrava
