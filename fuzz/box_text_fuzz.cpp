// Any text typed into the date, time and chart centre boxes: the readers
// return a finite value or refuse with one message, and what the boxes then
// show reads back to the same instant and centre without a message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/centre_boxes.h"
#include "common/date_time_text.h"
#include "common/sexagesimal_text.h"
#include "fuzz_check.h"
#include "horizon/date_time_boxes.h"

using namespace kestrava;

namespace {

// Refused text comes back as an empty optional and passes; the checks bind only a value that was
// read.
void CheckAngle(const std::optional<SexagesimalValue>& value) {
  if (!value) return;
  Require(value->FieldCount >= 1 && value->FieldCount <= 3, "one to three fields");
  Require(!std::isnan(value->Total()), "a read angle is a number");
}

// Reads the boxes twice, then steps the clock once each way. The first reading takes the typed
// text and leaves its normal form in the boxes; the second starts from that normal form, so it
// must change nothing.
void CheckDateAndTime(const std::string& date, const std::string& time) {
  std::string dateBox = date, timeBox = time;
  TimeBase base;
  ClockFields clock;
  ShownInstant shown;
  const FixedClockZone zone(kNineHoursAheadOfUtc);
  // The readers work through this bundle on the locals above, so the checks below look at base
  // directly after each call.
  const BoxClock clocks{zone, base, clock, shown};
  CollectedMessages messages;
  ReadDateTimeBoxes({dateBox, timeBox}, clocks, messages);
  Require(messages.All().size() <= 2, "at most one message a box");
  Require(base.CurYear >= kFirstYear && base.CurYear <= kLastYear, "year in range");
  Require(base.CurDay >= 1 && base.CurDay <= DaysInMonth(base.CurYear, base.CurMonth),
          "a day of its month");
  // Half-open, because a fraction of 1 would be midnight of the next day, which has to appear as
  // that day with fraction 0.
  Require(base.CurDayFraction >= 0 && base.CurDayFraction < 1, "within the day");
  const TimeBase first = base;
  const std::string shownDate = dateBox, shownTime = timeBox;
  // A fresh collector, since the first reading may rightly have left messages about the typed
  // text.
  CollectedMessages again;
  ReadDateTimeBoxes({dateBox, timeBox}, clocks, again);
  Require(again.All().empty(), "the normal form reads without a message");
  Require(dateBox == shownDate && timeBox == shownTime, "the normal form reads back as itself");
  // Compared exactly, without a tolerance: even a tiny difference would let the instant drift each
  // time the boxes are read.
  Require(base.CurDayFraction == first.CurDayFraction && base.CurDay == first.CurDay,
          "a second reading draws the same instant");
  // The step back starts from where the step forward ended. Messages are collected but not
  // checked; only the year range is required.
  for (int step = 0; step < 2; ++step) {
    CollectedMessages stepping;
    (step == 0 ? StepForward : StepBack)({dateBox, timeBox}, clocks, stepping);
    Require(base.CurYear >= kFirstYear && base.CurYear <= kLastYear, "a step stays in range");
  }
}

void CheckCentre(const std::string& ra, const std::string& dec) {
  std::string raBox = ra, decBox = dec;
  CentreValues centre;
  CollectedMessages messages;
  ReadCentreBoxes(raBox, decBox, centre, messages);
  const double degrees = CentreRaDegrees(centre);
  // 360 itself is excluded because it is the same direction as 0, while both poles are valid
  // declinations.
  Require(degrees >= 0 && degrees < 360, "right ascension in one turn");
  Require(centre.CentreDec >= -90 && centre.CentreDec <= 90, "declination within the poles");
  const std::string shownRa = raBox, shownDec = decBox;
  CollectedMessages again;
  ReadCentreBoxes(raBox, decBox, centre, again);
  Require(again.All().empty(), "the centre's normal form reads without a message");
  Require(raBox == shownRa && decBox == shownDec, "the centre's normal form reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fuzzer's bytes need not end in a null, so the length has to travel with the pointer.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first line is one box, the rest the other.
  const size_t split = text.find('\n');
  const std::string first(text.substr(0, split));
  // Without the npos test, split + 1 would wrap to 0 and the second box would get the whole text
  // again. "12\n30" gives "12" and "30"; a text with no line break leaves the second box empty.
  const std::string second(split == std::string_view::npos ? "" : text.substr(split + 1));
  (void)ReadTypedDate(text);
  (void)ReadTypedTime(text);
  CheckAngle(ReadRightAscensionText(text));
  CheckAngle(ReadDeclinationText(text));
  for (const EarthAxis axis : {EarthAxis::Longitude, EarthAxis::Latitude}) {
    const std::optional<double> coordinate = ReadCoordinateText(text, axis);
    Require(!coordinate || !std::isnan(*coordinate), "a read coordinate is a number");
  }
  CheckDateAndTime(first, second);
  CheckCentre(first, second);
  return 0;
}
