/*
 * Turns a city into a label and into the place fields of the two settings structures.
 */
#include "places/place_choice.h"

namespace kestrava {

std::string PlaceLabel(const CityList& list, const City& city) {
  std::string label(city.Name);
  if (!city.Region.empty()) label += ", " + std::string(city.Region);
  return label + ", " + std::string(list.CountryName(city));
}

// The city must come from this same list, since its zone is an index into the list's own zones.
void ChoosePlace(const CityList& list, const City& city, Settings& settings, ConfSettings& conf) {
  settings.Longitude = city.Longitude;
  settings.Latitude = city.Latitude;
  conf.PlaceName = city.Name;
  conf.ElevationMetres = city.ElevationMetres.value_or(0);
  conf.Zone = list.ZoneId(city);
}

}  // namespace kestrava
