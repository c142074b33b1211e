#include "search/searchable_sky.h"

#include <gtest/gtest.h>

#include "catalog/temp_dir.h"
#include "search/sky_object.h"

namespace kestrava {
namespace {

std::string BestName(const SearchableSky& names, std::string_view typed) {
  const SearchAnswer answer = names.Index.Find(typed, 1);
  return answer.Matches.empty() ? "" : SkyObjectOf(names.Sky, answer.Matches.front().Object).Name;
}

// A window asks at every keystroke: a file is read, and its fault reported,
// once for each state of it, and what could be read is searched.
TEST(SearchableSkyCache, ReadsEachStateOfAFileOnceAndKeepsWhatCouldBeRead) {
  TempDir dir;
  dir.Write("CONSTNAM.TBL", "Lyr\tLyra\tLyrae\t283.5\t36.5\n");
  dir.Write("STARNAME.TBL", "91262\t279.2347\tnot a place\n");  // DEEPSKY.TBL is missing
  SearchableSkyCache cache(dir.Path());
  CollectedMessages messages;
  const std::shared_ptr<const SearchableSky> first = cache.Current(messages);
  for (int keystroke = 0; keystroke < 3; ++keystroke) EXPECT_EQ(cache.Current(messages), first);
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("STARNAME.TBL"), std::string::npos) << messages.All()[0];
  EXPECT_NE(messages.All()[1].find("DEEPSKY.TBL"), std::string::npos) << messages.All()[1];
  EXPECT_EQ(BestName(*first, "Lyra"), "Lyra");
  EXPECT_EQ(BestName(*first, "Jupiter"), "Jupiter");

  // The star file mended: only it is read again, and its star is found.
  dir.Write("STARNAME.TBL", "91262\t279.2347\t38.7837\t0.03\tLyr\tVega\tα\t3\t\t172167\n");
  const std::shared_ptr<const SearchableSky> mended = cache.Current(messages);
  EXPECT_EQ(messages.All().size(), 2u);
  EXPECT_EQ(BestName(*mended, "Vega"), "Vega");
  EXPECT_EQ(BestName(*mended, "Lyra"), "Lyra");
  // The earlier answer is still whole for a window that holds it.
  EXPECT_TRUE(first->Sky.Stars.empty());
  EXPECT_EQ(BestName(*first, "Lyra"), "Lyra");
}

}  // namespace
}  // namespace kestrava
