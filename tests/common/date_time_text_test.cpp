/*
 * Checks how typed dates and times are split into numbers and which texts give an empty optional.
 * The readers judge the form only: 2001-02-30 and 25:61:99 come back as written, so a caller has
 * to check the ranges itself.
 */
#include "common/date_time_text.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

// With slashes the month comes first unless that number cannot be one: 1/5/2026 is 5 January, but
// 21/12/2026 is 21 December. 13/13/2026 fits neither order and keeps month 13.
TEST(ReadTypedDate, ReadsIsoDayMonthYearAndUsOrder) {
  struct Case {
    const char* text;
    int year, month, day;
  } cases[] = {
      {"2026-12-21", 2026, 12, 21}, {"2026-1-5", 2026, 1, 5},     {" 2026-12-21\t", 2026, 12, 21},
      {"21.12.2026", 2026, 12, 21}, {"5.1.2026.", 2026, 1, 5},    {"12/21/2026", 2026, 12, 21},
      {"1/5/2026", 2026, 1, 5},     {"21/12/2026", 2026, 12, 21}, {"13/13/2026", 2026, 13, 13},
      {"2001-02-30", 2001, 2, 30},  {"1850-13-00", 1850, 13, 0},
  };
  for (const Case& c : cases) {
    const auto date = ReadTypedDate(c.text);
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(date->Year, c.year) << c.text;
    EXPECT_EQ(date->Month, c.month) << c.text;
    EXPECT_EQ(date->Day, c.day) << c.text;
  }
}

TEST(ReadTypedDate, RefusesEveryOtherText) {
  // The year needs four digits and comes first with dashes, last with points or slashes.
  for (const char* text : {"", "abc", "2026", "2026-12", "2026-12-21-1", "26-12-21", "2026-123-1",
                           "21-12-2026", "2026/12/21", "21.12.26", "21.12.2026..", "2026-12-2x",
                           "2026 12 21", "2026-+1-21", "2026-12-21 9:30"}) {
    EXPECT_FALSE(ReadTypedDate(text).has_value()) << text;
  }
}

// Parts left out count as zero, so "9" is 9:00:00.
TEST(ReadTypedTime, ReadsHoursMinutesAndSeconds) {
  struct Case {
    const char* text;
    int hour, minute, second;
  } cases[] = {{"21:00:00", 21, 0, 0}, {"9:30", 9, 30, 0},       {"9", 9, 0, 0},
               {" 9:5:1 ", 9, 5, 1},   {"25:61:99", 25, 61, 99}, {"00:00", 0, 0, 0}};
  for (const Case& c : cases) {
    const auto time = ReadTypedTime(c.text);
    ASSERT_TRUE(time.has_value()) << c.text;
    EXPECT_EQ(time->Hour, c.hour) << c.text;
    EXPECT_EQ(time->Minute, c.minute) << c.text;
    EXPECT_EQ(time->Second, c.second) << c.text;
  }
}

TEST(ReadTypedTime, RefusesEveryOtherText) {
  // Blanks are accepted around a time but not inside it, and a colon needs digits on both sides.
  for (const char* text : {"", ":", "9:", ":30", "9.30", "123:00", "9:30:00:00", "-5:00", "9h30",
                           "ab:cd", "9:30 pm", "9 : 30"}) {
    EXPECT_FALSE(ReadTypedTime(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace kestrava
