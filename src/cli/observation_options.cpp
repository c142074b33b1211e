#include "cli/observation_options.h"

#include "astro/compute_sky.h"

namespace kestrava {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

}  // namespace

bool ReadObservationOptions(const ParsedOptions& options, const CommandContext& context,
                            ObservationOptions& observation, std::string& error) {
  if (const auto text = options.Value("date")) {
    observation.Date = ReadDateText(*text);
    if (!observation.Date) {
      error = "--date: " + Quoted(*text) + " is not a date (YYYY-MM-DD)";
      return false;
    }
    if (observation.Date->Year < kFirstYear || observation.Date->Year > kLastYear) {
      error = "--date: year " + std::to_string(observation.Date->Year) + " is outside " +
              std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);
      return false;
    }
  }
  if (const auto text = options.Value("time")) {
    observation.Time = ReadTimeText(*text);
    if (!observation.Time) {
      error = "--time: " + Quoted(*text) + " is not a time (HH:MM:SS)";
      return false;
    }
  }
  if (const auto text = options.Value("longitude")) {
    observation.Longitude = ReadBoundedNumber("longitude", *text, -180, 360, error);
    if (!observation.Longitude) return false;
  }
  if (const auto text = options.Value("latitude")) {
    observation.Latitude = ReadBoundedNumber("latitude", *text, -90, 90, error);
    if (!observation.Latitude) return false;
  }
  if (const auto text = options.Value("method")) {
    if (*text == "classic") {
      observation.Method = SkyMethod::Classic;
    } else if (*text == "true") {
      observation.Method = SkyMethod::True;
    } else {
      error = "--method: " + Quoted(*text) + " is neither classic nor true";
      return false;
    }
  }
  observation.Dir = context.WorkingDirectory;
  if (const auto dir = options.Value("dir")) observation.Dir /= *dir;
  return true;
}

LocalClockDate DateAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now) {
  return observation.Date ? *observation.Date : LocalDateAt(now);
}

LocalClockTime TimeAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now) {
  return observation.Time ? *observation.Time : LocalTimeAt(now);
}

Instant InstantAsked(const ObservationOptions& observation,
                     std::chrono::system_clock::time_point now) {
  const LocalClockDate date = DateAsked(observation, now);
  TimeBase clock;
  clock.CurYear = date.Year;
  clock.CurMonth = date.Month;
  clock.CurDay = date.Day;
  clock.CurDayFraction = DayFraction(TimeAsked(observation, now));
  return InstantOfLocalClock(clock);
}

SkySnapshot SkyAsked(const ObservationOptions& observation, const Observer& where,
                     const CommandContext& context, MessageSink& messages) {
  const bool wantTrue = observation.Method == SkyMethod::True;
  return ComputeSkySnapshot(observation.Method, InstantAsked(observation, context.Now), where,
                            wantTrue ? context.Ephemeris.In(observation.Dir, messages) : nullptr);
}

Observer ObserverAsked(const ObservationOptions& observation, const SharedSettings& settings) {
  return {observation.Longitude.value_or(settings.Longitude),
          observation.Latitude.value_or(settings.Latitude)};
}

}  // namespace kestrava
