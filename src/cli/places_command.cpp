/*
 * Searches a list of cities read from disk for one text and prints the matches as a table or as
 * one JSON array. RunPlacesCommand passes the arguments, the syntax and FindPlaces to
 * RunCommandLine. FindPlaces checks the text and the limit before it reads the list, so a mistyped
 * argument costs no file access. A match holds a position in the list's cities, so the printers
 * need the same list the search was made on.
 */
#include "cli/places_command.h"

#include <array>
#include <filesystem>
#include <optional>

#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "common/column_text.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "places/city_list.h"
#include "places/place_choice.h"
#include "places/place_search.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "places";
// A double because ReadBoundedNumber reads and compares the limit as one.
constexpr double kMostMatches = 100;
constexpr size_t kDefaultMatches = 10;

constexpr auto kOptions = JoinedOptions(OptionsOf(OptionKind::Value, "limit", "dir"),
                                        OptionsOf(OptionKind::Flag, "json"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli places TEXT [--limit N] [--json] [--dir DIR]

The cities of the world city list whose names best match TEXT, in any case and
with or without accents ("sao paulo" finds São Paulo), by their own names and
their names in other languages and scripts ("München", "Москва"): names equal
to TEXT first, then names that start with it, then names that hold it; larger
cities first within each, a city's own names before its other ones. A city
found by another name is listed by that name, its own in brackets: München
(Munich).
"NAME, COUNTRY" or "NAME, REGION" narrows the search ("paris, us",
"springfield, il", "springfield, illinois").

  --limit N  at most N cities, 1..100 (default: 10)
  --dir DIR  where places.txt is (default: the window's folder,
             $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)
  --json     one JSON array instead of the table
)";

// The text is the one argument that is not an option.
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, {}, 1};

// Latitudes and longitudes to five decimals, a metre on the ground.
constexpr int kDegreeDecimals = 5;

// One line of the table: name, country and region left-aligned, the
// coordinates right-aligned, the zone last.
std::string TableRow(std::string_view name, std::string_view country, std::string_view region,
                     std::string_view latitude, std::string_view longitude, std::string_view zone) {
  // At five decimals the widest latitude, such as -12.34567, takes 9 characters and the widest
  // longitude, such as -123.45678, takes 10. More decimals in kDegreeDecimals need wider columns
  // here.
  return LeftAligned(name, 28) + "  " + LeftAligned(country, 24) + "  " + LeftAligned(region, 24) +
         RightAligned(latitude, 9) + "  " + RightAligned(longitude, 10) + "  " + std::string(zone) +
         "\n";
}

void PrintTable(std::ostream& out, const CityList& list, const std::vector<PlaceMatch>& found) {
  out << TableRow("name", "country", "region", "latitude", "longitude", "zone");
  for (const PlaceMatch& match : found) {
    const City& city = list.Cities()[match.City];
    out << TableRow(MatchedName(city, match.Name), list.CountryName(city), list.RegionName(city),
                    FixedText(city.Latitude, kDegreeDecimals),
                    FixedText(city.Longitude, kDegreeDecimals), list.ZoneId(city));
  }
}

void PrintJson(std::ostream& out, const CityList& list, const std::vector<PlaceMatch>& found) {
  // The array is built whole and written once. With nothing found the loop adds nothing and the
  // output is an empty array, still valid JSON.
  std::string text;
  JsonWriter json(text);
  json.BeginArray();
  for (const PlaceMatch& match : found) {
    const City& city = list.Cities()[match.City];
    json.BeginObject();
    json.Key("name").String(city.Name);
    json.Key("ascii_name").String(city.AsciiName);
    // The name the search hit, next to the city's own under "name": a search for München gives the
    // matched name München and the name Munich.
    json.Key("matched_name").String(match.Name);
    json.Key("country").String(list.CountryName(city));
    json.Key("country_code").String(city.CountryCode);
    json.Key("region").String(list.RegionName(city));
    json.Key("region_code").String(city.Region);
    json.Key("latitude").Fixed(city.Latitude, kDegreeDecimals);
    json.Key("longitude").Fixed(city.Longitude, kDegreeDecimals);
    // An unknown elevation is written as null, since 0 would read as sea level. The key itself
    // stays in each object.
    if (city.ElevationMetres) {
      json.Key("elevation").Whole(*city.ElevationMetres);
    } else {
      json.Key("elevation").Null();
    }
    json.Key("population").Whole(city.Population);
    json.Key("zone").String(list.ZoneId(city));
    json.EndObject();
  }
  json.EndArray();
  out << text << '\n';
}

int FindPlaces(const CommandLine& line, const CommandContext& context) {
  const ParsedOptions& options = line.Options;
  // Also what makes front() below defined, as it needs at least one word.
  if (line.Words.empty()) {
    return ReportUsageError(context, kCommand, "the text to search for is missing");
  }
  const std::string& text = line.Words.front();

  size_t most = kDefaultMatches;
  if (const auto limit = options.Value("limit")) {
    std::string error;
    const auto read = ReadBoundedNumber("limit", *limit, 1, kMostMatches, error);
    if (!read) return ReportUsageError(context, kCommand, error);
    // The cast drops the fraction: 2.5 becomes 2, differs from 2.5 and is refused, while 10 stays
    // 10. The bounds 1..100 checked just before keep the cast in range.
    if (*read != static_cast<double>(static_cast<size_t>(*read))) {
      return ReportUsageError(context, kCommand, "--limit: " + Quoted(*limit) + " is not whole");
    }
    most = static_cast<size_t>(*read);
  }

  const std::filesystem::path dir = context.FolderOf(options.Value("dir"));
  CommandMessages messages(context.Err, kCommand);
  const std::optional<CityList> list = CityList::Read(dir / kCityListFileName, messages);
  if (!list) return 1;
  const PlaceSearch search(*list);
  const std::vector<PlaceMatch> found = search.Find(text, most);
  // JSON is printed even when nothing was found, so a script gets an array to read; the table,
  // heading included, is left out.
  if (options.Has("json")) {
    PrintJson(context.Out, *list, found);
  } else if (!found.empty()) {
    PrintTable(context.Out, *list, found);
  }
  // Goes to the error stream, so it does not mix with the JSON on the output.
  if (found.empty()) messages.Report("no city matches " + Quoted(text));
  return found.empty() ? 1 : 0;
}

}  // namespace

int RunPlacesCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, FindPlaces);
}

}  // namespace kestrava
