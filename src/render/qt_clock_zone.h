#pragma once

#include <QTimeZone>
#include <memory>
#include <string>
#include <string_view>

#include "astro/clock_zone.h"

namespace kestrava {

// A clock zone from Qt's time-zone data (the system's tzdata): IANA zones with
// their daylight-saving rules, and the computer's own zone.
class QtClockZone : public ClockZone {
 public:
  explicit QtClockZone(QTimeZone zone) : zone_(std::move(zone)) {}
  std::string Id() const override;
  ZoneOffset OffsetAt(UtcSeconds instant) const override;

 private:
  QTimeZone zone_;
};

// The clock zone that a setting names: empty for the computer's own zone (which
// follows TZ and /etc/localtime), a fixed offset such as "UTC+09:00", or an
// IANA id such as "Europe/Berlin" or one of the database's aliases ("Japan").
// Nothing when the zone database holds no such name (IsZoneName).
std::unique_ptr<ClockZone> MakeClockZone(std::string_view setting);

}  // namespace kestrava
