#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/constants.h"

namespace kestrava {

// An instant in Universal Time, whole seconds (leap seconds not counted).
using UtcSeconds = std::chrono::sys_seconds;
// A reading of a clock (date and time as the user sees them), whole seconds.
using LocalSeconds = std::chrono::local_seconds;

// The instant of a Modified Julian Date (UT), to the nearest second.
UtcSeconds UtcSecondsOf(double mjd);

// How far a zone's clock stands from Universal Time at one instant.
struct ZoneOffset {
  std::chrono::seconds FromUtc{0};  // local reading = UTC + FromUtc
  std::string Abbreviation;         // "CET", "EDT", "+1030"; empty when the zone has none
};

// The clock the date and time boxes show and read: the computer's zone, an
// IANA zone with its daylight-saving rules, or a fixed offset.
class ClockZone {
 public:
  virtual ~ClockZone() = default;
  // The zone's name as a setting holds it: an IANA id or "UTC+09:00".
  virtual std::string Id() const = 0;
  // The offset in force at an instant (years 1900..2100 at least).
  virtual ZoneOffset OffsetAt(UtcSeconds instant) const = 0;
};

// A zone whose clock stands a fixed offset from Universal Time, all year.
class FixedClockZone : public ClockZone {
 public:
  explicit FixedClockZone(std::chrono::seconds fromUtc) : fromUtc_(fromUtc) {}
  std::string Id() const override;  // "UTC+09:00", "UTC-03:30", "UTC+00:00"
  ZoneOffset OffsetAt(UtcSeconds instant) const override;

 private:
  std::chrono::seconds fromUtc_;
};

// The offset of the classic clock, 9 hours ahead of UT, which needs no
// time-zone data.
inline constexpr std::chrono::seconds kNineHoursAheadOfUtc{
    static_cast<std::chrono::seconds::rep>(kZoneOffsetDays * 86400)};

// Offsets up to 14 hours either side of UT, as the world's zones use.
inline constexpr std::chrono::hours kLargestZoneOffset{14};

// Reads a fixed offset as a setting names it: "UTC", "UTC+9", "UTC-03:30",
// "UTC+0930" (hours 0..14, minutes 0..59, within 14 hours). Nothing for any
// other text, so that an IANA id can be tried next.
std::optional<std::chrono::seconds> ReadFixedOffsetText(std::string_view text);

// The offset in the short form of a label: "UTC+1", "UTC-3:30", "UTC+0".
std::string OffsetText(std::chrono::seconds fromUtc);

// The zone as the window shows it beside the boxes: "CET (UTC+1)"; only the
// offset when the zone's abbreviation is a number or itself an offset.
std::string ZoneLabel(const ZoneOffset& offset);

// What a reading of the clock turned out to be.
enum class ReadingKind {
  Unique,   // the reading happens once
  Skipped,  // the clock jumped over it: the instant is that of the reading moved forward by the gap
  Repeated,  // the clock showed it twice: the instant is the first occurrence, or the preferred one
};

struct ResolvedReading {
  UtcSeconds Instant;
  ReadingKind Kind = ReadingKind::Unique;
  std::chrono::seconds Shift{0};  // how far a skipped reading moved forward; 0 otherwise
};

// The instant of a reading of the zone's clock. A repeated reading takes the
// occurrence whose offset is preferredOffset when one has it (so a view that
// stepped into the second pass of a repeated hour stays there), the first
// otherwise.
ResolvedReading ResolveReading(const ClockZone& zone, LocalSeconds reading,
                               std::optional<std::chrono::seconds> preferredOffset = std::nullopt);

// Every instant at which the zone's clock shows the reading, earliest first:
// none for a skipped reading, two for a repeated one.
std::vector<UtcSeconds> InstantsOfReading(const ClockZone& zone, LocalSeconds reading);

// The zone's clock at an instant.
struct ClockReading {
  UtcSeconds Instant;
  LocalSeconds Local;
  ZoneOffset Offset;
};
ClockReading ReadClock(const ClockZone& zone, UtcSeconds instant);

// The step of the "+30 min" and "-30 min" buttons, in real time: across a
// daylight-saving change the clock then moves by 30 minutes plus or minus the gap.
inline constexpr std::chrono::minutes kClockStep{30};

// The clock after stepping an instant by a span of real time (negative back).
ClockReading StepClock(const ClockZone& zone, UtcSeconds from, std::chrono::seconds by);

}  // namespace kestrava
