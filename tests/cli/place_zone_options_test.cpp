// --place, --zone and --elevation, read once for every command of a place and
// a time, and kestrava.conf and the computer's zone for what they leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

using namespace std::chrono;

// MJD 40587 is 1970 January 1, 0h UT.
double MjdOf(sys_seconds utc) {
  // The epoch of sys_seconds is that same instant, so the seconds since then divided by 86400 are
  // the days to add: 2026-01-15 12:00 UT gives 40587 + 20468.5 = 61055.5.
  return 40587.0 + static_cast<double>(utc.time_since_epoch().count()) / 86400.0;
}

// Runs the positions command in a directory that holds the city list and the ephemeris, so that
// tests can name a place and use the default method. A run leaves its text in out_ and err_;
// MjdOfRun and FirstLines pick the computed instant and the heading out of it, so they must be
// read before the next run.
class PlaceZoneOptions : public CliFixture {
 protected:
  PlaceZoneOptions() : CliFixture("positions") {
    std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / "places.txt",
                               dir_ / "places.txt");
    // The true sky's ephemeris, as the working directory has it.
    std::filesystem::create_symlink(std::filesystem::path(KESTRAVA_DATA_DIR) / "EPHEM.CHB",
                                    dir_ / "EPHEM.CHB");
  }
  // The instant the JSON output was computed for.
  double MjdOfRun(std::vector<std::string> args) {
    // The clock is what is tried here; the classic sky needs no ephemeris file.
    args.insert(args.end(), {"--json", "--method", "classic"});
    // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
    // value; after a failed run the search below still takes place.
    EXPECT_EQ(Run(args), 0) << err_;
    // The six characters of "mjd": are skipped to reach the number. A missing key gives 0, far
    // from the expected dates near 61000, so the caller's comparison fails.
    const size_t at = out_.find("\"mjd\":");
    return at == std::string::npos ? 0 : std::strtod(out_.c_str() + at + 6, nullptr);
  }
  // When "MJD" does not occur, find gives npos and substr returns the whole output, which then
  // shows in the failure message.
  std::string FirstLines() { return out_.substr(0, out_.find("MJD")); }
};

TEST_F(PlaceZoneOptions, ThePlaceGivesCoordinatesElevationAndZoneAndHeadsTheTable) {
  // The city is typed without its accent and in small letters; the heading checked below shows
  // that São Paulo is still found.
  ASSERT_EQ(Run({"--place", "sao paulo", "--date", "2026-01-15", "--time", "22:00", "--method",
                 "classic"}),
            0)
      << err_;
  EXPECT_NE(FirstLines().find("Instant    2026-01-15 22:00:00 UTC-3\n"), std::string::npos)
      << FirstLines();
  EXPECT_NE(FirstLines().find("Place      São Paulo, longitude -46.6"), std::string::npos)
      << FirstLines();
  // 22:00 at UTC-3 is 01:00 UT of the next day. The tolerance of 1e-9 day is about 0.09 ms, so an
  // error of one second would be caught.
  EXPECT_NEAR(MjdOfRun({"--place", "sao paulo", "--date", "2026-01-15", "--time", "22:00"}),
              MjdOf(sys_days{2026y / January / 16} + 1h), 1e-9);
  // An option given beside the place wins over the city's value.
  ASSERT_EQ(Run({"--place", "São Paulo", "--zone", "UTC", "--elevation", "12", "--date",
                 "2026-01-15", "--time", "22:00"}),
            0)
      << err_;
  // 22:00 stays the reading of the clock, but --zone UTC replaces the city's UTC-3.
  EXPECT_NE(FirstLines().find("22:00:00 UTC+0\n"), std::string::npos) << FirstLines();
  EXPECT_NE(FirstLines().find(", 12 m\n"), std::string::npos) << FirstLines();
  // A skipped time heads the table as the clock showed it.
  ASSERT_EQ(Run({"--zone", "Europe/Berlin", "--longitude", "13.4", "--latitude", "52.5", "--date",
                 "2026-03-29", "--time", "02:30"}),
            0)
      << err_;
  // 02:30 falls in the hour from 02:00 to 03:00 that the clock skips that night, so the heading
  // shows 03:30 with the summer offset.
  EXPECT_NE(FirstLines().find("Instant    2026-03-29 03:30:00 CEST (UTC+2)\n"), std::string::npos)
      << FirstLines();
}

TEST_F(PlaceZoneOptions, TheZoneReadsDateAndTimeOnItsClockAcrossItsChanges) {
  const std::vector<std::string> place = {"--longitude", "13.4", "--latitude", "52.5"};
  const struct {
    const char* zone;
    const char* date;
    const char* time;
    sys_seconds utc;
  } cases[] = {
      {"Europe/Berlin", "2026-01-15", "22:00", sys_days{2026y / January / 15} + 21h},
      {"Europe/Berlin", "2026-07-15", "22:00", sys_days{2026y / July / 15} + 20h},
      // Skipped: on to 03:30 summer time; repeated: the first pass.
      {"Europe/Berlin", "2026-03-29", "02:30", sys_days{2026y / March / 29} + 1h + 30min},
      {"Europe/Berlin", "2026-10-25", "02:30", sys_days{2026y / October / 25} + 30min},
      {"America/New_York", "2026-03-08", "02:30", sys_days{2026y / March / 8} + 7h + 30min},
      {"America/New_York", "2026-11-01", "01:30", sys_days{2026y / November / 1} + 5h + 30min},
      // Half an hour of summer time on an offset of ten and a half hours.
      {"Australia/Lord_Howe", "2026-01-15", "22:00", sys_days{2026y / January / 15} + 11h},
      {"Australia/Lord_Howe", "2026-07-15", "22:00", sys_days{2026y / July / 15} + 11h + 30min},
      {"Australia/Sydney", "2026-01-15", "22:00", sys_days{2026y / January / 15} + 11h},
      {"UTC+09:00", "2026-01-15", "21:00", sys_days{2026y / January / 15} + 12h},
      // Links of the zone database to Tokyo's and Los Angeles's zones.
      {"Japan", "2026-01-15", "21:00", sys_days{2026y / January / 15} + 12h},
      {"PST8PDT", "2026-07-15", "21:00", sys_days{2026y / July / 16} + 4h},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
    std::vector<std::string> args = place;
    args.insert(args.end(), {"--zone", c.zone, "--date", c.date, "--time", c.time});
    EXPECT_NEAR(MjdOfRun(args), MjdOf(c.utc), 1e-9);
  }
}

TEST_F(PlaceZoneOptions, KestravaConfsZoneIsCheckedAsTheOptionIsAndALoopOfLinksReadsAsNoFile) {
  temp_.Write("kestrava.conf", "zone = JST\n");
  EXPECT_EQ(Run({"--longitude", "0", "--latitude", "0"}), 2);
  EXPECT_NE(err_.find("kestrava.conf: 'JST' is neither a time zone"), std::string::npos) << err_;
  // A kestrava.conf that is a loop of links reads as none.
  std::filesystem::remove(dir_ / "kestrava.conf");
  std::filesystem::create_symlink("loop.conf", dir_ / "kestrava.conf");
  std::filesystem::create_symlink("kestrava.conf", dir_ / "loop.conf");
  EXPECT_EQ(Run({"--longitude", "0", "--latitude", "0", "--zone", "UTC"}), 0) << err_;
}

TEST_F(PlaceZoneOptions, KestravaConfThenTheComputersZoneGiveTheClockLeftOut) {
  const std::vector<std::string> asked = {"--longitude", "13.4",       "--latitude", "52.5",
                                          "--date",      "2026-01-15", "--time",     "22:00"};
  // zone_ plays the computer's zone. With neither --zone nor kestrava.conf present, 22:00 is read
  // in Berlin at UTC+1, giving 21:00 UT.
  zone_ = "Europe/Berlin";
  EXPECT_NEAR(MjdOfRun(asked), MjdOf(sys_days{2026y / January / 15} + 21h), 1e-9);
  // zone_ is still Berlin here, so the move to 11:00 UT shows that the file comes before the
  // computer's zone: 22:00 is now read at Lord Howe's January offset of UTC+11.
  temp_.Write("kestrava.conf", "place = Lord Howe\nzone = Australia/Lord_Howe\nelevation = 3\n");
  EXPECT_NEAR(MjdOfRun(asked), MjdOf(sys_days{2026y / January / 15} + 11h), 1e-9);
  ASSERT_EQ(Run(asked), 0) << err_;
  EXPECT_NE(FirstLines().find("22:00:00 UTC+11\n"), std::string::npos) << FirstLines();
  // Options and file are merged value by value: the name and the 3 m come from the file, while the
  // coordinates of the command line replace Lord Howe's own.
  EXPECT_NE(FirstLines().find("Place      Lord Howe, longitude 13.4000, latitude 52.5000, 3 m"),
            std::string::npos)
      << FirstLines();
}

// "2026-01-15T21:00:00Z".
std::string IsoText(sys_seconds utc) {
  // floor rounds towards the past, so the remainder is a time of day from 0h up to 24h even for an
  // instant before 1970, where a plain cast would leave it negative.
  const sys_days day = floor<days>(utc);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{utc - day};
  char text[32];
  // A four-digit year makes 20 characters, which fit the buffer with the closing zero.
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// The texts after every "prefix" of the output, each to the end of its line.
std::vector<std::string> EachAfter(const std::string& out, const std::string& prefix) {
  std::vector<std::string> found;
  // The search resumes one character past the start of the last match, so it always moves forward
  // and keeps the order of the output.
  for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1)) {
    const size_t start = at + prefix.size();
    // A value ends at a comma as well as at a newline, which cuts a JSON value from the key after
    // it. With neither left, the huge length computed from npos is clamped by substr to the end of
    // the text.
    found.push_back(out.substr(start, out.find_first_of(",\n", start) - start));
  }
  return found;
}

// Checks each range in forms that must agree: the clock shown in the table, its UTC lines, and the
// JSON keys. The step counts elapsed time: from 02:00 to 03:00 on 2026-10-25 in Berlin is two
// hours of UT, 00:00 to 02:00, so a step of 30m gives five instants, not three.
TEST_F(PlaceZoneOptions, ARangeReadsItsEndsOnTheZonesClockAndStepsByElapsedTime) {
  const struct {
    // Where it differs from --zone, as Asia/Tokyo does from Europe/Berlin, a run that ignored the
    // option would show the wrong clock.
    const char* computerZone;
    std::vector<std::string> zone;  // --zone and its value, or nothing
    const char* from;
    const char* to;
    const char* step;
    std::vector<sys_seconds> utc;
    std::vector<std::string> clock;  // the table's Instant lines
  } cases[] = {
      {"Asia/Tokyo",
       {"--zone", "Europe/Berlin"},
       "2026-01-15 22:00",
       "2026-01-15 23:00",
       "30m",
       {sys_days{2026y / January / 15} + 21h, sys_days{2026y / January / 15} + 21h + 30min,
        sys_days{2026y / January / 15} + 22h},
       {"2026-01-15 22:00:00 CET (UTC+1)", "2026-01-15 22:30:00 CET (UTC+1)",
        "2026-01-15 23:00:00 CET (UTC+1)"}},
      // Into summer time: 30 minutes of UT apart, the clock jumps from 01:30 to 03:00.
      {"Asia/Tokyo",
       {"--zone", "Europe/Berlin"},
       "2026-03-29 01:30",
       "2026-03-29 03:30",
       "30m",
       {sys_days{2026y / March / 29} + 30min, sys_days{2026y / March / 29} + 1h,
        sys_days{2026y / March / 29} + 1h + 30min},
       {"2026-03-29 01:30:00 CET (UTC+1)", "2026-03-29 03:00:00 CEST (UTC+2)",
        "2026-03-29 03:30:00 CEST (UTC+2)"}},
      // A skipped start moves on to 03:30 summer time, which is also the end.
      {"Asia/Tokyo",
       {"--zone", "Europe/Berlin"},
       "2026-03-29 02:30",
       "2026-03-29 03:30",
       "30m",
       {sys_days{2026y / March / 29} + 1h + 30min},
       {"2026-03-29 03:30:00 CEST (UTC+2)"}},
      // Out of summer time: the repeated hour is shown twice, the start is its
      // first pass.
      {"Asia/Tokyo",
       {"--zone", "Europe/Berlin"},
       "2026-10-25 02:00",
       "2026-10-25 03:00",
       "30m",
       {sys_days{2026y / October / 25}, sys_days{2026y / October / 25} + 30min,
        sys_days{2026y / October / 25} + 1h, sys_days{2026y / October / 25} + 1h + 30min,
        sys_days{2026y / October / 25} + 2h},
       {"2026-10-25 02:00:00 CEST (UTC+2)", "2026-10-25 02:30:00 CEST (UTC+2)",
        "2026-10-25 02:00:00 CET (UTC+1)", "2026-10-25 02:30:00 CET (UTC+1)",
        "2026-10-25 03:00:00 CET (UTC+1)"}},
      // No --zone: the computer's zone, here across New York's change.
      {"America/New_York",
       {},
       "2026-03-08 01:00",
       "2026-03-08 04:00",
       "1h",
       {sys_days{2026y / March / 8} + 6h, sys_days{2026y / March / 8} + 7h,
        sys_days{2026y / March / 8} + 8h},
       {"2026-03-08 01:00:00 EST (UTC-5)", "2026-03-08 03:00:00 EDT (UTC-4)",
        "2026-03-08 04:00:00 EDT (UTC-4)"}},
      // The classic clock whatever the computer's zone.
      {"Europe/Berlin",
       {"--zone", "UTC+09:00"},
       "2026-01-15 21:00",
       "2026-01-15 22:00",
       "30m",
       {sys_days{2026y / January / 15} + 12h, sys_days{2026y / January / 15} + 12h + 30min,
        sys_days{2026y / January / 15} + 13h},
       {"2026-01-15 21:00:00 UTC+9", "2026-01-15 21:30:00 UTC+9", "2026-01-15 22:00:00 UTC+9"}},
  };
  for (const auto& c : cases) {
    // c.zone[1] is the option's value; the case without --zone has no such element, hence the test
    // for empty.
    SCOPED_TRACE(std::string(c.computerZone) + " " + (c.zone.empty() ? "" : c.zone[1]) + " " +
                 c.from);
    zone_ = c.computerZone;
    // --from and --to take date and time as two separate arguments, so the text is cut at its
    // first space.
    const auto split = [](const char* text) {
      const std::string t = text;
      return std::vector<std::string>{t.substr(0, t.find(' ')), t.substr(t.find(' ') + 1)};
    };
    std::vector<std::string> args = {"--longitude", "13.4",     "--latitude",
                                     "52.5",        "--method", "classic"};
    args.insert(args.end(), c.zone.begin(), c.zone.end());
    args.push_back("--from");
    for (const std::string& word : split(c.from)) args.push_back(word);
    args.push_back("--to");
    for (const std::string& word : split(c.to)) args.push_back(word);
    args.insert(args.end(), {"--step", c.step});

    ASSERT_EQ(Run(args), 0) << err_;
    EXPECT_EQ(EachAfter(out_, "Instant    "), c.clock);
    std::vector<std::string> utcLines;
    for (const sys_seconds utc : c.utc) utcLines.push_back(IsoText(utc));
    EXPECT_EQ(EachAfter(out_, "UTC        "), utcLines);

    args.push_back("--json");
    ASSERT_EQ(Run(args), 0) << err_;
    std::vector<std::string> utcKeys;
    // EachAfter keeps the quotes of a JSON string, so the expected texts get them too.
    for (const std::string& line : utcLines) utcKeys.push_back("\"" + line + "\"");
    EXPECT_EQ(EachAfter(out_, "\"utc\":"), utcKeys);
    const std::vector<std::string> mjds = EachAfter(out_, "\"mjd\":");
    // Fatal on purpose: the loop below uses the positions in mjds to index c.utc.
    ASSERT_EQ(mjds.size(), c.utc.size());
    for (size_t i = 0; i < mjds.size(); ++i) {
      EXPECT_NEAR(std::strtod(mjds[i].c_str(), nullptr), MjdOf(c.utc[i]), 1e-9) << i;
    }
  }
}

TEST_F(PlaceZoneOptions, AnUnknownZoneOrPlaceGetsOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--zone", "Mars/Olympus_Mons"}, "--zone: 'Mars/Olympus_Mons' is neither a time zone"},
      {{"--zone", "UTC+15"}, "--zone: 'UTC+15'"},
      // Names outside the zone database, which the time-zone libraries read
      // as zones at UTC+0.
      {{"--zone", "Berlin"},
       "--zone: 'Berlin' is neither a time zone such as Europe/Berlin nor an offset such as "
       "UTC+09:00 (did you mean Europe/Berlin?)\n"},
      {{"--zone", "Tokio"}, "(did you mean Asia/Tokyo?)\n"},
      {{"--zone", "PST"}, "--zone: 'PST' is neither a time zone"},
      {{"--place", "qqxqzz"}, "--place: no city of the list matches 'qqxqzz'"},
      {{"--elevation", "9001", "--longitude", "0", "--latitude", "0"}, "--elevation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run(c.args), 2);
    EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
  }
}

}  // namespace
}  // namespace kestrava
