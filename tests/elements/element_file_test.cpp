/*
 * Checks the readers of orbital elements from single packed fields up to whole files. Most sample
 * lines come from the data folder through LineOf, and the fault tests overwrite or cut their
 * columns so that the exact message can be foretold. A line reader gives an orbit, a fault, or
 * neither when the line holds nothing to import. The text reader gathers these into elements and
 * numbered faults, or gives one reason for refusing the whole text. The last test sends the same
 * text through the file reader, which must agree with the text reader.
 */
#include "elements/element_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "elements/element_lines.h"

namespace kestrava {
namespace {

const std::string kFolder = KESTRAVA_TESTS_DIR "/data/minor_bodies/";

// Lines count from 1: number 3 calls getline three times and returns the third line without its
// LF. A file that cannot be opened gives an empty string.
std::string LineOf(const std::string& file, int number) {
  std::ifstream in(kFolder + file);
  std::string line;
  for (int i = 0; i < number; ++i) std::getline(in, line);
  return line;
}

// The MPC's own examples of its packed forms (minorplanetcenter.net,
// "Packed Provisional and Permanent Designations", "Packed Dates").
TEST(PackedForms, UnpackAsTheMinorPlanetCenterWritesThem) {
  const struct {
    const char* Packed;
    const char* Unpacked;
  } designations[] = {
      {"00001", "1"},           {"A0001", "100001"},       {"a0001", "360001"},
      {"~0000", "620000"},      {"~000z", "620061"},       {"K25A00B", "2025 AB"},
      {"J95X01A", "1995 XA1"},  {"K07Tf8A", "2007 TA418"}, {"I98S00A", "1898 SA"},
      {"K22E030", "2022 E3"},
  };
  // The first character of a packed number counts tens of thousands, with A as 10 and a as 36:
  // a0001 is 36 * 10000 + 1 = 360001. From 620000 on, a tilde leads four base-62 digits, so ~000z
  // is 620000 + 61. In K07Tf8A, K07 is 2007 and f8 is 41 * 10 + 8 = 418, written after the letters
  // T and A.
  for (const auto& d : designations) {
    EXPECT_EQ(UnpackedDesignation(d.Packed).value_or("none"), d.Unpacked) << d.Packed;
  }
  // In order: nothing at all, number zero, one digit short, a lower-case half-month letter, an
  // unknown century letter, a year that is not digits, and a character outside base 62.
  for (const char* bad : {"", "00000", "0000", "K25a00B", "Z25A00B", "K2#A00B", "~00!0"}) {
    EXPECT_FALSE(UnpackedDesignation(bad)) << bad;
  }
  EXPECT_EQ(UnpackedEpoch("K2555").value_or(0), 2460800.5);  // 2025 May 5
  EXPECT_EQ(UnpackedEpoch("J981V").value_or(0), 2450844.5);  // 1998 Jan 31
  // Month letters end at C for December, so D would be month 13; the second date has day 0.
  EXPECT_FALSE(UnpackedEpoch("K25D1"));
  EXPECT_FALSE(UnpackedEpoch("K2550"));
}

TEST(ElementLines, ReadEachFormatsFieldsAndNames) {
  const ElementLine ceres = ReadMpcorbLine(LineOf("MPCORB.DAT", 1));
  ASSERT_TRUE(ceres.Read) << ceres.Fault;
  EXPECT_EQ(ceres.Read->Name, "Ceres");
  EXPECT_EQ(ceres.Read->Designation, "1");
  EXPECT_EQ(ceres.Read->Kind, BodyKind::Asteroid);
  EXPECT_EQ(ceres.Read->EpochJd, 2459800.5);  // K2289: 2022 Aug 9
  // The line holds the semi-major axis and the eccentricity, and the reader derives the perihelion
  // distance as a(1 - e), here about 2.549 au. Being computed, it is compared with a few units of
  // rounding allowed, while numbers taken straight from the line must match exactly.
  EXPECT_DOUBLE_EQ(ceres.Read->PerihelionAu, 2.7666190 * (1 - 0.0786358));
  EXPECT_EQ(ceres.Read->AbsoluteMagnitude, 3.33);
  EXPECT_EQ(ceres.Read->Slope, 0.12);

  const ElementLine halley = ReadCometLine(LineOf("CometEls.txt", 3));
  ASSERT_TRUE(halley.Read) << halley.Fault;
  EXPECT_EQ(halley.Read->Name, "1P/Halley");
  EXPECT_EQ(halley.Read->Designation, "1P");
  EXPECT_EQ(halley.Read->Kind, BodyKind::Comet);
  EXPECT_DOUBLE_EQ(halley.Read->PerihelionJd, 2446483.5 + 0.695);  // 1986 Feb 22.695
  EXPECT_EQ(halley.Read->EpochJd, 2459815.5);                       // 2022 Aug 24
  EXPECT_EQ(halley.Read->Slope, 6);

  // A comet without an epoch is taken at its perihelion.
  const ElementLine leonard = ReadCometLine(LineOf("CometEls.txt", 1));
  ASSERT_TRUE(leonard.Read) << leonard.Fault;
  EXPECT_EQ(leonard.Read->Designation, "C/2020 K3");
  EXPECT_EQ(leonard.Read->EpochJd, leonard.Read->PerihelionJd);

  const ElementLine zft = ReadEdbLine(LineOf("elements.edb", 6));
  ASSERT_TRUE(zft.Read) << zft.Fault;
  EXPECT_EQ(zft.Read->Designation, "C/2022 E3");
  EXPECT_EQ(zft.Read->Eccentricity, 1.000278);
  const ElementLine parabola = ReadEdbLine(LineOf("elements.edb", 5));
  ASSERT_TRUE(parabola.Read) << parabola.Fault;
  // A parabolic line has no field for the eccentricity, so the reader must supply 1. The node is
  // checked too because it stands after the perihelion distance here, but before the argument of
  // perihelion in a hyperbolic line.
  EXPECT_EQ(parabola.Read->Eccentricity, 1);
  EXPECT_EQ(parabola.Read->PerihelionAu, 1.583069);
  EXPECT_EQ(parabola.Read->NodeDeg, 28.3546);
}

TEST(ElementLines, FaultsNameTheFieldAndWhatIsWrong) {
  std::string comet = LineOf("CometEls.txt", 3);
  std::string badQ = comet;
  // Positions in replace count from 0 and the columns in the messages from 1, so position 30 with
  // length 9 is columns 31-39. Each replacement is as long as what it covers; otherwise the later
  // fields would shift and a different fault could come first.
  badQ.replace(30, 9, " 0.5x8630");
  std::string negativeQ = comet;
  negativeQ.replace(30, 9, "-0.598630");
  std::string badMonth = comet;
  badMonth.replace(19, 2, "13");
  std::string asteroid = LineOf("MPCORB.DAT", 1);
  std::string badEpoch = asteroid;
  badEpoch.replace(20, 5, "K22Z9");
  std::string open = asteroid;
  // An eccentricity above 1 is a readable number, so this fault has to come from the check on the
  // orbit and not from the parsing of the field.
  open.replace(70, 9, "1.0786358");
  const struct {
    ElementLine Read;
    const char* Fault;
  } cases[] = {
      {ReadCometLine(badQ), "the perihelion distance in columns 31-39, \"0.5x8630\", is not a number"},
      {ReadCometLine(negativeQ), "the perihelion distance, -0.598630, is not from 0 to 1e6 au"},
      {ReadCometLine(badMonth), "the perihelion date in columns 15-29 is not a date"},
      {ReadCometLine(comet.substr(0, 60)), "the ascending node in columns 62-69, \"\", is not a number"},
      {ReadMpcorbLine(badEpoch), "the epoch in columns 21-25 is not a packed date"},
      {ReadMpcorbLine(open), "the semi-major axis and eccentricity give no closed orbit"},
      {ReadEdbLine("Sirius,f,6:45:09,-16:42:58,-1.4,2000"), "not an elliptic, hyperbolic or parabolic orbit"},
      {ReadEdbLine("X,h,1/12.7/2023,109,302,145,1.0002,1.1,1950,7.5,4"), "the equinox is not 2000"},
      {ReadEdbLine("X,p,1/12.7/2023,109,302,1.1"), "fewer than 10 fields"},
      {ReadEdbLine("X,p,13/12.7/2023,109,302,1.1,8,2000,1,1"), "field 3, \"13/12.7/2023\", is not a month/day/year date"},
      {ReadEdbLine("X,e,10,80,73,2.7,0,0.07,x,8/9/2022,2000,H3.3,0.12"), "field 9, \"x\", is not a number"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.Read.Read);
    EXPECT_EQ(c.Read.Fault, c.Fault);
  }
  // Blank lines and comments are a third outcome, neither an orbit nor a fault, so an importer can
  // pass over them without reporting anything.
  for (const char* none : {"", "   ", "# a comment", "\r"}) {
    const ElementLine read = ReadEdbLine(none);
    EXPECT_TRUE(!read.Read && read.Fault.empty()) << none;
  }
}

// MPCORB.DAT's heading is no fault; every other line that cannot be read is
// reported by its number (counted over LF, CR LF and lone CR line ends alike)
// and the rest imported.
TEST(ElementFile, ImportsTheGoodLinesAndNumbersTheBad) {
  const std::string ceres = LineOf("MPCORB.DAT", 1), vesta = LineOf("MPCORB.DAT", 2);
  const std::string text = "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n"
                           "Des'n     H     G   Epoch     M        Peri.\r\n"
                           "-------------------------------------------------\n" +
                           ceres + "\r\n" + "\r\n" + ceres.substr(0, 70) + "\r" +
                           vesta.substr(0, 20) + "XXXXX" + vesta.substr(25) + "\n" + vesta + "\n";
  const ElementReading reading = ReadElementText(text);
  EXPECT_EQ(reading.Unread, "");
  EXPECT_EQ(reading.Format, ElementFormat::Mpcorb);
  ASSERT_EQ(reading.Elements.size(), 2u);
  EXPECT_EQ(reading.Elements[0].Name, "Ceres");
  EXPECT_EQ(reading.Elements[1].Name, "Vesta");
  ASSERT_EQ(reading.Faults.size(), 2u);
  EXPECT_EQ(reading.Faults[0].Line, 6);
  EXPECT_EQ(reading.Faults[0].Reason, "the eccentricity in columns 71-79, \"\", is not a number");
  EXPECT_EQ(reading.Faults[1].Line, 7);
}

TEST(ElementFile, RefusesACutBinaryOrEmptyFileWhole) {
  const std::string comet = LineOf("CometEls.txt", 3);
  // The first two texts begin with a good comet line, yet no element may come back from them. The
  // binary text needs its length of 7, since its zero bytes would otherwise end it early, and its
  // literal is split because the E would be read as part of the hex escape.
  const struct {
    std::string Text;
    const char* Unread;
  } cases[] = {
      {comet + "\n" + comet.substr(0, 50),
       "ends in the middle of line 2 (the argument of perihelion in columns 52-59, \"\", is not a "
       "number): the file looks cut short"},
      {comet + "\n" + std::string("\x7f" "ELF\0\0\1", 7) + "\n", "holds binary data (line 2)"},
      {"\n\n# nothing\n", "holds no orbital elements"},
      {"this is no element file\n", "holds no line of orbital elements that can be read"},
  };
  for (const auto& c : cases) {
    const ElementReading reading = ReadElementText(c.Text);
    EXPECT_EQ(reading.Unread, c.Unread);
    EXPECT_TRUE(reading.Elements.empty());
  }
  // A last line without its line end that reads is taken.
  EXPECT_EQ(ReadElementText(comet + "\n" + comet).Elements.size(), 2u);
}

// The file is read in blocks of a mebibyte: lines across a block's end, CR LF
// split between two blocks, come out as from the text whole.
TEST(ElementFile, ReadsAFileInBlocksAsTheTextWhole) {
  const std::string comet = LineOf("CometEls.txt", 4);
  // The text grows past 3 MiB, so it crosses at least three block ends. The size so far picks each
  // line end, LF when it divides by 3 and CR LF otherwise, which mixes the two kinds.
  std::string text;
  while (text.size() < (3u << 20)) text += comet + (text.size() % 3 ? "\r\n" : "\n");
  // The bad line comes after all the filler, so its number is right only if every line end before
  // it was counted once. The comet after it shows that reading goes on.
  text += "bad line\r\n" + comet + "\r\n";
  const std::string file = ::testing::TempDir() + "/blocks.txt";
  // The unnamed stream is closed at the end of this statement, so the file is complete before it
  // is read. Binary mode keeps the line ends as written.
  std::ofstream(file, std::ios::binary) << text;
  const ElementReading whole = ReadElementText(text), blocks = ReadElementFile(file);
  EXPECT_EQ(blocks.Unread, "");
  EXPECT_EQ(blocks.Elements.size(), whole.Elements.size());
  ASSERT_EQ(blocks.Faults.size(), 1u);
  EXPECT_EQ(blocks.Faults[0].Line, whole.Faults[0].Line);
  EXPECT_EQ(ReadElementFile(file + ".missing").Unread, "No such file or directory");
}

}  // namespace
}  // namespace kestrava
