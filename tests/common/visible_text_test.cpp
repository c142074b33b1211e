#include "common/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrava {
namespace {

TEST(VisibleText, ControlsAreWrittenOutAndEveryOtherTextIsKept) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      // A colour change, a window title, a bell and a line overwritten.
      {"\x1b[31mred", "\\x1b[31mred"},
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
      {"tab\there\rover", "tab\\x09here\\x0dover"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      // CSI as a C1 control, in UTF-8 and as an 8-bit byte; NEL as well.
      {"\xc2\x9b" "2J", "\\u009b2J"},
      {"\x9b" "2J", "\\x9b2J"},
      {"\xc2\x85", "\\u0085"},
      // The line break ends a line of a message and stays one.
      {"one\ntwo", "one\ntwo"},
      // UTF-8 text of every length, and U+00A0, the first character past C1.
      {"São Paulo, 東京, 🌙, \xc2\xa0", "São Paulo, 東京, 🌙, \xc2\xa0"},
      // A Latin-1 file name keeps its bytes.
      {"caf\xe9.png", "caf\xe9.png"},
      // A cut or overlong character hides no control: its bytes stand alone,
      // and those of 80 to 9F are C1 controls to an 8-bit terminal.
      {"\xe2\x82", "\xe2\\x82"},
      {"\xc0\x9b", "\xc0\\x9b"},
      {"\xe2\x1b", "\xe2\\x1b"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

TEST(VisibleText, WholeCharactersLengthHoldsBackOnlyACharacterStillToCome) {
  const struct {
    std::string text;
    size_t whole;
  } cases[] = {
      {"", 0},          {"abc", 3},      {"a\xc3", 1},           {"a\xc3\xa9", 3},
      {"a\xe2\x82", 1}, {"a\xf0\x9f\x8c", 1}, {"a\xf0\x9f\x8c\x99", 5}, {"a\x80", 2},
      {"\x1b", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeCharactersLength(c.text), c.whole) << c.text.size();
}

}  // namespace
}  // namespace kestrava
