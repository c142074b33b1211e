#include "cli/places_command.h"

#include <array>
#include <filesystem>
#include <optional>

#include "cli/command_line.h"
#include "common/column_text.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "places/city_list.h"
#include "places/place_search.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "places";
constexpr double kMostMatches = 100;
constexpr size_t kDefaultMatches = 10;

constexpr std::array<OptionDefinition, 4> kOptions{{
    {"limit", OptionKind::Value},
    {"dir", OptionKind::Value},
    {"json", OptionKind::Flag},
    {"help", OptionKind::Flag},
}};

constexpr const char* kUsage =
    "usage: kestrava-cli places TEXT [--limit N] [--json] [--dir DIR]\n"
    "\n"
    "The cities of the world city list whose names best match TEXT, in any case and\n"
    "with or without accents (\"sao paulo\" finds São Paulo): names equal to TEXT\n"
    "first, then names that start with it, then names that hold it; larger cities\n"
    "first within each. \"NAME, COUNTRY\" or \"NAME, REGION\" narrows the search\n"
    "(\"paris, us\", \"springfield, il\").\n"
    "\n"
    "  --limit N  at most N cities, 1..100 (default: 10)\n"
    "  --dir DIR  where places.txt is (default: the window's folder,\n"
    "             $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava)\n"
    "  --json     one JSON array instead of the table\n";

// Latitudes and longitudes to five decimals, a metre on the ground.
constexpr int kDegreeDecimals = 5;

// One line of the table: name, country and region left-aligned, the
// coordinates right-aligned, the zone last.
std::string TableRow(std::string_view name, std::string_view country, std::string_view region,
                     std::string_view latitude, std::string_view longitude, std::string_view zone) {
  return LeftAligned(name, 28) + "  " + LeftAligned(country, 24) + "  " + LeftAligned(region, 8) +
         RightAligned(latitude, 9) + "  " + RightAligned(longitude, 10) + "  " + std::string(zone) +
         "\n";
}

void PrintTable(std::ostream& out, const CityList& list, const std::vector<size_t>& found) {
  out << TableRow("name", "country", "region", "latitude", "longitude", "zone");
  for (const size_t index : found) {
    const City& city = list.Cities()[index];
    out << TableRow(city.Name, list.CountryName(city), city.Region,
                    FixedText(city.Latitude, kDegreeDecimals),
                    FixedText(city.Longitude, kDegreeDecimals), list.ZoneId(city));
  }
}

void PrintJson(std::ostream& out, const CityList& list, const std::vector<size_t>& found) {
  std::string text;
  JsonWriter json(text);
  json.BeginArray();
  for (const size_t index : found) {
    const City& city = list.Cities()[index];
    json.BeginObject();
    json.Key("name").String(city.Name);
    json.Key("ascii_name").String(city.AsciiName);
    json.Key("country").String(list.CountryName(city));
    json.Key("country_code").String(city.CountryCode);
    json.Key("region").String(city.Region);
    json.Key("latitude").Fixed(city.Latitude, kDegreeDecimals);
    json.Key("longitude").Fixed(city.Longitude, kDegreeDecimals);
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

}  // namespace

int RunPlacesCommand(std::span<const std::string> args, const CommandContext& context) {
  // The text is the one argument that is not an option.
  std::optional<std::string> text;
  std::vector<std::string> optionArgs;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool takesValue = args[i] == "--limit" || args[i] == "--dir";
    if (!args[i].starts_with("--") && !text) {
      text = args[i];
      continue;
    }
    optionArgs.push_back(args[i]);
    if (takesValue && i + 1 < args.size()) optionArgs.push_back(args[++i]);
  }
  const ParseResult parsed = ParseOptions(optionArgs, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage;
    return 0;
  }
  if (!text) return ReportUsageError(context, kCommand, "the text to search for is missing");

  size_t most = kDefaultMatches;
  if (const auto limit = options.Value("limit")) {
    std::string error;
    const auto read = ReadBoundedNumber("limit", *limit, 1, kMostMatches, error);
    if (!read) return ReportUsageError(context, kCommand, error);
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
  const std::vector<size_t> found = search.Find(*text, most);
  if (options.Has("json")) {
    PrintJson(context.Out, *list, found);
  } else if (!found.empty()) {
    PrintTable(context.Out, *list, found);
  }
  if (found.empty()) messages.Report("no city matches " + Quoted(*text));
  return found.empty() ? 1 : 0;
}

}  // namespace kestrava
