#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The system's zone database (tzdata), where the clock zones are read from,
// and its index of every name it holds: each zone and each link to one, the
// database's own aliases ("Japan", "US/Pacific", "UTC") among them.
inline constexpr std::string_view kZoneDatabaseFolder = "/usr/share/zoneinfo";
inline constexpr std::string_view kZoneIndexFileName = "tzdata.zi";

// The names of the zones and links that the index in `folder` lists, sorted;
// none when the index cannot be read.
std::vector<std::string> ZoneDatabaseNames(
    const std::filesystem::path& folder = std::filesystem::path(kZoneDatabaseFolder));

// The names of the system's database (kZoneDatabaseFolder), read once for the
// process at the first call; the readers below ask it.
const std::vector<std::string>& SystemZoneNames();

// Whether the zone database holds a zone or a link of this name, exactly as
// written ("Europe/Berlin", "Japan", "PST8PDT"; not "Berlin", "PST", "utc").
// The one test of a name for every reader of a zone setting: the time-zone
// libraries take any text of letters ("PST", "Berlin") for a rule of a zone
// at UTC+0, so a name is believed only when the database lists it.
bool IsZoneName(std::string_view name);

// The database's names closest to one it does not hold, up to three in
// alphabetical order, judged by their last parts with case and blanks set
// aside ("Tokio" -> Asia/Tokyo, "berlin" -> Europe/Berlin, "new york" ->
// America/New_York); none when no name is within a few typing mistakes, as
// in a short name ("PST" is no misspelling of "EST").
std::vector<std::string> ClosestZoneNames(std::string_view name);

// Why a zone setting names no clock, to follow the quoted setting in a
// message: "is neither a time zone such as Europe/Berlin nor an offset such as
// UTC+09:00", with the closest names of the database when there are any
// (" (did you mean Asia/Tokyo?)").
std::string NoSuchZoneText(std::string_view setting);

}  // namespace kestrava
