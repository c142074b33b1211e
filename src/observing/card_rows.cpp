/*
 * Turns an object's catalogue card and its computed state at a moment into the labelled lines that
 * are shown. CardRows appends to one vector from top to bottom, so the order of its statements is
 * the order of the lines. Optional values decide which lines appear: an unset one adds nothing. A
 * satellite leaves the common path after its place and altitude and gets its own closing lines.
 * Event times go through the moment's EventText, so they share one clock and one way of dating.
 */
#include "observing/card_rows.h"

#include <cmath>
#include <optional>

#include "common/angle_text.h"
#include "common/angles.h"
#include "common/imported_orbit.h"
#include "common/number_writer.h"

namespace kestrava {

namespace {

std::string PlaceHours(double degrees) {
  return RightAscensionText(degrees, HourRange::WithinDay);
}

// A twilight's night: its dusk and dawn, or that it has none.
std::string NightText(const AltitudeStay& night, const LookMoment& moment) {
  // A stay with neither end has no crossing of the twilight's altitude to show, so Now alone tells
  // a Sun that stays below it from one that stays above. With one end missing, EventText puts a
  // dash in its place.
  if (!night.Start && !night.End) return night.Now ? "dark all day" : "none tonight";
  return "dusk " + moment.EventText(night.Start) + ", dawn " + moment.EventText(night.End);
}

// The Moon's phase in words from its age in days.
std::string PhaseName(double ageDays) {
  constexpr const char* kNames[] = {"new",  "waxing crescent", "first quarter", "waxing gibbous",
                                    "full", "waning gibbous",  "last quarter",  "waning crescent"};
  const double month = 29.530589;
  // Adding a half before the floor centres each name on its phase, and the remainder folds the end
  // of the month back to new. An age of 7.4 days gives 2.005 + 0.5, so 2, first quarter; 28 days
  // gives 7.59 + 0.5, floored to 8, which wraps to 0, new.
  const int eighth = static_cast<int>(std::floor(ageDays / month * 8 + 0.5)) % 8;
  return kNames[eighth];
}

// One pass of a satellite: rise, culmination and set, with its shadow and
// brightness where they apply.
std::string PassText(const SatellitePass& pass, const LookMoment& moment) {
  std::string text =
      "rises " + moment.EventText(pass.Rise.UtcMjd) + " at " + FixedText(pass.Rise.AzimuthDeg, 0) +
      "°, highest " + FixedText(pass.Culmination.AltitudeDeg, 0) + "° at " +
      moment.EventText(pass.Culmination.UtcMjd) + " in " +
      FixedText(pass.Culmination.AzimuthDeg, 0) + "°, sets " + moment.EventText(pass.Set.UtcMjd) +
      " at " + FixedText(pass.Set.AzimuthDeg, 0) + "°";
  if (pass.ShadowEntryMjd) text += "; into shadow " + moment.EventText(pass.ShadowEntryMjd);
  if (pass.ShadowExitMjd) text += "; out of shadow " + moment.EventText(pass.ShadowExitMjd);
  if (!pass.VisibleFromMjd) text += "; not visible";
  if (pass.BrightestMagnitude) text += "; mag " + FixedText(*pass.BrightestMagnitude, 1);
  return text;
}

// A satellite's range, light, element age and next passes, which stand for
// the day's rise and set.
void AddSatelliteRows(const SatelliteSighting& seen, const ObjectNow& now,
                      std::vector<CardRow>& rows) {
  rows.push_back({"Range", FixedText(seen.RangeKm, 0) + " km"});
  rows.push_back({"Light", seen.Sunlit ? "sunlit" : "in the Earth's shadow"});
  if (now.ElementEpochJd) {
    // 2400000.5 turns the MJD into a Julian date to match the epoch. The age keeps its sign, so an
    // epoch after the moment shows as negative, while the warning goes by its size.
    const double age = now.Moment.MjdUt + 2400000.5 - *now.ElementEpochJd;
    rows.push_back({"Elements", "epoch " + EpochDateText(*now.ElementEpochJd) + ", " +
                                    FixedText(age, 1) + " days old" +
                                    (std::fabs(age) > kStaleSatelliteElementDays
                                         ? ": over two weeks, the place may be kilometres off; "
                                           "import newer elements"
                                         : "")});
  }
  if (now.NextPasses.empty())
    rows.push_back({"Passes", "none within " + FixedText(kSatellitePassDays, 0) + " days"});
  for (const SatellitePass& pass : now.NextPasses)
    rows.push_back({"Pass", PassText(pass, now.Moment)});
}

}  // namespace

std::vector<CardRow> CardRows(const ObjectCard& card, const ObjectNow& now) {
  std::vector<CardRow> rows;
  const auto add = [&rows](std::string label, std::string value) {
    // Dropping empty values here lets the calls below pass text fields without testing them.
    if (!value.empty()) rows.push_back({std::move(label), std::move(value)});
  };
  std::string designations;
  for (const std::string& d : card.Designations)
    designations += (designations.empty() ? "" : ", ") + d;
  add("Designations", designations);
  add("Type", card.Type);
  add("Constellation", card.Constellation);
  if (card.Magnitude) add("Magnitude", FixedText(*card.Magnitude, 2));
  if (now.BodyMagnitude) add("Magnitude", FixedText(*now.BodyMagnitude, 1));
  add("Size", SizeText(card));
  // The catalogue's own J2000 place wins; the one worked back from the place of date fills in when
  // either coordinate is missing.
  if (card.RaJ2000Deg && card.DecJ2000Deg) {
    add("RA, Dec J2000", PlaceHours(*card.RaJ2000Deg) + "  " + DeclinationText(*card.DecJ2000Deg));
  } else if (now.BodyJ2000) {
    add("RA, Dec J2000",
        PlaceHours(now.BodyJ2000->Ra) + "  " + DeclinationText(now.BodyJ2000->Dec));
  }
  add("RA, Dec of date", PlaceHours(now.RaOfDateDeg) + "  " + DeclinationText(now.DecOfDateDeg));
  add("Azimuth", FixedText(now.AzimuthDeg, 1) + "°");
  add("Altitude", FixedText(now.AltitudeDeg, 1) + "°");
  if (!now.Passage.Up) add("Now", "below the horizon");
  // Must stay ahead of the passage lines: ComputeObjectNow sets only Up in a satellite's Passage,
  // so its Kind and times mean nothing here.
  if (now.Satellite) {
    AddSatelliteRows(*now.Satellite, now, rows);
    return rows;
  }
  const HorizonPassage& passage = now.Passage;
  const bool risesOrSets = passage.Kind == DayKind::RisesOrSets;
  if (passage.Kind == DayKind::AlwaysUp) add("Rise, set", "circumpolar (up all day)");
  if (passage.Kind == DayKind::AlwaysDown) add("Rise, set", "never rises today");
  if (risesOrSets) add("Rise", now.Moment.EventText(passage.Rise));
  // Tested apart from the kind, so a circumpolar object can still show its transit.
  if (passage.Transit) add("Transit", now.Moment.EventText(passage.Transit));
  if (risesOrSets) add("Set", now.Moment.EventText(passage.Set));
  if (now.SunTwilights) {
    add("Civil twilight", NightText(now.SunTwilights->Civil, now.Moment));
    add("Nautical twilight", NightText(now.SunTwilights->Nautical, now.Moment));
    add("Astronomical twilight", NightText(now.SunTwilights->Astronomical, now.Moment));
  }
  // The lit share is alike on both sides of full, so the name has to come from the age.
  if (now.MoonIlluminated && now.MoonAgeDays) {
    add("Phase", PhaseName(*now.MoonAgeDays) + ", " + FixedText(*now.MoonIlluminated * 100, 0) +
                     "% lit" + ", " + FixedText(*now.MoonAgeDays, 1) + " days old");
  }
  // ComputeObjectNow sets MoonIlluminated for the Moon alone, so it also picks the unit here:
  // 0.00257 au becomes about 384,467 km.
  if (now.DistanceAu) {
    add("Distance", now.MoonIlluminated ? FixedText(*now.DistanceAu * 149597870.7, 0) + " km"
                                        : FixedText(*now.DistanceAu, 3) + " au");
  }
  if (now.ElementEpochJd) {
    // Planets' pulls move an orbit away from its osculating elements.
    const double days = std::fabs(now.Moment.MjdUt + 2400000.5 - *now.ElementEpochJd);
    add("Elements", "epoch " + EpochDateText(*now.ElementEpochJd) +
                        (days > kStaleOrbitElementDays
                             ? ", over a year away: the place may be off; import newer elements"
                             : ""));
  }
  return rows;
}

}  // namespace kestrava
