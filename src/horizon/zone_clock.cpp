/*
 * Writes a clock reading as box text; the year goes out unpadded, while the other fields pass
 * through TwoDigitField.
 */
#include "horizon/zone_clock.h"

#include "common/number_text.h"

namespace kestrava {

std::string DateBoxText(const ZoneClock& clock) {
  return std::to_string(clock.Year) + "-" + TwoDigitField(clock.Month) + "-" +
         TwoDigitField(clock.Day);
}

std::string TimeBoxText(const ZoneClock& clock) {
  return TwoDigitField(clock.Hour) + ":" + TwoDigitField(clock.Minute) + ":" +
         TwoDigitField(clock.Second);
}

}  // namespace kestrava
