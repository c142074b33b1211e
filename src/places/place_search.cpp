/*
 * Searches folded city names by scanning one long text that holds them all. The constructor joins
 * the names and notes where each starts; Find scans for the query, ranks each city hit and gathers
 * the ranks best first, keeping list order within a rank.
 */
#include "places/place_search.h"

#include <array>

#include "places/folded_text.h"

namespace kestrava {

namespace {

// How well a name matches, best first.
enum Rank : size_t { kEqual, kStart, kWordStart, kInside, kRanks };

// Later hits count too: "an" in "san antonio" first hits at 1, inside a word, then at 4, after a
// blank, and so ranks as a word start.
Rank RankOf(std::string_view key, std::string_view query, size_t firstHit) {
  if (firstHit == 0) return key.size() == query.size() ? kEqual : kStart;
  for (size_t at = firstHit; at != std::string_view::npos; at = key.find(query, at + 1)) {
    if (key[at - 1] == ' ' || key[at - 1] == '(' || key[at - 1] == '\'') return kWordStart;
  }
  return kInside;
}

}  // namespace

PlaceSearch::PlaceSearch(const CityList& list) : list_(list) {
  keyStarts_.reserve(list.Cities().size() + 1);
  keys_.reserve(list.Cities().size() * 12);
  for (const City& city : list.Cities()) {
    // Rome and Oslo give "\nrome\noslo\n" with starts 1, 6 and 11. The extra last start lets every
    // name end at the next start less one.
    keys_ += '\n';
    keyStarts_.push_back(static_cast<uint32_t>(keys_.size()));
    AppendFoldedForSearch(city.AsciiName, keys_);
  }
  keys_ += '\n';
  keyStarts_.push_back(static_cast<uint32_t>(keys_.size()));
}

bool PlaceSearch::InCountryOrRegion(const City& city, std::string_view folded) const {
  const auto startsWith = [&](std::string_view text) {
    return FoldForSearch(text).starts_with(folded);
  };
  return startsWith(list_.CountryName(city)) || FoldForSearch(city.CountryCode) == folded ||
         FoldForSearch(city.Region) == folded;
}

std::vector<size_t> PlaceSearch::Find(std::string_view text, size_t most) const {
  const size_t comma = text.find(',');
  const std::string query = FoldForSearch(text.substr(0, comma));
  const std::string where =
      comma == std::string_view::npos ? std::string() : FoldForSearch(text.substr(comma + 1));
  std::array<std::vector<size_t>, kRanks> found;
  // An empty query would match at every position.
  if (query.empty() || most == 0) return {};

  const std::string_view keys = keys_;
  size_t city = 0;
  for (size_t at = keys.find(query); at != std::string_view::npos;) {
    // The hits come in list order, so the city holding one is found by walking on.
    while (keyStarts_[city + 1] <= at) ++city;
    const size_t start = keyStarts_[city];
    const std::string_view key = keys.substr(start, keyStarts_[city + 1] - 1 - start);
    if (at + query.size() <= start + key.size()) {
      // The hit is the first in this name, as the scan enters each name at its start.
      const Rank rank = RankOf(key, query, at - start);
      std::vector<size_t>& into = found[rank];
      if (into.size() < most && (where.empty() || InCountryOrRegion(list_.Cities()[city], where))) {
        into.push_back(city);
      }
    }
    // Going on from the next name's start keeps a city from being listed twice.
    ++city;
    if (city + 1 == keyStarts_.size()) break;
    at = keys.find(query, keyStarts_[city]);
  }

  std::vector<size_t> best;
  for (const std::vector<size_t>& rank : found) {
    for (const size_t index : rank) {
      if (best.size() == most) return best;
      best.push_back(index);
    }
  }
  return best;
}

}  // namespace kestrava
