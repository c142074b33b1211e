#pragma once

#include <chrono>

#include "astro/clock_zone.h"

namespace kestrava {

// A clock reading or a UT instant from its calendar date and time of day.
inline LocalSeconds Reading(int year, unsigned month, unsigned day, int hour, int minute,
                            int second = 0) {
  using namespace std::chrono;
  return local_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} +
         seconds{second};
}
inline UtcSeconds Utc(int year, unsigned month, unsigned day, int hour, int minute,
                      int second = 0) {
  return UtcSeconds{Reading(year, month, day, hour, minute, second).time_since_epoch()};
}

}  // namespace kestrava
