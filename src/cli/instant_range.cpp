/*
 * Reads a span between two clock readings, or a series of evenly spaced instants within one.
 * WithJoinedInstants works on the raw arguments and has to run before they are parsed; the two
 * readers take the parsed options afterwards, and ReadInstantRange builds on ReadInstantSpan. On
 * failure both return false with a message in error and leave their results untouched.
 */
#include "cli/instant_range.h"

#include <chrono>
#include <cmath>

#include "cli/local_clock_text.h"
#include "cli/observation_options.h"

namespace kestrava {
namespace {

constexpr size_t kMostInstants = 100000;
constexpr double kSecondsPerDay = 86400;

std::optional<Instant> ReadClockInstant(const std::string& option, const std::string& text,
                                        const ClockZone& zone, std::string& error) {
  const size_t blank = text.find(' ');
  const std::optional<LocalClockDate> date =
      blank == std::string::npos ? std::nullopt : ReadDateText(text.substr(0, blank));
  const std::optional<LocalClockTime> time =
      blank == std::string::npos ? std::nullopt : ReadTimeText(text.substr(blank + 1));
  // Text without a blank leaves both parts empty, so a date alone is refused. The years 1900 and
  // 2100 themselves pass.
  if (!date || !time || date->Year < 1900 || date->Year > 2100) {
    error = "--" + option + ": " + Quoted(text) + " is not a date and time (YYYY-MM-DD HH:MM:SS)";
    return std::nullopt;
  }
  return InstantOnClock(zone, ReadingOf(*date, *time));
}

// Seconds of "30s", "10m", "2h" or "1d"; nothing for anything else.
std::optional<double> StepSeconds(const std::string& text) {
  // A count and a unit need two characters; this also keeps size() - 1 from wrapping on empty
  // text.
  if (text.size() < 2) return std::nullopt;
  const std::optional<double> count = ReadDecimalArgument(text.substr(0, text.size() - 1));
  // A step of 0 would become a division by zero in ReadInstantRange.
  if (!count || !(*count > 0)) return std::nullopt;
  switch (text.back()) {
    case 's':
      return *count;
    case 'm':
      return *count * 60;
    case 'h':
      return *count * 3600;
    case 'd':
      return *count * kSecondsPerDay;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool ReadInstantSpan(const ParsedOptions& options, const ClockZone& zone, Instant& from,
                     Instant& to, std::string& error) {
  const std::optional<std::string> fromText = options.Value("from");
  const std::optional<std::string> toText = options.Value("to");
  if (!fromText || !toText) {
    error = "--from and --to are required";
    return false;
  }
  const std::optional<Instant> first = ReadClockInstant("from", *fromText, zone, error);
  if (!first) return false;
  const std::optional<Instant> last = ReadClockInstant("to", *toText, zone, error);
  if (!last) return false;
  // Equal ends are allowed and make a span of no length.
  if (last->Mjd < first->Mjd) {
    error = "--to is before --from";
    return false;
  }
  from = *first;
  to = *last;
  return true;
}

std::vector<std::string> WithJoinedInstants(std::span<const std::string> args) {
  std::vector<std::string> joined;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool instant = args[i] == "--from" || args[i] == "--to";
    // The words --from 2018-01-21 22:00:00 become the one argument "--from=2018-01-21 22:00:00".
    // If either of the next two arguments starts with "--", nothing is joined, so a date without a
    // time does not swallow the option after it.
    if (instant && i + 2 < args.size() && !args[i + 1].starts_with("--") &&
        !args[i + 2].starts_with("--")) {
      joined.push_back(args[i] + "=" + args[i + 1] + " " + args[i + 2]);
      i += 2;
    } else {
      joined.push_back(args[i]);
    }
  }
  return joined;
}

bool ReadInstantRange(const ParsedOptions& options, const ClockZone& zone,
                      std::optional<std::vector<Instant>>& instants, std::string& error) {
  const std::optional<std::string> from = options.Value("from");
  if (!from) {
    if (options.Has("to") || options.Has("step")) {
      error = "--to and --step need --from";
      return false;
    }
    // No range was asked for, which is no error: instants stays as the caller passed it.
    return true;
  }
  const std::optional<std::string> to = options.Value("to");
  const std::optional<std::string> step = options.Value("step");
  if (!to || !step) {
    error = "--from needs --to and --step";
    return false;
  }
  Instant first, last;
  if (!ReadInstantSpan(options, zone, first, last, error)) return false;
  const std::optional<double> seconds = StepSeconds(*step);
  if (!seconds) {
    error = "--step: " + Quoted(*step) + " is not a step such as 30s, 10m, 2h or 1d";
    return false;
  }
  const double stepDays = *seconds / kSecondsPerDay;
  // A millisecond of slack keeps an end that a step lands on.
  const double steps = std::floor((last.Mjd - first.Mjd) / stepDays + 1e-3 / *seconds);
  // There is one instant more than there are steps: an hour by 10m is 6 steps and 7 instants. The
  // count is compared as a double, before the cast to size_t below could overflow.
  if (steps + 1 > kMostInstants) {
    error = "--from, --to and --step give more than 100000 instants";
    return false;
  }
  instants.emplace();
  for (size_t k = 0; k <= static_cast<size_t>(steps); ++k) {
    // Each instant is reckoned from the first, so rounding errors do not add up along the series.
    const double mjd = first.Mjd + k * stepDays;
    // The offset is asked for at each instant, so a clock change within the range shows from there
    // on.
    const std::chrono::seconds offset = zone.OffsetAt(UtcSecondsOf(mjd)).FromUtc;
    instants->push_back({mjd, static_cast<double>(offset.count()) / kSecondsPerDay});
  }
  return true;
}

}  // namespace kestrava
