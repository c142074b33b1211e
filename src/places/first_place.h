#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/conf_settings.h"
#include "catalog/settings_file.h"
#include "common/messages.h"
#include "places/city_list.h"

namespace kestrava {

// Whether the user's folder holds neither KESTRAV.INI nor kestrava.conf: a
// first start, which chooses the place and greets the user. A folder whose
// files cannot be told is not one.
bool IsFirstStart(const std::filesystem::path& folder);

// The city of a computer's zone: the zone's own city among the cities the
// list gives that zone, by any of its names ("Europe/Berlin": Berlin,
// "America/Santiago": Santiago of Chile, "Asia/Kolkata": Kolkata), else the
// zone's largest city ("America/Jamaica": Kingston). Nothing for UTC and the
// zones of no place ("Etc/GMT+3"), nor for a zone the list gives no city.
std::optional<size_t> CityOfZone(const CityList& list, std::string_view zoneId);

// What a first start observes with until the user answers its welcome: the
// shipped settings, at the city of the computer's zone when there is one.
struct FirstStartPlace {
  kestrava::Settings Settings;
  ConfSettings Conf;
  std::string Label;  // the city as the place search lists it; empty when none was found
};

// The first start's place in `folder`, from its city list and the computer's
// zone; a city list that cannot be read is told to messages and gives no city.
FirstStartPlace PlaceOfFirstStart(const std::filesystem::path& folder, std::string_view zoneId,
                                  MessageSink& messages);

}  // namespace kestrava
