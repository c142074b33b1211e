#pragma once

#include <string>

#include "catalog/conf_settings.h"
#include "catalog/settings_file.h"
#include "places/city_list.h"

namespace kestrava {

// A city as a line of the place search's results: "São Paulo, 27, Brazil";
// the region is left out when the list has none for the city.
std::string PlaceLabel(const CityList& list, const City& city);

// Picking a city fills the place: longitude and latitude into KESTRAV.INI's
// settings, its name, elevation (0 where GeoNames has none) and zone into
// kestrava.conf's. Nothing else changes.
void ChoosePlace(const CityList& list, const City& city, Settings& settings, ConfSettings& conf);

}  // namespace kestrava
