/*
 * Checks that a typed text finds the right sky object, with the right kind of match and in the
 * right order. NameIndex is built from a SkyCatalogue; Find returns Matches, best first, and
 * Suggestions for a text that matches nothing. A match holds a reference into the catalogue, which
 * SkyObjectOf turns into a name and designations, so index and catalogue have to be used as a
 * pair. The fixture's cases share one catalogue loaded from the data folder, while the last test
 * builds a small one of its own to check the order of bodies.
 */
#include "search/name_index.h"

#include <gtest/gtest.h>

#include <memory>

#include "search/sky_catalogue.h"
#include "search/sky_object.h"

namespace kestrava {
namespace {

// The shipped name files, read once for all cases.
class NameIndexTest : public testing::Test {
 protected:
  // Runs once before the first case. Any message from loading fails the suite here, with its text,
  // since the cases rely on complete name files. The catalogue has to be there first, as the index
  // is made from it.
  static void SetUpTestSuite() {
    CollectedMessages messages;
    sky_ = new SkyCatalogue(LoadSkyCatalogue(KESTRAVA_DATA_DIR, messages));
    ASSERT_TRUE(messages.All().empty()) << messages.All().front();
    index_ = new NameIndex(*sky_);
  }
  static void TearDownTestSuite() {
    // The reverse of the order of making, so that the index does not outlive the catalogue it was
    // built from.
    delete index_;
    delete sky_;
  }

  static std::string BestName(std::string_view typed) {
    const SearchAnswer answer = index_->Find(typed);
    return answer.Matches.empty() ? "" : SkyObjectOf(*sky_, answer.Matches.front().Object).Name;
  }

  // Static because googletest makes a new fixture object for each case; the pair is created in
  // SetUpTestSuite, owned here, and only read by the cases.
  static SkyCatalogue* sky_;
  static NameIndex* index_;
};

SkyCatalogue* NameIndexTest::sky_ = nullptr;
NameIndex* NameIndexTest::index_ = nullptr;

// The kind tells how the text met a name. "andromeda gal" is the start of a name: Beginning.
// "Duck" starts at a later word of "Wild Duck Cluster" and stops before its end: WordBeginning.
// "Duck Cluster" runs from a later word to the end: Word. Case, accents, spaces and hyphens do not
// matter, so "M-31" is still Exact.
TEST_F(NameIndexTest, EveryUsualFormFindsItsObjectFirst) {
  struct Case {
    const char* typed;
    const char* name;  // ObjectName of the best match
    MatchKind kind;
  } cases[] = {
      {"m31", "Andromeda Galaxy", MatchKind::Exact},
      {"M 31", "Andromeda Galaxy", MatchKind::Exact},
      {"M-31", "Andromeda Galaxy", MatchKind::Exact},
      {"Messier 31", "Andromeda Galaxy", MatchKind::Exact},
      {"Andromeda Galaxy", "Andromeda Galaxy", MatchKind::Exact},
      {"andromeda gal", "Andromeda Galaxy", MatchKind::Beginning},
      {"NGC 224", "Andromeda Galaxy", MatchKind::Exact},
      {"ngc224", "Andromeda Galaxy", MatchKind::Exact},
      {"Vega", "Vega", MatchKind::Exact},
      {"VEGA", "Vega", MatchKind::Exact},
      {"Véga", "Vega", MatchKind::Exact},
      {"alpha Lyr", "Vega", MatchKind::Exact},
      {"α Lyr", "Vega", MatchKind::Exact},
      {"alp Lyr", "Vega", MatchKind::Exact},
      {"Alpha Lyrae", "Vega", MatchKind::Exact},
      {"3 Lyr", "Vega", MatchKind::Exact},
      {"HIP 91262", "Vega", MatchKind::Exact},
      {"hip91262", "Vega", MatchKind::Exact},
      {"HD 172167", "Vega", MatchKind::Exact},
      {"Jupiter", "Jupiter", MatchKind::Exact},
      {"moon", "Moon", MatchKind::Exact},
      {"Sun", "Sun", MatchKind::Exact},
      {"Io", "Io", MatchKind::Exact},
      {"ganymede", "Ganymede", MatchKind::Exact},
      {"Jupiter III", "Ganymede", MatchKind::Exact},
      {"Titan", "Titan", MatchKind::Exact},
      {"Saturn VIII", "Iapetus", MatchKind::Exact},
      {"Lyra", "Lyra", MatchKind::Exact},
      {"Lyr", "Lyra", MatchKind::Exact},
      {"UMa", "Ursa Major", MatchKind::Exact},
      {"ursa maj", "Ursa Major", MatchKind::Beginning},
      {"Orion Nebula", "Orion Nebula", MatchKind::Exact},
      {"M 42", "Orion Nebula", MatchKind::Exact},
      {"M40", "M 40", MatchKind::Exact},
      {"Pleiades", "Pleiades", MatchKind::Exact},
      {"Betelgeuse", "Betelgeuse", MatchKind::Exact},
      {"alpha Ori", "Betelgeuse", MatchKind::Exact},
      {"Sirius", "Sirius", MatchKind::Exact},
      {"R Dor", "R Dor", MatchKind::Exact},
      {"v428 and", "V428 And", MatchKind::Exact},
      {"B 33", "Horsehead Nebula", MatchKind::Exact},
      {"IC 434", "IC 434", MatchKind::Exact},
      {"whirlpool", "Whirlpool Galaxy", MatchKind::Beginning},
      {"Duck", "Wild Duck Cluster", MatchKind::WordBeginning},
      {"Duck Cluster", "Wild Duck Cluster", MatchKind::Word},
      {"Sombrero", "Sombrero Galaxy", MatchKind::Beginning},
      // Misspelt names find the name they were meant to be.
      {"Betelguese", "Betelgeuse", MatchKind::Close},
      {"Betelgu", "Betelgeuse", MatchKind::Close},
      {"Sirus", "Sirius", MatchKind::Close},
      {"Andromeda Galxy", "Andromeda Galaxy", MatchKind::Close},
      {"Jupitr", "Jupiter", MatchKind::Close},
      {"Arcturis", "Arcturus", MatchKind::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const SearchAnswer answer = index_->Find(c.typed);
    // Stops the test when nothing was found, because front() of an empty vector is undefined.
    ASSERT_FALSE(answer.Matches.empty());
    EXPECT_EQ(SkyObjectOf(*sky_, answer.Matches.front().Object).Name, c.name);
    EXPECT_EQ(answer.Matches.front().Kind, c.kind);
    // Suggestions belong to a failed search; even a Close match leaves them empty.
    EXPECT_TRUE(answer.Suggestions.empty());
  }
}

// "NGC 99999" has the form of a designation and shares its beginning with many, yet it must not
// pass as a Close match for one of them.
TEST_F(NameIndexTest, UnknownNamesAreNotFoundAndGetSuggestions) {
  for (const char* typed : {"Xyzzy", "Qwertyuiop", "NGC 99999", "zz top"}) {
    SCOPED_TRACE(typed);
    const SearchAnswer answer = index_->Find(typed);
    EXPECT_TRUE(answer.Matches.empty());
    EXPECT_EQ(answer.Suggestions.size(), 5u);
    // Only the beginning of the text is compared, since which names are suggested depends on the
    // name files.
    EXPECT_TRUE(NotFoundText(typed, answer)
                    .starts_with("\"" + std::string(typed) + "\" not found; did you mean "));
  }
  // Without its spaces and hyphens this text is empty, so there is nothing to compare names with:
  // no match, no suggestion, and a message without "did you mean".
  const SearchAnswer nothing = index_->Find(" -- ");
  EXPECT_TRUE(nothing.Matches.empty());
  EXPECT_TRUE(nothing.Suggestions.empty());
  EXPECT_EQ(NotFoundText("", nothing), "\"\" not found");
}

TEST_F(NameIndexTest, TypingShowsTheBestMatchesOnceEach) {
  // "m3" is M3 first, then other Messier numbers beginning so.
  const SearchAnswer m3 = index_->Find("m3", 10);
  ASSERT_EQ(m3.Matches.size(), 10u);
  // Label is the name or designation that was matched, which can differ from the object's own
  // name.
  EXPECT_EQ(m3.Matches.front().Label, "M 3");
  for (size_t i = 1; i < m3.Matches.size(); ++i) {
    EXPECT_EQ(m3.Matches[i].Kind, MatchKind::Beginning);
    // Each match is compared with all before it: an object has several names, and more than one of
    // them may fit the typed text.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(m3.Matches[i].Object == m3.Matches[j].Object);
  }
  // "ve": bodies, then constellations, then the brightest star.
  const SearchAnswer ve = index_->Find("ve", 3);
  ASSERT_EQ(ve.Matches.size(), 3u);
  EXPECT_EQ(SkyObjectOf(*sky_, ve.Matches[0].Object).Name, "Venus");
  EXPECT_EQ(SkyObjectOf(*sky_, ve.Matches[1].Object).Name, "Vela");
  EXPECT_EQ(SkyObjectOf(*sky_, ve.Matches[2].Object).Name, "Vega");
  // A name that is also the start of other names: Andromeda itself first.
  const SearchAnswer andromeda = index_->Find("Andromeda", 5);
  ASSERT_GE(andromeda.Matches.size(), 2u);
  // The constellation's name is matched whole, the galaxy's only at its beginning, so the
  // constellation leads.
  EXPECT_EQ(andromeda.Matches[0].Object.Kind, ObjectKind::Constellation);
  EXPECT_EQ(SkyObjectOf(*sky_, andromeda.Matches[1].Object).Name, "Andromeda Galaxy");
  // A limit of 0 gives no match even for a text that fits exactly.
  EXPECT_TRUE(index_->Find("m31", 0).Matches.empty());
}

// The order is part of the check: for a star Bayer, Flamsteed, HIP, HD; for a deep-sky object the
// Messier number before the NGC number.
TEST_F(NameIndexTest, CardNamesListEveryDesignation) {
  const SearchAnswer vega = index_->Find("Vega");
  ASSERT_FALSE(vega.Matches.empty());
  EXPECT_EQ(SkyObjectOf(*sky_, vega.Matches.front().Object).Designations,
            (std::vector<std::string>{"α Lyr", "3 Lyr", "HIP 91262", "HD 172167"}));
  const SearchAnswer m31 = index_->Find("NGC 224");
  ASSERT_FALSE(m31.Matches.empty());
  EXPECT_EQ(SkyObjectOf(*sky_, m31.Matches.front().Object).Designations,
            (std::vector<std::string>{"M 31", "NGC 224"}));
}

// The bodies are found by the names and designations their list gives, the
// Sun and the Moon before the rest, the rest in the order of the list.
TEST(NameIndex, FindsEveryBodyOfItsCatalogueByName) {
  // Only Bodies is filled, so no star or constellation can appear among the answers. The Sun and
  // the Moon stand behind other bodies on purpose, to show that they are moved forward.
  SkyCatalogue sky;
  sky.Bodies = {{"Mars", BodyKind::Planet},
                {"Ceres", BodyKind::DwarfPlanet, "1 Ceres"},
                {"Moon", BodyKind::Moon},
                {"Makemake", BodyKind::DwarfPlanet},
                {"Sun", BodyKind::Sun}};
  const NameIndex index(sky);
  const SearchAnswer ceres = index.Find("ceres");
  // One match, although the text fits both the name "Ceres" and the last word of "1 Ceres".
  ASSERT_EQ(ceres.Matches.size(), 1u);
  // The reference holds the place in Bodies, where Ceres is the second entry, index 1.
  EXPECT_EQ(ceres.Matches[0].Object, (ObjectRef{ObjectKind::Body, 1}));
  EXPECT_EQ(SkyObjectOf(sky, ceres.Matches[0].Object).Name, "Ceres");
  EXPECT_EQ(SkyObjectOf(sky, ceres.Matches[0].Object).Designations,
            (std::vector<std::string>{"1 Ceres"}));
  const SearchAnswer numbered = index.Find("1 ceres");
  ASSERT_EQ(numbered.Matches.size(), 1u);
  EXPECT_EQ(numbered.Matches[0].Object, ceres.Matches[0].Object);
  // The same object as before, but the label follows the designation that was typed.
  EXPECT_EQ(numbered.Matches[0].Label, "1 Ceres");
  const struct {
    const char* typed;
    // For "m" the list has Mars, Moon, Makemake at 0, 2 and 3. The Moon goes to the front, and
    // Mars and Makemake keep their order.
    std::vector<const char*> names;
  } cases[] = {{"m", {"Moon", "Mars", "Makemake"}}, {"s", {"Sun"}}, {"c", {"Ceres"}}};
  for (const auto& c : cases) {
    const SearchAnswer answer = index.Find(c.typed);
    ASSERT_EQ(answer.Matches.size(), c.names.size()) << c.typed;
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(SkyObjectOf(sky, answer.Matches[i].Object).Name, c.names[i]) << c.typed;
  }
}

}  // namespace
}  // namespace kestrava
