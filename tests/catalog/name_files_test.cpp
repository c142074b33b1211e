/*
 * Feeds tab-separated tables to the readers of star names, deep-sky objects, constellation names
 * and star motions, mostly as text in a stream and sometimes as files on disk. A reader returns
 * the rows it could read and puts its complaints into the CollectedMessages handed to it, so the
 * tests check the list and the messages together. A faulty line ends a list but keeps the rows
 * before it, while an unreadable position angle costs only the angle. Motions are read on their
 * own and joined to the stars afterwards by Hipparcos number. The last test runs the loaders over
 * the real data directory.
 */
#include "catalog/name_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// Ten fields, with the ninth left blank: the two tabs after the 3 hold the empty Variable, and
// 172167 is the tenth.
constexpr const char* kVegaLine = "91262\t279.2347\t38.7837\t0.03\tLyr\tVega\tα\t3\t\t172167\n";
// Also ten fields, without the optional eleventh for the position angle. Being a string_view, it
// lets the tests cut off the line end with substr and append fields of their own.
constexpr std::string_view kM31Line =
    "NGC 224\tM 31\ts\t3.44\t189.1\t61.7\t10.6847\t41.26875\tAnd\tAndromeda Galaxy\n";

TEST(NameFiles, ReadEveryFieldOfAGoodLine) {
  CollectedMessages messages;
  std::istringstream stars(kVegaLine);
  const std::vector<NamedStar> star = ReadNamedStars(stars, "S", messages);
  ASSERT_EQ(star.size(), 1u);
  EXPECT_EQ(star[0].Hip, 91262);
  EXPECT_DOUBLE_EQ(star[0].RaJ2000, 279.2347);
  EXPECT_DOUBLE_EQ(star[0].DecJ2000, 38.7837);
  EXPECT_DOUBLE_EQ(star[0].Magnitude, 0.03);
  EXPECT_EQ(star[0].Constellation, "Lyr");
  EXPECT_EQ(star[0].ProperName, "Vega");
  EXPECT_EQ(star[0].Bayer, "α");
  EXPECT_EQ(star[0].Flamsteed, "3");
  EXPECT_EQ(star[0].Variable, "");
  EXPECT_EQ(star[0].Hd, 172167);

  // The second line leaves its fourth to sixth fields blank, yet the tabs stay, so the position is
  // still found in fields seven and eight.
  std::istringstream deepSky(std::string(kM31Line) +
                             "M 40\tWN 4\tpos\t\t\t\t185.5999\t58.0833\tUMa\t\n");
  const std::vector<DeepSkyObject> objects = ReadDeepSkyObjects(deepSky, "D", messages);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].Id, "NGC 224");
  EXPECT_EQ(objects[0].OtherId, "M 31");
  EXPECT_EQ(DeepSkyTypeName(objects[0].Type), "spiral galaxy");
  EXPECT_EQ(objects[0].Magnitude, 3.44);
  EXPECT_EQ(objects[0].MajorArcmin, 189.1);
  EXPECT_EQ(objects[0].MinorArcmin, 61.7);
  EXPECT_EQ(objects[0].Constellation, "And");
  EXPECT_EQ(objects[0].CommonName, "Andromeda Galaxy");
  // A blank number is allowed and simply gives no value. Text such as "bright" in the same field
  // is a fault that ends the list.
  EXPECT_FALSE(objects[1].Magnitude || objects[1].MajorArcmin || objects[1].MinorArcmin);

  // The line ends in CR LF: the carriage return must not make the last number, 36, malformed.
  std::istringstream names("Lyr\tLyra\tLyrae\t284\t36\r\n");
  const std::vector<ConstellationName> lyra = ReadConstellationNames(names, "C", messages);
  ASSERT_EQ(lyra.size(), 1u);
  EXPECT_EQ(lyra[0].Genitive, "Lyrae");
  // All three reads above share this collector, so one check covers them.
  EXPECT_TRUE(messages.All().empty());
}

TEST(NameFiles, AFaultyLineEndsTheListWithAMessage) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {std::string(kM31Line) + "NGC 1\tx\n",
       "D, line 2: 2 fields instead of 10 to 11; the list ends after 1"},
      {std::string(kM31Line) + std::string(kM31Line.substr(0, kM31Line.size() - 1)) +
           "\t35\textra\n",
       "D, line 2: 12 fields instead of 10 to 11; the list ends after 1"},
      {"NGC 1\t\tg\tbright\t\t\t1\t2\t\t\n", "D, line 1: a number is malformed"},
      {"NGC 1\t\tg\t\t\t\t360\t2\t\t\n", "D, line 1: a position is out of range"},
      {"NGC 1\t\tg\t\t\t\t1\t-90.5\t\t\n", "D, line 1: a position is out of range"},
      {"NGC 1\t\tg\t\t\t\tnan\t2\t\t\n", "D, line 1: a position is not a number"},
      {"NGC 1\t\tg\tinf\t\t\t1\t2\t\t\n", "D, line 1: a number is malformed"},
      {"\t\tg\t\t\t\t1\t2\t\t\n", "D, line 1: the designation is empty"},
      {"", ""},
      {std::string(kM31Line) + std::string(2000, 'x') + "\n",
       "D, line 2: the line is longer than 1000"},
      {std::string("\0\xff\x01", 3), "D, line 1: 1 fields instead of 10 to 11"},
  };
  // The table pairs each text with the start of its message. A line after a good one also tells
  // how many rows were kept, as in "the list ends after 1".
  for (const Case& c : cases) {
    // One text holds 2000 characters, so only its beginning goes into the trace.
    SCOPED_TRACE(c.text.substr(0, 60));
    CollectedMessages messages;
    std::istringstream in(c.text);
    const std::vector<DeepSkyObject> objects = ReadDeepSkyObjects(in, "D", messages);
    // An empty message marks the empty input, which has no line to be faulty and so gives no
    // complaint.
    if (*c.message == '\0') {
      EXPECT_TRUE(messages.All().empty());
      continue;
    }
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_TRUE(messages.All()[0].starts_with(c.message)) << messages.All()[0];
    EXPECT_EQ(objects.size(), c.text.starts_with("NGC 224") ? 1u : 0u);
  }
  CollectedMessages messages;
  // The field count is right at ten, so only the letter before the number can be the fault.
  std::istringstream badHip("x91262\t279\t38\t0\tLyr\tVega\t\t\t\t\n");
  EXPECT_TRUE(ReadNamedStars(badHip, "S", messages).empty());
  // Five fields as required, but the second, the name, is blank.
  std::istringstream noName("Lyr\t\tLyrae\t284\t36\n");
  EXPECT_TRUE(ReadConstellationNames(noName, "C", messages).empty());
  EXPECT_EQ(messages.All().size(), 2u);
}

TEST(NameFiles, ThePositionAngleIsReadWhenGivenAndUnknownWhenMissingOrUnreadable) {
  // The ten fields of M31 without their line end, then the eleventh, if any.
  const std::string tenFields(kM31Line.substr(0, kM31Line.size() - 1));
  struct Case {
    std::string line;
    // The angle expected from the line; nullopt means the object is kept without one. 0 is a real
    // angle and must not be taken for a missing one, while -5 and 360 are refused.
    std::optional<double> angle;
  } cases[] = {
      {tenFields + "\t35\n", 35},
      {tenFields + "\t0\n", 0},
      {tenFields + "\t179.5\n", 179.5},
      {tenFields + "\n", std::nullopt},
      {tenFields + "\t\n", std::nullopt},
      {tenFields + "\tx\n", std::nullopt},
      {tenFields + "\t35\u00b0\n", std::nullopt},
      {tenFields + "\t 35\n", std::nullopt},
      {tenFields + "\t-5\n", std::nullopt},
      {tenFields + "\t360\n", std::nullopt},
      {tenFields + "\tnan\n", std::nullopt},
      {tenFields + "\tinf\n", std::nullopt},
      {tenFields + "\t1e999\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CollectedMessages messages;
    // The line is given twice so that the second object proves that reading went on past the first
    // copy, whatever its angle was.
    std::istringstream in(c.line + c.line);
    const std::vector<DeepSkyObject> objects = ReadDeepSkyObjects(in, "D", messages);
    // An unreadable angle leaves the object, and the list, as they were.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1].PositionAngle, c.angle);
    EXPECT_EQ(objects[1].CommonName, "Andromeda Galaxy");
    EXPECT_EQ(objects[1].MinorArcmin, 61.7);
    EXPECT_TRUE(messages.All().empty());
  }
}

TEST(NameFiles, StarMotionsAreReadUntilAFaultyLineAndGivenByHipparcosNumber) {
  // Seven fields a line: Hipparcos number, right ascension, declination, two proper motions,
  // parallax and radial velocity. The fourth line has an x for a number, so the well-formed line
  // for star 20 after it is never reached.
  std::istringstream motions(
      "10\t269.4521\t4.6934\t-798.8\t10277.3\t0\t0\n"
      "15\t1\t2\t1\t2\t3\t4\n"  // no such star
      "30\t316.7248\t38.7494\t4155.1\t3258.9\t287.1\t-64.3\n"
      "40\t1\t2\t1\tx\t3\t4\n"
      "20\t1\t2\t1\t2\t3\t4\n");
  CollectedMessages messages;
  const std::vector<StarMotionRow> rows = ReadStarMotions(motions, "M", messages);
  // The rows for 10, 15 and 30 are kept, 15 too, since the reader knows nothing of the stars. The
  // third row is therefore star 30.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_DOUBLE_EQ(rows[2].DecJ2000, 38.7494);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("M, line 4"), std::string::npos) << messages.All()[0];
  std::vector<NamedStar> stars(4);
  // The stars run downwards while the rows run upwards, so a join by position instead of by number
  // would give wrong motions.
  for (int i = 0; i < 4; ++i) stars[i].Hip = 40 - 10 * i;  // 40, 30, 20, 10
  AttachMotions(rows, stars);
  // stars[3] is Hip 10 and stars[1] is Hip 30; the row for 15 finds no star and is passed over.
  EXPECT_DOUBLE_EQ(stars[3].Motion.PmRaMas, -798.8);
  EXPECT_DOUBLE_EQ(stars[3].Motion.PmDecMas, 10277.3);
  EXPECT_DOUBLE_EQ(stars[1].Motion.ParallaxMas, 287.1);
  EXPECT_DOUBLE_EQ(stars[1].Motion.RadialKms, -64.3);
  // The faulty line and all after it give nothing.
  EXPECT_EQ(stars[0].Motion, CatalogueMotion{});
  EXPECT_EQ(stars[2].Motion, CatalogueMotion{});
  // A missing file gives none, without a message.
  TempDir dir;
  EXPECT_TRUE(LoadStarMotions(dir.Path() / "STARMOVE.TBL", messages).empty());
  EXPECT_EQ(messages.All().size(), 1u);
}

TEST(NameFiles, AMissingFileGivesAnEmptyListAndAMessage) {
  TempDir dir;
  CollectedMessages messages;
  EXPECT_TRUE(LoadNamedStars(dir.Path() / kStarNameFileName, messages).empty());
  // On Linux a directory can be opened but not read, which is a different failure from a missing
  // path.
  EXPECT_TRUE(LoadDeepSkyObjects(dir.Path(), messages).empty());  // a directory
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("STARNAME.TBL: cannot be read: No such file"),
            std::string::npos);
  EXPECT_NE(messages.All()[1].find("Is a directory"), std::string::npos);
  // Writing the file at the name that failed above shows that only its absence was at fault.
  const std::filesystem::path written = dir.Write(kStarNameFileName, kVegaLine);
  EXPECT_EQ(LoadNamedStars(written, messages).size(), 1u);
}

// The shipped files load whole; positions checked against SIMBAD's J2000
// places (Vega 18h36m56.34s +38°47′01.3″, M31 00h42m44.3s +41°16′09″).
TEST(NameFiles, ShippedFilesLoadWhole) {
  const std::filesystem::path data(KESTRAVA_DATA_DIR);
  CollectedMessages messages;
  const auto stars = LoadNamedStars(data / kStarNameFileName, messages);
  const auto objects = LoadDeepSkyObjects(data / kDeepSkyFileName, messages);
  const auto constellations = LoadConstellationNames(data / kConstellationNameFileName, messages);
  // A faulty line would end a list with a message, so silence here means that every line was read.
  EXPECT_TRUE(messages.All().empty());
  // These counts are exact: a change to the data files needs the new numbers here.
  EXPECT_EQ(stars.size(), 4870u);
  EXPECT_EQ(objects.size(), 89919u);
  EXPECT_EQ(constellations.size(), 88u);
  const auto vega = std::find_if(stars.begin(), stars.end(),
                                 [](const NamedStar& s) { return s.ProperName == "Vega"; });
  // Stops the test if Vega is missing, because the end iterator must not be dereferenced below.
  ASSERT_NE(vega, stars.end());
  // Hours become degrees by the factor 15: 18 + 0.6 + 0.01565 = 18.61565 hours, which is 279.23475
  // degrees.
  EXPECT_NEAR(vega->RaJ2000, (18 + 36 / 60.0 + 56.34 / 3600) * 15, 0.001);
  EXPECT_NEAR(vega->DecJ2000, 38 + 47 / 60.0 + 1.3 / 3600, 0.001);
  // In the shipped file M 31 stands in Id, whereas the sample line above has it in OtherId.
  const auto m31 = std::find_if(objects.begin(), objects.end(),
                                [](const DeepSkyObject& d) { return d.Id == "M 31"; });
  ASSERT_NE(m31, objects.end());
  // 0.7123056 hours times 15 is about 10.6846 degrees. The tolerance is 0.01 degree, or 36
  // arcseconds, ten times that for Vega.
  EXPECT_NEAR(m31->RaJ2000, (0 + 42 / 60.0 + 44.3 / 3600) * 15, 0.01);
  EXPECT_NEAR(m31->DecJ2000, 41 + 16 / 60.0 + 9 / 3600.0, 0.01);
  // Position angles as OpenNGC gives them: M31 35 degrees, M110 170.
  EXPECT_EQ(m31->PositionAngle, 35);
  const auto m110 = std::find_if(objects.begin(), objects.end(),
                                 [](const DeepSkyObject& d) { return d.Id == "M 110"; });
  ASSERT_NE(m110, objects.end());
  EXPECT_EQ(m110->PositionAngle, 170);
  // Most objects have no angle: 9107 of the 89919 do.
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const DeepSkyObject& d) { return d.PositionAngle.has_value(); }),
            9107);
  // Every Messier number is there once or more.
  for (int m = 1; m <= 110; ++m) {
    // A Messier number may be an object's main or its other designation, so both are searched.
    const std::string id = "M " + std::to_string(m);
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&id](const DeepSkyObject& d) {
      return d.Id == id || d.OtherId == id;
    })) << id;
  }
}

}  // namespace
}  // namespace kestrava
