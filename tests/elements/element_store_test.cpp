/*
 * Tests the element store through real files in fresh temporary folders. Imports merge into the
 * store by designation, and the results are read back in two ways: all stored orbits, and the
 * smaller set shown in the views. Calls within a test build on each other, so the counts and lists
 * expected late in a test depend on every import and removal before them. One test works without a
 * folder and turns a single orbit into a store line and back.
 */
#include "elements/element_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

const std::string kFolder = KESTRAVA_TESTS_DIR "/data/minor_bodies/";

std::string BytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Keeps the order in which the store returns its orbits, which the callers compare as well. A
// message raised while reading fails the calling test.
std::vector<std::string> DesignationsIn(const std::filesystem::path& folder) {
  CollectedMessages messages;
  std::vector<std::string> designations;
  for (const ImportedOrbit& orbit : StoredElements(folder, messages))
    designations.push_back(orbit.Designation);
  EXPECT_TRUE(messages.All().empty());
  return designations;
}

// Every stored number comes back as it went in, whatever its digits.
TEST(ElementStore, LinesGiveBackTheOrbitExactly) {
  const ElementReading read = ReadElementFile(kFolder + "MPCORB.DAT");
  ASSERT_FALSE(read.Elements.empty());
  ImportedOrbit orbit = read.Elements[0];
  // Both values need about 17 significant digits to survive as text, so a line written with fewer
  // would fail the exact comparisons below. Comparing the two store lines covers the other fields.
  orbit.PerihelionJd = 2459920.3653627038;
  orbit.Eccentricity = 1.0 / 3;
  const std::optional<ImportedOrbit> back = ReadStoreLine(StoreLineOf(orbit));
  ASSERT_TRUE(back);
  EXPECT_EQ(StoreLineOf(*back), StoreLineOf(orbit));
  EXPECT_EQ(back->PerihelionJd, orbit.PerihelionJd);
  EXPECT_EQ(back->Eccentricity, orbit.Eccentricity);
  EXPECT_EQ(back->Name, "Ceres");
  // Refused are an empty line, one with too few fields, one with x as its third field, one with a
  // negative seventh field, and one with a field too many.
  for (const char* bad : {"", "1\tCeres", "1\tCeres\tx\tG\t1\t1\t1\t0\t1\t1\t1\t1\t1",
                          "1\tCeres\ta\tG\t1\t1\t-1\t0\t1\t1\t1\t1\t1",
                          "1\tCeres\ta\tG\t1\t1\t1\t0\t1\t1\t1\t1\t1\textra"}) {
    EXPECT_FALSE(ReadStoreLine(bad)) << bad;
  }
}

TEST(ElementStore, ReimportReplacesByDesignationAndKeepsTheRest) {
  TempDir temp("store");
  const ElementImport comets = ImportElements(temp.Path(), kFolder + "CometEls.txt");
  EXPECT_EQ(comets.Added, 4u);
  const ElementImport asteroids = ImportElements(temp.Path(), kFolder + "MPCORB.DAT");
  EXPECT_EQ(asteroids.Added, 2u);
  EXPECT_EQ(asteroids.Stored, 6u);
  // Encke again, its eccentricity changed, twice in one file: the last wins.
  std::ifstream in(kFolder + "CometEls.txt");
  std::string line, encke;
  while (std::getline(in, line))
    if (line.find("2P/Encke") != std::string::npos) encke = line;
  std::string changed = encke;
  // Position 41 with length 8 is columns 42-49, the eccentricity, and the new text has the same
  // width so that later columns stay in place.
  changed.replace(41, 8, "0.850000");
  const auto again = temp.Write("again.txt", encke + "\n" + changed + "\n");
  const ElementImport replaced = ImportElements(temp.Path(), again);
  EXPECT_EQ(replaced.Unsaved, "");
  EXPECT_EQ(replaced.Added, 0u);
  // The file holds two lines for Encke but counts as one replacement: the count is of bodies, not
  // of lines.
  EXPECT_EQ(replaced.Replaced, 1u);
  EXPECT_EQ(DesignationsIn(temp.Path()),
            (std::vector<std::string>{"1", "1P", "2P", "4", "C/2020 K3", "C/2022 E3"}));
  CollectedMessages messages;
  const std::vector<ImportedOrbit> stored = StoredElements(temp.Path(), messages);
  // Orbits are stored in order of designation, so index 2 is 2P, after 1 and 1P.
  EXPECT_EQ(stored[2].Eccentricity, 0.85);

  // The views read only those that can be bright: not Leonard (H 14.5 beyond 1.5 au).
  const std::shared_ptr<const ImportedBodies> shown = LoadShownElements(temp.Path(), messages);
  ASSERT_TRUE(shown);
  std::vector<std::string> names;
  for (const BodyIdentity& identity : shown->Identities) names.emplace_back(identity.Name);
  // Names follow the order of the designations 1, 1P, 2P, 4 and C/2022 E3, not the alphabet.
  EXPECT_EQ(names, (std::vector<std::string>{"Ceres", "1P/Halley", "2P/Encke", "Vesta",
                                             "C/2022 E3 (ZTF)"}));
  EXPECT_EQ(shown->Identities[1].Designation, "1P");

  std::string reason;
  // A body can be removed by its designation or by its name, even without the 1P/ in front. An
  // unknown name is no failure and gives 0; value_or(9) keeps a failed removal from passing as
  // that 0.
  EXPECT_EQ(RemoveElements(temp.Path(), "Halley", reason).value_or(9), 1u);
  EXPECT_EQ(RemoveElements(temp.Path(), "C/2022 E3", reason).value_or(9), 1u);
  EXPECT_EQ(RemoveElements(temp.Path(), "Vesta", reason).value_or(9), 1u);
  EXPECT_EQ(RemoveElements(temp.Path(), "Pallas", reason).value_or(9), 0u);
  EXPECT_EQ(DesignationsIn(temp.Path()), (std::vector<std::string>{"1", "2P", "C/2020 K3"}));
}

// A file refused whole leaves both store files byte for byte as they were.
TEST(ElementStore, ARefusedFileLeavesTheStoreUntouched) {
  TempDir temp("store");
  ASSERT_EQ(ImportElements(temp.Path(), kFolder + "CometEls.txt").Unsaved, "");
  const std::string store = BytesOf(temp.Path() / kElementStoreFileName);
  const std::string shown = BytesOf(temp.Path() / kShownElementsFileName);
  const std::string asteroid = BytesOf(kFolder + "MPCORB.DAT");

  const auto cut = temp.Write("cut.txt", asteroid.substr(0, asteroid.size() - 120));
  // The length of 4 keeps the leading zero byte, which would otherwise end the string at once.
  const auto binary = temp.Write("binary.txt", asteroid + std::string("\0\x01\x02\n", 4));
  const auto huge = temp.Write("huge.txt", asteroid);
  // Lengthens the file to one byte over the limit without writing the data. The added bytes read
  // as zeros, so the size must be checked before the content, or the reason would be binary data.
  ASSERT_EQ(::truncate(huge.c_str(), kLargestElementFile + 1), 0);
  const struct {
    std::filesystem::path File;
    const char* Unread;
  } cases[] = {
      {cut, "ends in the middle of line 2"},
      {binary, "holds binary data (line 3)"},
      {huge, "larger than"},
      {temp.Path(), "Is a directory"},
  };
  for (const auto& c : cases) {
    const ElementImport refused = ImportElements(temp.Path(), c.File);
    EXPECT_NE(refused.Read.Unread.find(c.Unread), std::string::npos) << refused.Read.Unread;
    // Compared after every refusal, so a change is tied to the file that caused it.
    EXPECT_EQ(BytesOf(temp.Path() / kElementStoreFileName), store);
    EXPECT_EQ(BytesOf(temp.Path() / kShownElementsFileName), shown);
  }
}

}  // namespace
}  // namespace kestrava
