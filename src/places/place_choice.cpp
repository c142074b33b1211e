/*
 * Words a city for display and copies its place into the two settings.
 */
#include "places/place_choice.h"

namespace kestrava {

// The ASCII name is told by its address, not its letters, so `matched` has to be a view into the
// list itself; a copy of "Sao Paulo" would be shown as another name, "Sao Paulo (São Paulo)".
std::string MatchedName(const City& city, std::string_view matched) {
  // The ASCII name is the own name in other letters, not a name to show.
  if (matched.empty() || matched == city.Name || matched.data() == city.AsciiName.data()) {
    return std::string(city.Name);
  }
  return std::string(matched) + " (" + std::string(city.Name) + ")";
}

std::string PlaceLabel(const CityList& list, const City& city, std::string_view matched) {
  std::string label = MatchedName(city, matched);
  if (const std::string_view region = list.RegionName(city); !region.empty()) {
    label += ", " + std::string(region);
  }
  return label + ", " + std::string(list.CountryName(city));
}

void ChoosePlace(const CityList& list, const City& city, Settings& settings, ConfSettings& conf) {
  settings.Longitude = city.Longitude;
  settings.Latitude = city.Latitude;
  conf.PlaceName = city.Name;
  conf.ElevationMetres = city.ElevationMetres.value_or(0);
  conf.Zone = list.ZoneId(city);
}

}  // namespace kestrava
