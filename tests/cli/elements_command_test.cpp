/*
 * Runs the elements command on samples of comet and asteroid lines, then checks that find and
 * positions use what was imported. The first two tests work in the run's own directory and tell
 * apart a fault that refuses one line from one that refuses the whole file. The others build a
 * data folder with the shipped files and both samples and name it to each command with --dir. The
 * expected texts rest on the samples' lines and columns, so changing a sample changes them too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

// The slash at the end is needed, as file names are appended directly.
const std::string kFolder = KESTRAVA_TESTS_DIR "/data/minor_bodies/";

// A file that cannot be opened gives an empty string, not an error.
std::string BytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ElementsCommand : public CliFixture {
 protected:
  ElementsCommand() : CliFixture("elements") {}
};

// The good lines are kept, each bad one is named by its number and reason,
// and the status says that some were refused.
TEST_F(ElementsCommand, ImportsTheGoodLinesAndReportsTheBadByNumber) {
  std::string comets = BytesOf(kFolder + "CometEls.txt");
  // This line ends at column 39, so columns 42-49 are empty. Its month 13 is wrong as well, but
  // the message gives one reason. It goes in front of 2P to show that lines after a bad one are
  // still imported.
  comets.insert(comets.find("0002P"), "0099P         2023 13 21.9963  0.337456\n");
  temp_.Write("comets.txt", comets);
  EXPECT_EQ(Run({"import", "comets.txt"}), 1);
  EXPECT_EQ(out_, "4 objects imported from MPC comet lines (4 new, 0 replaced), 1 lines refused; 4 kept\n");
  EXPECT_EQ(err_, "kestrava-cli elements: " + (dir_ / "comets.txt").string() +
                      ": line 4: the eccentricity in columns 42-49, \"\", is not a number\n");
  // A second import adds to the first. The list is in the order of the designations as text, 1
  // before 1P before 2P before 4, whatever was imported first.
  ASSERT_EQ(Run({"import", kFolder + "MPCORB.DAT"}), 0) << err_;
  ASSERT_EQ(Run({"list"}), 0) << err_;
  EXPECT_EQ(out_,
            "1               Ceres                             asteroid  epoch 2022-08-09\n"
            "1P              1P/Halley                         comet     epoch 2022-08-24\n"
            "2P              2P/Encke                          comet     epoch 2022-08-24\n"
            "4               Vesta                             asteroid  epoch 2022-08-09\n"
            "C/2020 K3       C/2020 K3 (Leonard)               comet     epoch 2020-06-01\n"
            "C/2022 E3       C/2022 E3 (ZTF)                   comet     epoch 2022-08-24\n");
  EXPECT_EQ(Run({"remove", "Halley"}), 0) << err_;
  EXPECT_EQ(out_, "1 object removed\n");
  // The second removal fails because the first one was kept between runs.
  EXPECT_EQ(Run({"remove", "Halley"}), 1);
  EXPECT_EQ(err_, "kestrava-cli elements: no kept object is called 'Halley'\n");
}

TEST_F(ElementsCommand, ARefusedFileSaysSoAndKeepsWhatWasThere) {
  ASSERT_EQ(Run({"import", kFolder + "MPCORB.DAT"}), 0) << err_;
  temp_.Write("cut.txt", BytesOf(kFolder + "CometEls.txt").substr(0, 200));
  EXPECT_EQ(Run({"import", "cut.txt"}), 1);
  EXPECT_NE(err_.find("cut.txt ends in the middle of line 2"), std::string::npos) << err_;
  EXPECT_NE(err_.find("nothing was imported"), std::string::npos) << err_;
  ASSERT_EQ(Run({"list"}), 0);
  EXPECT_EQ(out_,
            "1               Ceres                             asteroid  epoch 2022-08-09\n"
            "4               Vesta                             asteroid  epoch 2022-08-09\n");
  // A missing file name or an unknown action is a fault of the command line, status 2, where a
  // refused file gives 1.
  EXPECT_EQ(Run({"import"}), 2);
  EXPECT_EQ(Run({"rename", "x"}), 2);
}

class ImportedObjects : public CliFixture {
 protected:
  ImportedObjects() : CliFixture("") {}

  // A folder with the shipped files and the fixture's comets and asteroids,
  // and one asteroid known only by its provisional designation (Ceres's
  // elements under the packed "K25A00B").
  std::string FolderWithElements() {
    const std::string data = ShippedDataBut("none");
    std::string asteroids = BytesOf(kFolder + "MPCORB.DAT");
    std::string provisional = asteroids.substr(0, asteroids.find('\n'));
    // The packed designation fills the same seven columns as Ceres's number, so the elements after
    // it stay in place. K25 unpacks to 2025, and A00B to AB.
    provisional.replace(0, 7, "K25A00B");
    // MPC's lines carry the readable name from column 167 on. Cutting before it leaves the packed
    // form as the only name, or the object would still be called Ceres.
    provisional.resize(166);
    // The sample has to end with a line break, or the added line would run on from its last one.
    temp_.Write("more.txt", asteroids + provisional + "\n");
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(Run({"elements", "import", kFolder + "CometEls.txt", "--dir", data}), 0) << err_;
    EXPECT_EQ(Run({"elements", "import", "more.txt", "--dir", data}), 0) << err_;
    return data;
  }
};

// Found by name, number and designation, the card with the elements' epoch
// and a warning once the instant is over a year from it.
TEST_F(ImportedObjects, AreFoundByNameNumberAndDesignationWithTheirEpoch) {
  const std::string data = FolderWithElements();
  const struct {
    const char* Typed;
    const char* Found;
  } cases[] = {
      {"1P", "1P/Halley\n"},       {"Halley", "1P/Halley\n"}, {"Ceres", "Ceres\n"},
      {"4", "Vesta\n"},            {"2025 AB", "2025 AB\n"},   {"C/2022 E3", "C/2022 E3 (ZTF)\n"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Run({"find", c.Typed, "--date", "2023-02-01", "--time", "22:00", "--dir", data}), 0)
        << c.Typed << ": " << err_;
    // The expected name includes the line break, so it must be the card's whole first line.
    EXPECT_TRUE(out_.starts_with(c.Found)) << c.Typed << ": " << out_;
  }
  ASSERT_EQ(Run({"find", "Ceres", "--date", "2023-02-01", "--time", "22:00", "--dir", data}), 0);
  EXPECT_NE(out_.find("  Type                  asteroid\n"), std::string::npos) << out_;
  // 2023-02-01 is 176 days after the epoch, so the line ends right after the date; 2023-08-20,
  // used next, is 376 days after it and brings the warning.
  EXPECT_NE(out_.find("  Elements              epoch 2022-08-09\n"), std::string::npos) << out_;
  ASSERT_EQ(Run({"find", "Ceres", "--date", "2023-08-20", "--time", "22:00", "--dir", data}), 0);
  EXPECT_NE(out_.find("  Elements              epoch 2022-08-09, over a year away"),
            std::string::npos)
      << out_;
  ASSERT_EQ(Run({"find", "1P", "--json", "--date", "2023-02-01", "--dir", data}), 0);
  EXPECT_NE(out_.find("\"element_epoch\":\"2022-08-24\""), std::string::npos) << out_;
}

TEST_F(ImportedObjects, StandInThePositionsTableAfterThePlanets) {
  const std::string data = FolderWithElements();
  ASSERT_EQ(Run({"positions", "--date", "2023-02-01", "--time", "22:00", "--dir", data}), 0)
      << err_;
  // The Moon has row 10 and the imported objects go on from row 11; the offsets in the output give
  // their order.
  const size_t moon = out_.find("  10 Moon"), ceres = out_.find("  11 Ceres"),
               zft = out_.find(" C/2022 E3 (ZTF) ");
  EXPECT_NE(moon, std::string::npos) << out_;
  EXPECT_LT(moon, ceres) << out_;
  EXPECT_NE(zft, std::string::npos) << out_;
}

}  // namespace
}  // namespace kestrava
