#include "search/name_fold.h"

#include <array>
#include <cstdint>

namespace kestrava {

namespace {

using namespace std::string_view_literals;

// Lower-case Greek letters from U+03B1 (alpha) to U+03C9 (omega); U+03C2 is
// the final sigma.
constexpr std::array<std::string_view, 25> kGreek = {
    "alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
    "kappa", "lambda", "mu",      "nu",    "xi",      "omicron", "pi",   "rho",   "sigma",
    "sigma", "tau",    "upsilon", "phi",   "chi",     "psi",     "omega"};

// Base letters of U+00C0..U+017F (Latin-1 Supplement and Latin Extended-A);
// 0 where the character is not a letter with an accent.
constexpr std::string_view kLatinBase =
    "aaaaaaaceeeeiiii"     // C0..CF
    "dnooooo\0ouuuuyts"    // D0..DF (D7 is the multiplication sign)
    "aaaaaaaceeeeiiii"     // E0..EF
    "dnooooo\0ouuuuyty"    // F0..FF (F7 is the division sign)
    "aaaaaaccccccccdd"     // 100..10F
    "ddeeeeeeeeeegggg"     // 110..11F
    "gggghhhhiiiiiiii"     // 120..12F
    "iijjjjkkklllllll"     // 130..13F
    "lllnnnnnnnnnoooo"     // 140..14F
    "oooorrrrrrssssss"     // 150..15F
    "ssttttttuuuuuuuu"     // 160..16F
    "uuuuwwyyyzzzzzzs"sv;  // 170..17F
static_assert(kLatinBase.size() == 0x180 - 0xC0);

// Decodes one UTF-8 character; returns 0 and length 1 for a malformed byte.
uint32_t DecodeUtf8(std::string_view text, size_t& length) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t count = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
  if (count == 0 || count > text.size()) {
    length = 1;
    return 0;
  }
  uint32_t code = count == 1 ? lead : lead & (0x7F >> count);
  for (size_t i = 1; i < count; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      length = 1;
      return 0;
    }
    code = (code << 6) | (byte(i) & 0x3F);
  }
  length = count;
  return code;
}

std::string_view GreekName(uint32_t code) {
  if (code >= 0x391 && code <= 0x3A9 && code != 0x3A2) code += 0x20;  // capitals
  if (code >= 0x3B1 && code <= 0x3C9) return kGreek[code - 0x3B1];
  return {};
}

}  // namespace

std::string_view GreekLetterName(std::string_view utf8, size_t& length) {
  if (utf8.empty()) return {};
  const std::string_view name = GreekName(DecodeUtf8(utf8, length));
  if (name.empty()) length = 0;
  return name;
}

std::string FoldName(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  while (!utf8.empty()) {
    size_t length = 1;
    const uint32_t code = DecodeUtf8(utf8, length);
    utf8.remove_prefix(length);
    if (code >= '0' && code <= '9') {
      folded.push_back(static_cast<char>(code));
    } else if (code >= 'a' && code <= 'z') {
      folded.push_back(static_cast<char>(code));
    } else if (code >= 'A' && code <= 'Z') {
      folded.push_back(static_cast<char>(code - 'A' + 'a'));
    } else if (code >= 0xC0 && code <= 0x17F) {
      if (code == 0xC6 || code == 0xE6) {
        folded += "ae";
      } else if (code == 0xDF) {
        folded += "ss";
      } else if (const char base = kLatinBase[code - 0xC0]; base != '\0') {
        folded.push_back(base);
      }
    } else if (const std::string_view greek = GreekName(code); !greek.empty()) {
      folded += greek;
    }
  }
  return folded;
}

}  // namespace kestrava
