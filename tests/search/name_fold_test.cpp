/*
 * Checks the two steps that let a typed name meet a catalogue name. FoldName reduces a text to
 * plain lower-case letters and digits, spelling out Greek letters and dropping what it has no form
 * for, broken UTF-8 included. TypingDistance then counts the mistakes between two texts that are
 * already in such a form.
 */
#include "search/name_fold.h"

#include <gtest/gtest.h>

#include "common/edit_distance.h"

namespace kestrava {
namespace {

TEST(FoldName, KeepsLettersAndDigitsInOneForm) {
  struct Case {
    const char* text;
    const char* folded;
  } cases[] = {
      {"M 31", "m31"},
      {"NGC\u2009224", "ngc224"},
      {"α Lyr", "alphalyr"},
      {"Α LYR", "alphalyr"},
      {"λ2 Ori", "lambda2ori"},
      {"ω Cen", "omegacen"},
      {"ς", "sigma"},
      {"Véga", "vega"},
      {"Açamar", "acamar"},
      {"Ægir", "aegir"},
      {"Großer Wagen", "grosserwagen"},
      {"Łódź", "lodz"},
      {"Barnard's Loop", "barnardsloop"},
      {"", ""},
      {"\xff\xfe", ""},
      {"\xe2\x82", ""},  // a character cut short
      {"天津四 Deneb", "deneb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FoldName(c.text), c.folded);
  }
}

// A correct beginning costs nothing, so the empty text is at distance 0 from "vega", but letters
// typed beyond the name count: "abc" against an empty name is 3. "betelgu" gets 2, less than the 3
// letters it lacks of the whole name.
TEST(TypingDistance, CountsMistakesAndHalfTypedNames) {
  struct Case {
    const char* typed;
    const char* name;
    int limit;
    int distance;
  } cases[] = {
      {"vega", "vega", 2, 0},
      {"vgea", "vega", 2, 1},              // two letters swapped
      {"sirus", "sirius", 2, 1},           // one left out
      {"betelguese", "betelgeuse", 3, 1},  // a swap is one mistake
      {"btelgeuze", "betelgeuse", 3, 2},
      {"betelgu", "betelgeuse", 3, 2},  // one wrong letter in a beginning
      {"xyzzy", "vega", 2, 3},          // over the limit: limit + 1
      {"", "vega", 9, 0},
      {"abc", "", 9, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.name);
    EXPECT_EQ(TypingDistance(c.typed, c.name, c.limit), c.distance);
  }
}

}  // namespace
}  // namespace kestrava
