/*
 * Converts between instants and clock readings for zones whose offset from Universal Time may
 * change, and reads and writes such offsets as text. A zone only answers what its offset is at an
 * instant, which gives ReadClock its reading directly. The way back has to be searched:
 * InstantsOfReading tries the offsets found a day either side, and ResolveReading picks one of the
 * results or moves a skipped reading forward.
 */
#include "astro/clock_zone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kestrava {

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Sign, hours and minutes of an offset, as "+09:00" (long) or "+9", "-3:30" (short).
std::string SignedHoursMinutes(seconds fromUtc, bool longForm) {
  const long long total = fromUtc.count();
  // The sign is taken off before dividing, so that -12600 seconds gives 3 hours and 30 minutes.
  // Seconds short of a full minute are dropped.
  const long long magnitude = std::llabs(total);
  const long long h = magnitude / 3600;
  const long long m = magnitude / 60 % 60;
  std::string text(1, total < 0 ? '-' : '+');
  if (longForm && h < 10) text += '0';
  text += std::to_string(h);
  if (longForm || m != 0) {
    text += ':';
    if (m < 10) text += '0';
    text += std::to_string(m);
  }
  return text;
}

// A whole number of one or two decimal digits and nothing else.
std::optional<int> ReadShortNumber(std::string_view text) {
  // The limit on length keeps the value at 99 or less, so it cannot overflow.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A transition lies within a day of the instant that the reading names when
// taken as UT, since no offset reaches a day; the offsets a day either side are
// those before and after it.
constexpr hours kTransitionWindow{24};

}  // namespace

std::string FixedClockZone::Id() const {
  return "UTC" + SignedHoursMinutes(fromUtc_, true);
}

ZoneOffset FixedClockZone::OffsetAt(UtcSeconds) const {
  return {fromUtc_, Id()};
}

std::optional<seconds> ReadFixedOffsetText(std::string_view text) {
  if (!text.starts_with("UTC")) return std::nullopt;
  text.remove_prefix(3);
  if (text.empty()) return seconds{0};
  const char sign = text.front();
  if (sign != '+' && sign != '-') return std::nullopt;
  text.remove_prefix(1);
  // "9", "09", "9:30", "09:30", "0930": the minutes are the two digits after
  // the colon, or the last two of three or four digits.
  const size_t colon = text.find(':');
  // "0930" gives 2 digits of hours, "930" gives 1, and "9" or "09" are hours throughout.
  const size_t hourDigits = colon != std::string_view::npos ? colon
                            : text.size() > 2               ? text.size() - 2
                                                            : text.size();
  const auto h = ReadShortNumber(text.substr(0, hourDigits));
  std::string_view minuteText = text.substr(hourDigits);
  if (colon != std::string_view::npos) minuteText.remove_prefix(1);
  // Minutes may be missing only when there is no colon: "9:" passes an empty text to
  // ReadShortNumber and is refused.
  const auto m = minuteText.empty() && colon == std::string_view::npos
                     ? std::optional<int>(0)
                     : ReadShortNumber(minuteText);
  // A single digit of minutes is refused, so "9:5" is not taken for 9:05 or 9:50.
  if (!h || !m || minuteText.size() == 1 || *m > 59) return std::nullopt;
  const seconds magnitude = hours{*h} + minutes{*m};
  // The limit applies to the sum, so 14:00 passes and 14:30 does not.
  if (magnitude > kLargestZoneOffset) return std::nullopt;
  return sign == '-' ? -magnitude : magnitude;
}

UtcSeconds UtcSecondsOf(double mjd) {
  // Rounded, because the fraction of a day is seldom exact in binary and cutting it off could lose
  // a second.
  return UtcSeconds(seconds(std::llround((mjd - kMjdOfUnixEpoch) * 86400)));
}

std::string OffsetText(seconds fromUtc) {
  return "UTC" + SignedHoursMinutes(fromUtc, false);
}

std::string ZoneLabel(const ZoneOffset& offset) {
  const std::string& name = offset.Abbreviation;
  // An abbreviation that is itself an offset would only repeat the number, so it is left out.
  const bool informative = !name.empty() && name.front() != '+' && name.front() != '-' &&
                           !name.starts_with("UTC") && !name.starts_with("GMT+") &&
                           !name.starts_with("GMT-");
  const std::string number = OffsetText(offset.FromUtc);
  return informative ? name + " (" + number + ")" : number;
}

std::vector<UtcSeconds> InstantsOfReading(const ClockZone& zone, LocalSeconds reading) {
  const UtcSeconds asUtc{reading.time_since_epoch()};
  std::vector<UtcSeconds> instants;
  for (const UtcSeconds probe : {asUtc - kTransitionWindow, asUtc + kTransitionWindow}) {
    const UtcSeconds candidate = asUtc - zone.OffsetAt(probe).FromUtc;
    // Keeps a candidate only if the zone really shows the reading then. If the offset falls from
    // +2 h to +1 h at 01:00 UT, 02:30 gives 00:30 and 01:30 UT, and both hold. If it rises from +1
    // h to +2 h, the candidates show 03:30 and 01:30, and neither is kept. Away from a change both
    // probes give the same candidate, which is added once.
    if (candidate + zone.OffsetAt(candidate).FromUtc == asUtc &&
        std::find(instants.begin(), instants.end(), candidate) == instants.end()) {
      instants.push_back(candidate);
    }
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

ResolvedReading ResolveReading(const ClockZone& zone, LocalSeconds reading,
                               std::optional<seconds> preferredOffset) {
  const std::vector<UtcSeconds> instants = InstantsOfReading(zone, reading);
  if (instants.empty()) {
    // Read with the offset before the gap, the reading lands just past it.
    const UtcSeconds asUtc{reading.time_since_epoch()};
    const seconds before = zone.OffsetAt(asUtc - kTransitionWindow).FromUtc;
    // In the rising case, 02:30 less 1 h is 01:30 UT, when the clock shows 03:30; the shift is 2 h
    // - 1 h = 1 h.
    const UtcSeconds instant = asUtc - before;
    return {instant, ReadingKind::Skipped, zone.OffsetAt(instant).FromUtc - before};
  }
  const ReadingKind kind = instants.size() > 1 ? ReadingKind::Repeated : ReadingKind::Unique;
  if (preferredOffset) {
    for (const UtcSeconds instant : instants) {
      // A preferred offset that matches no occurrence is ignored, and the earliest instant is
      // taken below.
      if (zone.OffsetAt(instant).FromUtc == *preferredOffset) return {instant, kind, seconds{0}};
    }
  }
  return {instants.front(), kind, seconds{0}};
}

ClockReading ReadClock(const ClockZone& zone, UtcSeconds instant) {
  ZoneOffset offset = zone.OffsetAt(instant);
  const LocalSeconds local{(instant + offset.FromUtc).time_since_epoch()};
  return {instant, local, std::move(offset)};
}

ClockReading StepClock(const ClockZone& zone, UtcSeconds from, seconds by) {
  // Added to the instant, not to the reading: if the offset rises from +1 h to +2 h at 01:00 UT,
  // 30 minutes from 00:45 UT take the clock from 01:45 to 03:15.
  return ReadClock(zone, from + by);
}

}  // namespace kestrava
