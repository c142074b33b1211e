/*
 * Checks the line-keeping text behind key and value settings: Parse splits it, Value looks a key
 * up, Set changes or adds a line, and Text gives the whole back.
 */
#include "catalog/key_value_text.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(KeyValueText, ReadsKeysWithBlanksAndAnyLineEnd) {
  const KeyValueText text = KeyValueText::Parse(
      "# comment = not a key\r\n  place =  São Paulo \r\nzone=\n\nmethod = "
      "true\rodd line\nmethod = classic");
  EXPECT_EQ(text.Value("place"), "São Paulo");
  EXPECT_EQ(text.Value("zone"), "");
  EXPECT_EQ(text.Value("method"), "classic") << "the last line of a key counts";
  EXPECT_EQ(text.Value("# comment"), std::nullopt);
  EXPECT_EQ(text.Value("elevation"), std::nullopt);
  EXPECT_EQ(text.MalformedLines(), std::vector<size_t>{6});
}

TEST(KeyValueText, SetKeepsEveryOtherLineAsItStands) {
  KeyValueText text = KeyValueText::Parse(
      "# mine\r\nplace = Berlin\ntelescope port = 7624\nodd line\nzone   =   Europe/Berlin\n");
  text.Set("place", "Kraków");
  text.Set("zone", "Europe/Berlin");  // unchanged: the line keeps its own spacing
  text.Set("elevation", "219", "metres");
  text.Set("method", "", "");
  // The CR LF comes back as a plain line feed. Added keys follow one empty line, and an empty
  // comment writes none.
  EXPECT_EQ(text.Text(),
            "# mine\nplace = Kraków\ntelescope port = 7624\nodd line\nzone   =   Europe/Berlin\n"
            "\n# metres\nelevation = 219\nmethod =\n");
  EXPECT_EQ(KeyValueText::Parse(text.Text()).Value("elevation"), "219");
}

}  // namespace
}  // namespace kestrava
