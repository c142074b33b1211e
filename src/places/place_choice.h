#pragma once

#include <string>

#include "catalog/conf_settings.h"
#include "catalog/settings_file.h"
#include "places/city_list.h"

namespace kestrava {

// The name a search found a city by, and its own name after it when they
// differ: "München (Munich)", "Berlin".
std::string MatchedName(const City& city, std::string_view matched);

// A city as a line of the place search's results: "São Paulo, São Paulo,
// Brazil", "Köln (Cologne), North Rhine-Westphalia, Germany" when found by
// another name; the region is left out when the list names none.
std::string PlaceLabel(const CityList& list, const City& city, std::string_view matched = {});

// Picking a city fills the place: longitude and latitude into KESTRAV.INI's
// settings, its name, elevation (0 where GeoNames has none) and zone into
// kestrava.conf's. Nothing else changes.
void ChoosePlace(const CityList& list, const City& city, Settings& settings, ConfSettings& conf);

}  // namespace kestrava
