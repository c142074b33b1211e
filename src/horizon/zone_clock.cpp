#include "horizon/zone_clock.h"

#include "common/number_text.h"
#include "common/observation.h"

namespace kestrava {

ZoneClock ZoneClockAt(std::chrono::system_clock::time_point utc) {
  using namespace std::chrono;
  const sys_seconds local = floor<seconds>(utc) + kZoneAheadOfUt;
  const sys_days day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{local - day};
  ZoneClock clock;
  clock.Year = static_cast<int>(date.year());
  clock.Month = static_cast<int>(static_cast<unsigned>(date.month()));
  clock.Day = static_cast<int>(static_cast<unsigned>(date.day()));
  clock.Hour = static_cast<int>(time.hours().count());
  clock.Minute = static_cast<int>(time.minutes().count());
  clock.Second = static_cast<int>(time.seconds().count());
  return clock;
}

std::string DateBoxText(const ZoneClock& clock) {
  return std::to_string(clock.Year) + "-" + TwoDigitField(clock.Month) + "-" +
         TwoDigitField(clock.Day);
}

std::string TimeBoxText(const ZoneClock& clock) {
  return TwoDigitField(clock.Hour) + ":" + TwoDigitField(clock.Minute) + ":" +
         TwoDigitField(clock.Second);
}

}  // namespace kestrava
