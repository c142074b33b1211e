/*
 * Merges the command line, kestrava.conf, the place of a first start and the settings file into
 * one observing state. ReadObservationOptions has to run first: it fills the store and the Zone
 * pointer, which the functions taking an ObservationOptions dereference without a check. Longitude
 * and Latitude may still be empty after it, and LoadStateAsked then needs the settings file for
 * them. Clock readings pass through ShownReading, so the reading shown to the user and the instant
 * computed from it treat a skipped time alike.
 */
#include "cli/observation_options.h"

#include <cmath>

#include "astro/compute_sky.h"
#include "astro/zone_names.h"
#include "catalog/conf_settings.h"
#include "places/city_list.h"
#include "places/first_place.h"
#include "places/place_search.h"
#include "render/qt_clock_zone.h"

namespace kestrava {

namespace {

// Both limits are included: 1900 and 2100 are accepted, 1899 and 2101 refused.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// --place: the best match of the city list fills what no other option gives.
bool ReadPlaceOption(const std::string& text, ObservationOptions& observation,
                     std::string& zoneSetting, std::string& error) {
  CollectedMessages messages;
  const std::optional<CityList> list =
      CityList::Read(observation.Dir / kCityListFileName, messages);
  if (!list) {
    error =
        "--place: " + (messages.All().empty() ? std::string("no city list") : messages.All()[0]);
    return false;
  }
  const std::vector<PlaceMatch> found = PlaceSearch(*list).Find(text, 1);
  if (found.empty()) {
    error = "--place: no city of the list matches " + Quoted(text);
    return false;
  }
  const City& city = list->Cities()[found[0].City];
  // Each value is filled separately, so --place with --longitude keeps the typed longitude and
  // takes the latitude from the city.
  if (!observation.Longitude) observation.Longitude = city.Longitude;
  if (!observation.Latitude) observation.Latitude = city.Latitude;
  // A city without an elevation counts as 0 metres. That sets the field, so the elevation of
  // kestrava.conf is not used for it later.
  if (!observation.Elevation) observation.Elevation = city.ElevationMetres.value_or(0);
  observation.PlaceName = city.Name;
  // Replaces the configured zone at once; --zone still wins because the caller applies it
  // afterwards.
  zoneSetting = list->ZoneId(city);
  return true;
}

// The zone's clock at the instant it shows a reading, a skipped one moved on.
ClockReading ShownReading(const ClockZone& zone, LocalSeconds asked) {
  // Going to the instant and back is what corrects the reading: where the clock jumps from 02:00
  // to 03:00, an asked 02:30 comes back as 03:30 with the offset valid after the jump.
  return ReadClock(zone, ResolveReading(zone, asked).Instant);
}

}  // namespace

bool ReadObservationOptions(const ParsedOptions& options, const CommandContext& context,
                            ObservationOptions& observation, MessageSink& messages,
                            std::string& error) {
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
  if (const auto text = options.Value("elevation")) {
    observation.Elevation =
        ReadBoundedNumber("elevation", *text, kLowestElevation, kHighestElevation, error);
    if (!observation.Elevation) return false;
  }
  // Held apart until kestrava.conf is read, because HorizonDipDeg is a plain number and could not
  // tell "not given" from a typed 0.
  std::optional<double> dip;
  if (const auto text = options.Value("horizon-dip")) {
    dip = ReadBoundedNumber("horizon-dip", *text, 0, kHighestHorizonDip, error);
    if (!dip) return false;
  }
  if (!ReadOneOfTwoWords(options, "method", {"classic", SkyMethod::Classic},
                         {"true", SkyMethod::True}, observation.Method, error)) {
    return false;
  }
  // Set before the store is made and before --place is read, since both look in this folder.
  observation.Dir = context.FolderOf(options.Value("dir"));

  // kestrava.conf gives what the options leave out.
  observation.Store = ObservingStore(observation.Dir);
  observation.Store.LoadConf(messages);
  // With no settings yet and no place given, the place is the one the
  // window's first start shows; without a city list, the shipped one.
  const bool placeGiven = options.Has("place") || (observation.Longitude && observation.Latitude);
  if (!placeGiven && IsFirstStart(observation.Dir)) {
    // Collected and then dropped: a missing city list is no fault here, as a shipped place stands
    // in for it.
    CollectedMessages noCityList;
    const FirstStartPlace first =
        PlaceOfFirstStart(observation.Dir, MakeClockZone("")->Id(), noCityList);
    observation.Store.StartFirst(first.Settings, first.Conf);
  }
  // Taken after StartFirst, so on a first start these are the values of the first-start place.
  const Observer& conf = observation.Store.State().Place;
  std::string zoneSetting = conf.Zone;
  // Follows zoneSetting through each replacement, so that the message about an unknown zone names
  // the source that supplied it.
  std::string zoneFrom = kConfFileName;
  observation.PlaceName = conf.Name;
  if (const auto place = options.Value("place")) {
    if (!ReadPlaceOption(*place, observation, zoneSetting, error)) return false;
    zoneFrom = "--place";
  }
  // Comes after --place, which gives the order: --elevation, then the city, then kestrava.conf.
  if (!observation.Elevation) observation.Elevation = conf.ElevationMetres;
  observation.HorizonDipDeg = dip.value_or(conf.HorizonDipDeg);
  if (const auto zone = options.Value("zone")) {
    zoneSetting = *zone;
    zoneFrom = "--zone";
  }
  // The zone is made only once the last source has spoken, so an unknown zone in kestrava.conf
  // does not stop a run that gives --zone or --place.
  observation.Zone = MakeClockZone(zoneSetting);
  if (!observation.Zone) {
    error = zoneFrom + ": " + Quoted(zoneSetting) + " " + NoSuchZoneText(zoneSetting);
    return false;
  }
  return true;
}

LocalClockDate DateAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now) {
  return observation.Date ? *observation.Date : LocalDateAt(*observation.Zone, now);
}

LocalClockTime TimeAsked(const ObservationOptions& observation,
                         std::chrono::system_clock::time_point now) {
  return observation.Time ? *observation.Time : LocalTimeAt(*observation.Zone, now);
}

ClockReading ReadingAsked(const ObservationOptions& observation,
                          std::chrono::system_clock::time_point now) {
  // The date and the time are completed independently: --date alone at 22:15 means 22:15 on that
  // date. Both calls get the same now, so they cannot fall on either side of midnight.
  return ShownReading(*observation.Zone,
                      ReadingOf(DateAsked(observation, now), TimeAsked(observation, now)));
}

Instant InstantOnClock(const ClockZone& zone, LocalSeconds asked) {
  const ClockReading reading = ShownReading(zone, asked);
  // Floor, not truncation, because readings before 1970 are negative: 1969-12-31 23:00 is -3600 s,
  // which floors to day -1 and leaves 23:00, where truncation would give day 0 and a negative
  // time.
  const std::chrono::local_days day = std::chrono::floor<std::chrono::days>(reading.Local);
  const std::chrono::year_month_day date{day};
  TimeBase clock;
  clock.CurYear = static_cast<int>(date.year());
  clock.CurMonth = static_cast<int>(static_cast<unsigned>(date.month()));
  clock.CurDay = static_cast<int>(static_cast<unsigned>(date.day()));
  const std::chrono::hh_mm_ss<std::chrono::seconds> time{reading.Local - day};
  // From the fields, as the classic clock's day fraction has always been summed.
  clock.CurDayFraction =
      DayFraction({static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                   static_cast<int>(time.seconds().count())});
  // The offset comes from the corrected reading, so date, time and offset describe the same moment
  // even when the asked time was skipped.
  return InstantOfClockReading(clock, reading.Offset.FromUtc);
}

Instant InstantAsked(const ObservationOptions& observation,
                     std::chrono::system_clock::time_point now) {
  return InstantOnClock(*observation.Zone,
                        ReadingOf(DateAsked(observation, now), TimeAsked(observation, now)));
}

bool LoadStateAsked(ObservationOptions& observation, SettingsFileNeed need,
                    std::chrono::system_clock::time_point now, MessageSink& messages) {
  ObservingStore& store = observation.Store;
  // A single missing coordinate is enough to need the file, whatever need says.
  bool read = !observation.Longitude || !observation.Latitude;
  if (!read && need == SettingsFileNeed::WhenPresent) {
    // A settings file whose state cannot be told is read, to say why.
    std::error_code unknown;
    // For a file that is simply absent, exists returns false and leaves the error code clear, so
    // nothing is read.
    read = std::filesystem::exists(store.Folder() / kSettingsFileName, unknown) || unknown;
  }
  // The file is loaded before the options are laid over the state; the other way round, its values
  // could replace what the user typed.
  if (read && !store.LoadSettingsFile(messages)) return false;
  ObservingState& state = store.State();
  Observer& place = state.Place;
  if (observation.Longitude) place.Longitude = *observation.Longitude;
  if (observation.Latitude) place.Latitude = *observation.Latitude;
  place.ElevationMetres = observation.Elevation.value_or(0);
  place.HorizonDipDeg = observation.HorizonDipDeg;
  place.Name = observation.PlaceName;
  // The zone's name and the clock are set from the same object, so the two cannot disagree.
  place.Zone = observation.Zone->Id();
  state.Clock = observation.Zone;
  state.Method = observation.Method;
  const Instant at = InstantAsked(observation, now);
  state.Instant.At = at;
  // The planets are given the same instant as the sky, so the state does not show them for another
  // time.
  state.Instant.PlanetsShownAt = at;
  return true;
}

}  // namespace kestrava
