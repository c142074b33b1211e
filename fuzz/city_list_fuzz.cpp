// Any text as the world city list: the reader returns a list or one message,
// and a search over what it read finds only cities of the list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "places/city_list.h"
#include "places/place_search.h"

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CollectedMessages messages;
  const std::optional<CityList> list = CityList::Parse(std::string(text), "places.txt", messages);
  Require(messages.All().size() == (list ? 0u : 1u), "one message exactly when nothing is read");
  if (!list) return 0;
  const PlaceSearch search(*list);
  for (const City& city : list->Cities()) {
    Require(city.Latitude >= -90 && city.Latitude <= 90, "latitude in -90..90");
    Require(city.Longitude >= -180 && city.Longitude <= 180, "longitude in -180..180");
    for (const PlaceMatch& found : search.Find(city.AsciiName.substr(0, 3), 5)) {
      Require(found.City < list->Cities().size(), "a found city is one of the list");
      Require(!found.Name.empty(), "a city is found by a name");
    }
    Require(list->RegionName(city).find('\n') == std::string_view::npos,
            "a region name is one line of the list");
    Require(!list->ZoneId(city).empty(), "every city has a zone");
  }
  // The search text itself may be anything too.
  for (const PlaceMatch& found : search.Find(text.substr(0, 40), 5)) {
    Require(found.City < list->Cities().size(), "a found city is one of the list");
  }
  return 0;
}
