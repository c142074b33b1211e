#pragma once

#include <string>

namespace kestrava {

// An instant (MJD, UT) on the user's clock, which runs offsetDays ahead of
// UT, to the nearest second: "2026-01-15T07:41:12+09:00".
std::string IsoClockText(double mjdUt, double offsetDays);

// The same as "07:41" (to the nearest minute), for the card and the lists.
std::string ClockTimeText(double mjdUt, double offsetDays);

// "2026-01-15 07:41", the date too, for events beyond the day shown.
std::string ClockDateTimeText(double mjdUt, double offsetDays);

// ClockTimeText when the instant reads on the same date as the clock's
// reading of todayMjdUt, else ClockDateTimeText: the card's events.
std::string ClockTextFromToday(double mjdUt, double offsetDays, double todayMjdUt);

}  // namespace kestrava
