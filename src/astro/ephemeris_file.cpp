/*
 * Reads the ephemeris of a data directory once and lends out pointers to the copy it holds, so a
 * pointer lasts only until a call with another directory replaces that copy. At goes through In
 * first, then turns the UT instant into TT to test the coverage.
 */
#include "astro/ephemeris_file.h"

#include <erfam.h>

#include "astro/delta_t.h"
#include "common/instant_text.h"

namespace kestrava {

namespace {

// TT is ahead of UT by Delta T; over a day or two it hardly changes.
double TtJdOf(double utMjd) {
  return ERFA_DJM0 + utMjd + DeltaTSeconds(DecimalYearOfMjd(utMjd)) / ERFA_DAYSEC;
}

// Delta T is looked up at the TT date; the minute or so between the scales hardly changes it.
Instant UtOf(double ttJd) {
  const double ttMjd = ttJd - ERFA_DJM0;
  return {ttMjd - DeltaTSeconds(DecimalYearOfMjd(ttMjd)) / ERFA_DAYSEC, 0};
}

}  // namespace

const Ephemeris* EphemerisFile::In(const std::filesystem::path& dataDir, MessageSink& messages) {
  if (!tried_ || dataDir != dir_) {
    // Set before the read, so a file that fails is not tried again until the directory changes.
    tried_ = true;
    toldOutside_ = false;
    dir_ = dataDir;
    ephemeris_ = ChebyshevEphemeris::Read(dataDir / kEphemerisFileName, messages);
  }
  return ephemeris_ ? &*ephemeris_ : nullptr;
}

const Ephemeris* EphemerisFile::At(const std::filesystem::path& dataDir, const Instant& at,
                                   MessageSink& messages) {
  if (In(dataDir, messages) == nullptr) return nullptr;
  if (ephemeris_->Covers(TtJdOf(at.Mjd))) {
    toldOutside_ = false;
    return &*ephemeris_;
  }
  if (!toldOutside_) {
    toldOutside_ = true;
    messages.Report("The ephemeris file " + (dataDir / kEphemerisFileName).string() + " covers " +
                    UtcInstantText(UtOf(ephemeris_->FirstJd())) + " to " +
                    UtcInstantText(UtOf(ephemeris_->EndJd())) + ", not " + ClockInstantText(at) +
                    ".");
  }
  return nullptr;
}

}  // namespace kestrava
