#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "places/city_list.h"

namespace kestrava {

// Finds cities of a list by a few typed letters, in any case and with or
// without accents. Holds the list's names in their folded form; the list
// must outlive it.
class PlaceSearch {
 public:
  explicit PlaceSearch(const CityList& list);

  // The best matches of the text, at most `most`, best first: the name equal
  // to the text, then names that start with it, then names with a word that
  // starts with it, then names that hold it anywhere; larger cities first
  // within each. After a comma the text names the country or the region
  // ("paris, us", "springfield, il", "london, canada"). Indices into
  // list.Cities(); none for a text without letters.
  std::vector<size_t> Find(std::string_view text, size_t most) const;

  // The list searched.
  const CityList& List() const { return list_; }

 private:
  bool InCountryOrRegion(const City& city, std::string_view folded) const;

  const CityList& list_;
  // Every city's folded ASCII name, each preceded by '\n', in list order.
  std::string keys_;
  std::vector<uint32_t> keyStarts_;  // where each city's key begins in keys_, and its end
};

}  // namespace kestrava
