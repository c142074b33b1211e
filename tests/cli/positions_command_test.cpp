/*
 * Checks the positions command from its arguments to its status, output and error text. The runs
 * return a CliResult, which small text readers take apart: one for table lines, one for the JSON
 * body objects, one for single JSON values and one for the lines of a range. Single instants are
 * tested first, then ranges, and the two are compared with each other. Two shared argument lists
 * serve as bases that the tests copy and edit by position, so the order of their words matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "astro/ephemeris_bytes.h"
#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

class PositionsCommand : public CliFixture {
 protected:
  PositionsCommand() : CliFixture("positions") {}

  // Puts the settings file into the test's temporary folder. Call it before the run that should
  // read it.
  void WriteSettings(const std::string& text) const { temp_.Write("KESTRAV.INI", text); }
};

// The published values are those of the classic method.
const std::vector<std::string> kNewYear2000 = {
    "--method", "classic",     "--date", "2000-01-01", "--time",
    "12:00:00", "--longitude", "135",    "--latitude", "35"};

// The table line of one body.
std::string LineOf(const std::string& table, const std::string& name) {
  // The name must have a space on both sides, so "Io" is not found inside a longer word. The first
  // matching line wins, and an empty text means that the body is not listed, which some tests
  // expect.
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" " + name + " ") != std::string::npos) return line;
  }
  return {};
}

// One body object of the JSON output, its right ascension kept as written.
struct JsonBody {
  // The right ascension stays text so that a test can count its digits; those who need the number
  // convert it with std::stod.
  int slot = 0;
  std::string name;
  std::string ra;
  double dec = 0, azimuth = 0, altitude = 0;
};

// Tries to read a body at each place where an object starts with the slot key. The format fixes
// the order of the first six keys, and later keys are ignored. An object that does not yield all
// six values is left out without a message, so callers check the number of bodies before they
// index the result.
std::vector<JsonBody> BodiesOf(const std::string& json) {
  std::vector<JsonBody> bodies;
  const std::string start = "{\"slot\":";
  for (size_t at = json.find(start); at != std::string::npos; at = json.find(start, at + 1)) {
    JsonBody body;
    // The widths 31 and 63 in the format leave one char of each array for the terminating zero.
    // Change them together.
    char name[32], ra[64];
    if (std::sscanf(json.c_str() + at,
                    "{\"slot\":%d, \"name\":\"%31[^\"]\", \"ra\":%63[^,], \"dec\":%lf, "
                    "\"azimuth\":%lf, \"altitude\":%lf}",
                    &body.slot, name, ra, &body.dec, &body.azimuth, &body.altitude) == 6) {
      body.name = name;
      body.ra = ra;
      bodies.push_back(body);
    }
  }
  return bodies;
}

TEST_F(PositionsCommand, TableShowsThePublishedSun) {
  // Published example values: the Sun of 2000-01-01 12:00 local at longitude
  // 135, latitude 35; Jupiter and Saturn have set.
  const CliResult r = RunCli(kNewYear2000);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The same right ascension is expected in two forms: 280.121 degrees / 15 = 18.6747 hours, which
  // is 18h 40m 29s.
  const std::string sun = LineOf(r.out, "Sun");
  // Azimuth from north through east: the Sun stands just east of south.
  for (const char* field : {"280.121", "-23.113", "179.20", "31.88", "18h 40m 29.1s"}) {
    EXPECT_NE(sun.find(field), std::string::npos) << field << " in " << sun;
  }
  EXPECT_EQ(sun.find("below horizon"), std::string::npos);
  EXPECT_NE(LineOf(r.out, "Jupiter").find("below horizon"), std::string::npos);
  EXPECT_NE(LineOf(r.out, "Moon").find("244.81"), std::string::npos);
  // Noon at UTC+9 is 03:00 UTC, and 3 / 24 = 0.125 of a day after the midnight that begins MJD
  // 51544.
  EXPECT_NE(r.out.find("51544.125"), std::string::npos);
}

TEST_F(PositionsCommand, JsonCarriesEveryBodyAtFullPrecision) {
  std::vector<std::string> args = kNewYear2000;
  args.push_back("--json");
  const CliResult r = RunCli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // With 0 as its second argument rfind tries only the start of the text, so this is a prefix
  // test. The sidereal angle is cut short there, which leaves its further digits unchecked.
  EXPECT_EQ(r.out.rfind("{\"mjd\":51544.125, \"sidereal_deg\":279.38158", 0), 0u) << r.out;
  const std::vector<JsonBody> bodies = BodiesOf(r.out);
  ASSERT_EQ(bodies.size(), 10u) << r.out;
  const char* names[] = {"Mercury", "Venus",  "Sun",     "Mars",  "Jupiter",
                         "Saturn",  "Uranus", "Neptune", "Pluto", "Moon"};
  // Slots count from 1 and the vector from 0, so slot i + 1 is at index i. The assertion on the
  // size keeps the indexes in range.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(bodies[i].slot, i + 1);
    EXPECT_EQ(bodies[i].name, names[i]);
  }
  // Published example values for the Sun (slot 3) and the Moon (slot 10).
  EXPECT_NEAR(std::stod(bodies[2].ra), 280.121, 5e-4);
  // The tolerances are half a unit of the last published digit: three decimals allow 5e-4, two
  // allow 5e-3, four allow 5e-5.
  EXPECT_NEAR(bodies[2].dec, -23.113, 5e-4);
  EXPECT_NEAR(bodies[2].azimuth, 179.20, 5e-3);
  EXPECT_NEAR(bodies[2].altitude, 31.88, 5e-3);
  EXPECT_NEAR(std::stod(bodies[9].ra), 218.1066, 5e-5);
  EXPECT_NEAR(bodies[9].dec, -9.4795, 5e-5);
  // Seventeen significant digits round-trip a double.
  EXPECT_GE(bodies[0].ra.size(), 17u);
}

TEST_F(PositionsCommand, PlaceDefaultsToTheSettingsFile) {
  // The first two lines are the longitude and the latitude, with leading blanks and CRLF ends as
  // the reader must accept them.
  WriteSettings(" 135\r\n 35\r\n\"markfile.mrk\"\r\n .7\r\n .7\r\n .5\r\n");
  const CliResult explicitPlace = RunCli(kNewYear2000);
  const CliResult fromWorkingDir =
      RunCli({"--method", "classic", "--date", "2000-01-01", "--time", "12:00:00"});
  // Gives the longitude but not the latitude, so one half of the place comes from the command line
  // and the other from the file in --dir. The output must still equal that of the fully explicit
  // run.
  const CliResult fromDir = RunCli({"--method", "classic", "--date", "2000-01-01", "--time",
                                    "12:00:00", "--longitude", "135", "--dir", dir_});
  ASSERT_EQ(fromWorkingDir.status, 0) << fromWorkingDir.err;
  EXPECT_EQ(fromWorkingDir.out, explicitPlace.out);
  ASSERT_EQ(fromDir.status, 0) << fromDir.err;
  EXPECT_EQ(fromDir.out, explicitPlace.out);
}

TEST_F(PositionsCommand, MissingSettingsFileIsReported) {
  // Beside kestrava.conf: a folder with neither is a first start's.
  temp_.Write("kestrava.conf", "");
  // No place is given, so the run depends on the settings file. The arguments are well formed,
  // hence status 1 and not 2.
  const CliResult r = RunCli({"--date", "2000-01-01", "--time", "12:00:00"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("KESTRAV.INI"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// Each case spoils one argument of an otherwise good command line, so the error can only be about
// that one. The dates include a day and a month that the calendar lacks, and days before 1900 and
// after 2100.
TEST_F(PositionsCommand, BadArgumentsGetOneLineNamingThem) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"--colour"}, "--colour"},
      {{"--date", "2001-02-30"}, "--date"},
      {{"--date", "2001-13-01"}, "--date"},
      {{"--date", "abc"}, "--date"},
      {{"--date", "1899-12-31"}, "--date"},
      {{"--date", "2101-01-01"}, "--date"},
      {{"--time", "24:00:00"}, "--time"},
      {{"--time", "12:5x:00"}, "--time"},
      {{"--latitude", "90.5"}, "--latitude"},
      {{"--latitude", "north"}, "--latitude"},
      {{"--longitude", "-180.01"}, "--longitude"},
      {{"--longitude", "361"}, "--longitude"},
      {{"--longitude"}, "--longitude"},
      {{"--json=yes"}, "--json"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--date",      "2000-01-01", "--time",     "12:00:00",
                                     "--longitude", "135",        "--latitude", "35"};
    // Replace the good value of the same option, or add the bad argument.
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      // For {"--latitude", "90.5"} the pair at index 6 goes and the bad pair is added at the end.
      // The bare "--longitude" loses its good value in the same way and ends up last, with nothing
      // after it. "--colour" matches no pair, so it is simply added. An option occurs once in the
      // list, so stepping on after the erase misses nothing.
      if (args[i] == c.args[0]) args.erase(args.begin() + i, args.begin() + i + 2);
    }
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The text of one "key":value of a JSON line, from the position `from` on.
std::string ValueOf(const std::string& json, const std::string& key, size_t from = 0) {
  // The quotes and the colon are part of the search, so "ra" does not match "ra_topo". They are
  // also the 3 added to the key's length: in {"mjd":51544.125, the key's quote is at 1 and the
  // value starts at 1 + 3 + 3 = 7. The value runs to the next comma or brace, and text values keep
  // their quotes. A missing key gives an empty text, on which std::stod throws.
  const size_t at = json.find("\"" + key + "\":", from);
  if (at == std::string::npos) return {};
  const size_t start = at + key.size() + 3;
  return json.substr(start, json.find_first_of(",}", start) - start);
}

// The JSON lines of one run.
std::vector<std::string> LinesOf(const std::string& out) {
  // The newline at the end of the output adds no empty entry, so the size is the number of
  // instants printed.
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Tests rely on this order: the first four words are the date and time, which ranges skip with
// begin() + 4, index 3 is the time itself, and "--json" is last so that pop_back() turns the
// output into a table.
const std::vector<std::string> kTokyoEvening = {
    "--date",     "2026-01-15", "--time", "21:00:00",        "--longitude", "139.69",
    "--latitude", "35.69",      "--dir",  KESTRAVA_DATA_DIR, "--json"};

TEST_F(PositionsCommand, TrueIsTheDefaultAndItsJsonCarriesEveryNewKey) {
  const CliResult r = RunCli(kTokyoEvening);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ValueOf(r.out, "method"), "\"true\"");
  // 21:00 at UTC+9 is 12:00 UTC on the same day.
  EXPECT_EQ(ValueOf(r.out, "utc"), "\"2026-01-15T12:00:00Z\"");
  EXPECT_NEAR(std::stod(ValueOf(r.out, "delta_t")), 69.2, 1.5);
  EXPECT_EQ(ValueOf(r.out, "longitude"), "139.69");
  ASSERT_EQ(BodiesOf(r.out).size(), 10u) << r.out;
  const char* keys[] = {"ra_j2000",         "dec_j2000",   "ra_topo",   "dec_topo",
                        "altitude_airless", "distance_au", "magnitude", "illuminated"};
  // Starts the search for each key at its body's own object. std::stod throws on "null" but
  // accepts "nan" and "inf", which is why the result is also tested for being finite.
  for (size_t at = r.out.find("{\"slot\":"); at != std::string::npos;
       at = r.out.find("{\"slot\":", at + 1)) {
    for (const char* key : keys) {
      const std::string value = ValueOf(r.out, key, at);
      EXPECT_TRUE(std::isfinite(std::stod(value))) << key << " at " << at;
    }
  }
  // The classic method, computed quite otherwise, agrees to within its own
  // error (its planets on the 1950.0 equinox: under a degree here), and has
  // none of the new numbers.
  std::vector<std::string> classicArgs = kTokyoEvening;
  classicArgs.insert(classicArgs.end(), {"--method", "classic"});
  const CliResult classic = RunCli(classicArgs);
  ASSERT_EQ(classic.status, 0) << classic.err;
  EXPECT_EQ(ValueOf(classic.out, "method"), "\"classic\"");
  EXPECT_EQ(ValueOf(classic.out, "delta_t"), "null");
  EXPECT_EQ(ValueOf(classic.out, "ra_j2000"), "null");
  const std::vector<JsonBody> sky = BodiesOf(r.out), old = BodiesOf(classic.out);
  ASSERT_EQ(old.size(), 10u);
  for (size_t i = 0; i < sky.size(); ++i) {
    // The remainder brings the difference into -180..180, so 359.5 against 0.5 counts as -1 degree
    // and not as 359.
    EXPECT_NEAR(std::remainder(std::stod(sky[i].ra) - std::stod(old[i].ra), 360), 0, 1.5)
        << sky[i].name;
    EXPECT_NEAR(sky[i].dec, old[i].dec, 1.5) << sky[i].name;
    // On the sky, not in azimuth, which runs fast near the zenith; the Moon
    // has its parallax of about a degree beside.
    const double across = std::remainder(sky[i].azimuth - old[i].azimuth, 360) *
                          std::cos(sky[i].altitude * 3.14159265358979 / 180);
    // The cosine shrinks an azimuth difference to its true width: 10 degrees of azimuth at
    // altitude 85 are only about 0.87 degrees on the sky.
    EXPECT_LT(std::hypot(across, sky[i].altitude - old[i].altitude), 1.6) << sky[i].name;
  }
}

// The planets' moons follow the planets only when asked, each near its
// planet, and the table's name column widens for the longest of them.
TEST_F(PositionsCommand, MoonsAreListedAfterThePlanetsOnlyWhenAsked) {
  std::vector<std::string> args = kTokyoEvening;
  args.push_back("--moons");
  const CliResult json = RunCli(args);
  ASSERT_EQ(json.status, 0) << json.err;
  const std::vector<JsonBody> bodies = BodiesOf(json.out);
  ASSERT_EQ(bodies.size(), 22u) << json.out;
  // Jupiter is slot 5 and Saturn slot 6. The allowed distance is wider for moons with larger
  // orbits, from 0.02 degrees for Enceladus to 0.2 for Callisto.
  const struct {
    int slot;
    const char* name;
    int planetSlot;
    double withinDeg;
  } moons[] = {{11, "Io", 5, 0.05}, {14, "Callisto", 5, 0.2}, {16, "Enceladus", 6, 0.02},
               {20, "Titan", 6, 0.05}, {22, "Iapetus", 6, 0.15}};
  for (const auto& m : moons) {
    const JsonBody& moon = bodies[m.slot - 1];
    const JsonBody& planet = bodies[m.planetSlot - 1];
    EXPECT_EQ(moon.slot, m.slot);
    EXPECT_EQ(moon.name, m.name);
    EXPECT_NEAR(std::remainder(std::stod(moon.ra) - std::stod(planet.ra), 360), 0, m.withinDeg)
        << m.name;
    EXPECT_NEAR(moon.dec, planet.dec, m.withinDeg) << m.name;
  }
  // Leaves "--moons" as the last word, which the pop_back() further down depends on.
  args.erase(std::find(args.begin(), args.end(), "--json"));  // the table
  const CliResult table = RunCli(args);
  ASSERT_EQ(table.status, 0) << table.err;
  const std::string mercury = LineOf(table.out, "Mercury"), enceladus = LineOf(table.out, "Enceladus");
  ASSERT_FALSE(enceladus.empty()) << table.out;
  // Neither name holds an 'h', so the first one in each line belongs to a later column. Equal
  // positions mean that the longer name has not pushed its line to the right.
  EXPECT_EQ(mercury.find('h'), enceladus.find('h')) << mercury << "\n" << enceladus;
  args.pop_back();
  const CliResult planets = RunCli(args);
  EXPECT_NE(LineOf(planets.out, "Mercury"), "");
  EXPECT_EQ(LineOf(planets.out, "Io"), "");
}

TEST_F(PositionsCommand, ARangeGivesOneJsonLinePerInstantAsSingleRunsDo) {
  // From 21:00 to 22:00 in steps of 10 minutes gives 60 / 10 + 1 = 7 instants, since both ends
  // count. --from and --to each take two words, a date and a time.
  std::vector<std::string> args = {"--from",     "2026-01-15", "21:00:00", "--to",
                                   "2026-01-15", "22:00:00",   "--step",   "10m"};
  args.insert(args.end(), kTokyoEvening.begin() + 4, kTokyoEvening.end());
  const CliResult r = RunCli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = LinesOf(r.out);
  ASSERT_EQ(lines.size(), 7u) << "both ends kept";
  EXPECT_EQ(ValueOf(lines[0], "utc"), "\"2026-01-15T12:00:00Z\"");
  EXPECT_EQ(ValueOf(lines[6], "utc"), "\"2026-01-15T13:00:00Z\"");
  std::vector<std::string> single = kTokyoEvening;
  // The time of the third line: 21:00 plus two steps of 10 minutes.
  single[3] = "21:20:00";
  const CliResult one = RunCli(single);
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(ValueOf(lines[2], "utc"), ValueOf(one.out, "utc"));
  const std::vector<JsonBody> inRange = BodiesOf(lines[2]), alone = BodiesOf(one.out);
  ASSERT_EQ(inRange.size(), 10u);
  for (size_t i = 0; i < inRange.size(); ++i) {
    EXPECT_NEAR(std::stod(inRange[i].ra), std::stod(alone[i].ra), 1e-9) << inRange[i].name;
    EXPECT_NEAR(inRange[i].altitude, alone[i].altitude, 1e-9) << inRange[i].name;
  }
  // The table form prints one header, the method, the place and the columns'
  // names, and a block for each instant.
  args.pop_back();
  const CliResult table = RunCli(args);
  ASSERT_EQ(table.status, 0) << table.err;
  // Counts the places where the text occurs in the table. What belongs to the header must occur
  // once, what belongs to an instant seven times.
  auto count = [&table](const std::string& text) {
    size_t found = 0;
    for (size_t at = table.out.find(text); at != std::string::npos;
         at = table.out.find(text, at + 1)) {
      ++found;
    }
    return found;
  };
  EXPECT_EQ(count("Method "), 1u);
  EXPECT_EQ(count("Place "), 1u);
  EXPECT_EQ(count("Slot Body"), 1u);
  EXPECT_EQ(count("Azimuth from north"), 1u);
  EXPECT_EQ(count("Instant "), 7u);
  EXPECT_EQ(count("\u0394T "), 7u);
  EXPECT_EQ(count("Jupiter "), 7u);
  EXPECT_LT(table.out.find("Slot Body"), table.out.find("Mercury"));
}

TEST_F(PositionsCommand, ARangeOverANewMoonCountsEachInstantsAgeFromItsOwnNewMoon) {
  // USNO's new moons: 1999-12-07 22:32 and 2000-01-06 18:14 UT (to the minute).
  const double december = 51519 + (22 + 32 / 60.0) / 24, january = 51549 + (18 + 14 / 60.0) / 24;
  // Noon to midnight in steps of 2 hours gives 7 instants, with the January new moon between the
  // fourth and the fifth.
  const CliResult r = RunCli({"--from", "2000-01-06", "12:00:00", "--to", "2000-01-07", "00:00:00",
                              "--step", "2h", "--zone", "UTC", "--longitude", "13.4",
                              "--latitude", "52.5", "--dir", KESTRAVA_DATA_DIR, "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = LinesOf(r.out);
  ASSERT_EQ(lines.size(), 7u);
  for (const std::string& line : lines) {
    const double mjd = std::stod(ValueOf(line, "mjd"));
    // At 18:00 the MJD is 51549.75, still before the new moon at 51549.7597, so the age counts
    // from December and is about 29.811 days. At 20:00 it counts from January and is about 0.074.
    // One new moon used for the whole range would fail on one side of the change.
    const double age = mjd - (mjd < january ? december : january);
    // 0.002 days are just under 3 minutes, which leaves room for new moon times given only to the
    // minute.
    EXPECT_NEAR(std::stod(ValueOf(line, "moon_age")), age, 0.002) << line.substr(0, 40);
  }
}

TEST_F(PositionsCommand, ARangeOnTheClassicClockKeepsItsBytesWhateverTheComputersZone) {
  // The MJDs the table of the classic clock has always printed: the first
  // instant's, then 10 minutes of days added step by step.
  const std::vector<std::string> mjds = {"61055.5",
                                         "61055.506944444445",
                                         "61055.513888888891",
                                         "61055.520833333336",
                                         "61055.527777777781",
                                         "61055.534722222219",
                                         "61055.541666666664"};
  // Both methods must print the same MJDs, as the clock does not depend on how the bodies are
  // computed.
  for (const char* method : {"classic", "true"}) {
    SCOPED_TRACE(method);
    std::vector<std::string> args = {"--method", method,       "--from",   "2026-01-15", "21:00:00",
                                     "--to",     "2026-01-15", "22:00:00", "--step",     "10m"};
    args.insert(args.end(), kTokyoEvening.begin() + 4, kTokyoEvening.end());
    const CliResult tokyo = RunCli(args);
    ASSERT_EQ(tokyo.status, 0) << tokyo.err;
    const std::vector<std::string> lines = LinesOf(tokyo.out);
    ASSERT_EQ(lines.size(), mjds.size());
    // Compared as text, so a change in the last bit fails. Computing each instant in another way,
    // even one equal on paper, can alter these digits.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(ValueOf(lines[i], "mjd"), mjds[i]) << i;

    // The computer's zone is now Berlin while --zone names the offset that Tokyo has. The output
    // must not change by a byte, so nothing in it may come from the computer's zone once --zone is
    // given.
    zone_ = "Europe/Berlin";
    args.insert(args.end(), {"--zone", "UTC+09:00"});
    const CliResult fixed = RunCli(args);
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out, tokyo.out);
    // Its first line is the single instant's, bit for bit.
    std::vector<std::string> single = {"--method", method, "--zone", "UTC+09:00"};
    single.insert(single.end(), kTokyoEvening.begin(), kTokyoEvening.end());
    const CliResult one = RunCli(single);
    ASSERT_EQ(one.status, 0) << one.err;
    // LinesOf has removed the newline, so it is put back for the comparison.
    EXPECT_EQ(one.out, lines[0] + "\n");
    // The next pass starts with a run without --zone, which needs the computer's zone to be Tokyo
    // again.
    zone_ = "Asia/Tokyo";
  }
}

// The second member is what the error must mention: mostly the option at fault, which for an
// incomplete range is the absent one. The range up to 2099 in steps of one minute would hold some
// 38 million instants, so its message must name the limit of 100000.
TEST_F(PositionsCommand, BadRangesAndMethodsGetOneLineNamingThem) {
  const struct {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"--method", "exact"}, "--method"},
      {{"--from", "2026-01-15", "21:00:00", "--step", "10m"}, "--to"},
      {{"--to", "2026-01-15", "21:00:00"}, "--from"},
      {{"--from", "2026-01-15", "21:00:00", "--to", "2026-01-14", "21:00:00", "--step", "1h"},
       "--to"},
      {{"--from", "2026-01-15", "21:00:00", "--to", "2026-01-16", "21:00:00", "--step", "10x"},
       "--step"},
      {{"--from", "2026-01-15", "--to", "2026-01-16", "21:00:00", "--step", "1h"}, "--from"},
      {{"--from", "2026-01-15", "21:00:00", "--to", "2099-01-16", "21:00:00", "--step", "1m"},
       "100000"},
      {{"--date", "2026-01-15", "--from", "2026-01-15", "21:00:00", "--to", "2026-01-16",
        "21:00:00", "--step", "1h"},
       "--date"},
  };
  // The place is given in full, so no case depends on a settings file.
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--longitude", "135", "--latitude", "35"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << c.named << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST_F(PositionsCommand, AMissingEphemerisIsToldOnceAndEndsWithOne) {
  // No method is named, so the default one runs and needs the ephemeris, which the temporary
  // folder does not hold. The bodies share that one cause, and it must be told in a single line.
  const CliResult r = RunCli({"--longitude", "135", "--latitude", "35"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("EPHEM.CHB"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(PositionsCommand, AnInstantOutsideTheEphemerisIsRefusedWithTheFilesYears) {
  // An ephemeris of 2000-2201: 1950 is refused, and so is a table that
  // starts before 2000, before its first line; 2050 is computed.
  temp_.Write("EPHEM.CHB", EphemerisFromJ2000());
  const std::vector<std::string> place = {"--longitude", "135", "--latitude", "35"};
  const struct {
    std::vector<std::string> args;
    const char* told;  // nullptr: computed
  } cases[] = {
      {{"--date", "1950-01-01", "--time", "12:00:00"}, "not 1950-01-01 12:00 (UTC+9)."},
      {{"--from", "1999-12-31", "21:00:00", "--to", "2000-01-02", "21:00:00", "--step", "1d"},
       "not 1999-12-31 21:00 (UTC+9)."},
      {{"--date", "2050-01-01", "--time", "12:00:00"}, nullptr},
  };
  // The range is the telling case: its first instant, 1999-12-31 21:00 at UTC+9, is 12:00 UTC and
  // about a day too early, while the next, a day later, falls just inside the file's years. The
  // whole table is still refused, with nothing printed.
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), place.begin(), place.end());
    const CliResult r = RunCli(args);
    // A date inside the file's years must work with the same file, which shows that the refusals
    // come from the dates.
    if (c.told == nullptr) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      continue;
    }
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    // The file's span is told in UTC but the refused instant in the user's own zone, as it was
    // typed.
    EXPECT_NE(r.err.find("EPHEM.CHB covers 2000-01-01 11:59 UTC to 2201-01-11 11:53 UTC, " +
                         std::string(c.told)),
              std::string::npos)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// Help is a success: it goes to standard output with status 0, although no place or date is given.
TEST_F(PositionsCommand, HelpPrintsUsage) {
  const CliResult r = RunCli({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("usage: kestrava-cli positions"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace kestrava
