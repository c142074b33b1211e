/*
 * Pads UTF-8 text into columns by counting characters, not bytes: "°" takes two bytes but counts
 * once.
 */
#include "common/column_text.h"

namespace kestrava {

size_t DisplayWidth(std::string_view text) {
  size_t width = 0;
  // Continuation bytes of UTF-8 are 10xxxxxx.
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

std::string LeftAligned(std::string_view text, size_t width) {
  std::string aligned(text);
  const size_t shown = DisplayWidth(text);
  if (shown < width) aligned.append(width - shown, ' ');
  return aligned;
}

std::string RightAligned(std::string_view text, size_t width) {
  // Compared before subtracting, because the sizes are unsigned and a wider text would wrap round.
  const size_t shown = DisplayWidth(text);
  std::string aligned(shown < width ? width - shown : 0, ' ');
  return aligned.append(text);
}

}  // namespace kestrava
