#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "places/city_list.h"

namespace kestrava {

// A city found, and the name of it that the text matched: its own name, or
// one of its alternate names ("München" for Munich).
struct PlaceMatch {
  size_t City = 0;        // index into the list's cities
  std::string_view Name;  // a view into the list
};

// Finds cities of a list by a few typed letters, in any case and with or
// without accents, by their own names and by every alternate name the list
// gives them. Holds the names in their folded form; the list must outlive it.
class PlaceSearch {
 public:
  explicit PlaceSearch(const CityList& list);

  // The best matches of the text, at most `most`, best first: names equal to
  // the text, then names that start with it, then names with a word that
  // starts with it, then names that hold it anywhere; larger cities first
  // within each, a city found only by an alternate name ranking as one a
  // hundred times smaller, so that its own and common names come first
  // ("cologne" finds Köln before Cologne in Lombardy, but "paris" finds no
  // other city whose Greek name is Paris). After a comma the text names the
  // country or the region ("paris, us", "springfield, il", "london, canada",
  // "springfield, illinois"). None for a text without letters.
  std::vector<PlaceMatch> Find(std::string_view text, size_t most) const;

  // The list searched.
  const CityList& List() const { return list_; }

 private:
  bool InCountryOrRegion(const City& city, std::string_view folded) const;

  const CityList& list_;
  // Every city's names folded, each preceded by '\n', in list order and, for
  // each city, its own name first, then its ASCII name and its alternate
  // names where they fold to another text.
  std::string keys_;
  std::vector<uint32_t> keyStarts_;      // where each name's key begins, and the end
  std::vector<uint32_t> keyCities_;      // the city of each name
  std::vector<std::string_view> names_;  // each name as the list writes it
};

}  // namespace kestrava
