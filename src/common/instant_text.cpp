/*
 * Writes instants and places as short texts. Instants go through MinuteText, which rounds to the
 * minute and splits date from time; the clock forms add the zone's offset to the MJD first, the
 * UTC form does not. NamedPlaceText builds on PlaceText.
 */
#include "common/instant_text.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "common/number_writer.h"

namespace kestrava {

namespace {

std::string MinuteText(double mjd) {
  using namespace std::chrono;
  // Rounded before it is split, so 23:59:40 carries into 00:00 of the next day. The floor also
  // holds before 1970, where a bare cast would cut towards zero.
  const auto minutes = static_cast<long long>(std::floor((mjd - kMjdOfUnixEpoch) * 1440 + 0.5));
  const sys_time<std::chrono::minutes> at{std::chrono::minutes{minutes}};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<std::chrono::minutes> time{at - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
  return text;
}

std::string OffsetText(double offsetDays) {
  // An offset of -3.5 hours gives -210 minutes: 3 whole hours and 30 over, "UTC-3:30".
  const long minutes = std::lround(offsetDays * 1440);
  if (minutes == 0) return "UTC";
  const long size = std::labs(minutes);
  std::string text = std::string("UTC") + (minutes < 0 ? "-" : "+") + std::to_string(size / 60);
  if (size % 60 != 0)
    text += ":" + std::string(size % 60 < 10 ? "0" : "") + std::to_string(size % 60);
  return text;
}

}  // namespace

std::string ClockInstantText(const Instant& at, std::string_view zone) {
  const std::string onClock = MinuteText(at.Mjd + at.ZoneOffsetDays);
  if (!zone.empty()) return onClock + " " + std::string(zone);
  return onClock + " (" + OffsetText(at.ZoneOffsetDays) + ")";
}

std::string ClockDateText(const Instant& at) {
  const std::string onClock = MinuteText(at.Mjd + at.ZoneOffsetDays);
  // Taken from the rounded minute, so it agrees with ClockInstantText just before midnight.
  return onClock.substr(0, onClock.find(' '));
}

std::string UtcInstantText(const Instant& at) {
  return MinuteText(at.Mjd) + " UTC";
}

std::string PlaceText(const Observer& where) {
  // Folds the longitude into -180 to 180: 200 becomes -160 and reads 160.00° W.
  const double east = std::remainder(where.Longitude, 360.0);
  return FixedText(std::fabs(east), 2) + "\u00b0 " + (east < 0 ? "W" : "E") + ", " +
         FixedText(std::fabs(where.Latitude), 2) + "\u00b0 " + (where.Latitude < 0 ? "S" : "N");
}

std::string NamedPlaceText(const Observer& where) {
  return where.Name.empty() ? PlaceText(where) : where.Name + ", " + PlaceText(where);
}

}  // namespace kestrava
