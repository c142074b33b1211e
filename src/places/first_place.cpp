#include "places/first_place.h"

#include "common/data_files.h"
#include "places/folded_text.h"
#include "places/place_choice.h"

namespace kestrava {

namespace {

// Whether the city goes by this folded name: its own, its ASCII or another.
bool GoesBy(const City& city, std::string_view folded) {
  if (FoldForSearch(city.Name) == folded || FoldForSearch(city.AsciiName) == folded) return true;
  for (std::string_view rest = city.AlternateNames; !rest.empty();) {
    const size_t comma = rest.find(',');
    if (FoldForSearch(rest.substr(0, comma)) == folded) return true;
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  return false;
}

}  // namespace

bool IsFirstStart(const std::filesystem::path& folder) {
  for (const char* name : {kSettingsFileName, kConfFileName}) {
    // A link counts even when broken; any error but "not found" leaves it unknown.
    std::error_code error;
    const auto status = std::filesystem::symlink_status(folder / name, error);
    if (status.type() != std::filesystem::file_type::not_found) return false;
  }
  return true;
}

std::optional<size_t> CityOfZone(const CityList& list, std::string_view zoneId) {
  // "America/Argentina/Buenos_Aires" is named for Buenos Aires; "UTC" and
  // "Etc/GMT+3" for no place.
  const size_t slash = zoneId.rfind('/');
  if (slash == std::string_view::npos || zoneId.starts_with("Etc/")) return std::nullopt;
  std::string own(zoneId.substr(slash + 1));
  for (char& c : own) c = c == '_' ? ' ' : c;
  const std::string folded = FoldForSearch(own);

  std::optional<size_t> largest;
  const std::vector<City>& cities = list.Cities();
  for (size_t i = 0; i < cities.size(); ++i) {
    if (list.ZoneId(cities[i]) != zoneId) continue;
    // The list runs from the largest city down.
    if (!largest) largest = i;
    if (GoesBy(cities[i], folded)) return i;
  }
  return largest;
}

FirstStartPlace PlaceOfFirstStart(const std::filesystem::path& folder, std::string_view zoneId,
                                  MessageSink& messages) {
  FirstStartPlace place;
  // The shipped text is checked by the build's tests, so it always reads.
  place.Settings =
      ParseSettingsText(kSettingsShippedText, kSettingsFileName, messages).value_or(Settings{});
  const std::optional<CityList> list = CityList::Read(folder / kCityListFileName, messages);
  const std::optional<size_t> city = list ? CityOfZone(*list, zoneId) : std::nullopt;
  if (city) {
    ChoosePlace(*list, list->Cities()[*city], place.Settings, place.Conf);
    place.Label = PlaceLabel(*list, list->Cities()[*city]);
  }
  return place;
}

}  // namespace kestrava
