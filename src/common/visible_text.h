#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// The text with every control character written out, so that no argument,
// file name or device's reply shown to the user can move a terminal's cursor,
// recolour it or retitle it: the C0 controls but the line break, and DEL, as
// \x1b; the C1 controls as \u009b, and as \x9b when they stand as single
// bytes, which a terminal of 8-bit characters obeys. UTF-8 characters and the
// other bytes of a name in another encoding are kept as they are.
std::string VisibleText(std::string_view text);

// How many bytes from `at` make one whole UTF-8 character, 1 to 4; 0 when
// the byte there begins none (a stray or cut byte, an overlong form, a
// surrogate, a code point past U+10FFFF).
size_t CharacterLengthAt(std::string_view text, size_t at);

// The code of the C0 control, DEL or C1 control that the character of that
// length at `at` is; nothing for any other character.
std::optional<unsigned> ControlAt(std::string_view text, size_t at, size_t length);

// How much of the text ends with a whole UTF-8 character: all of it, unless
// its last bytes begin a character whose other bytes are still to come.
size_t WholeCharactersLength(std::string_view text);

}  // namespace kestrava
