#include "places/place_search.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "places/folded_text.h"

namespace kestrava {

namespace {

// How well a name matches, best first.
enum MatchRank : size_t { kEqual, kStart, kWordStart, kInside, kRanks };

// A city found by an alternate name only ranks as one this many times smaller.
constexpr double kAlternateNameWeight = 0.01;

MatchRank RankOf(std::string_view key, std::string_view query, size_t firstHit) {
  if (firstHit == 0) return key.size() == query.size() ? kEqual : kStart;
  for (size_t at = firstHit; at != std::string_view::npos; at = key.find(query, at + 1)) {
    if (key[at - 1] == ' ' || key[at - 1] == '(' || key[at - 1] == '\'') return kWordStart;
  }
  return kInside;
}

// The text with only its ASCII letters in lower case, blanks trimmed: a name
// as it is written, to be told from its other spellings ("Roma", "Róma").
std::string AsciiLowered(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  text = first == std::string_view::npos ? std::string_view{} : text.substr(first);
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  std::string lowered(text);
  for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lowered;
}

bool IsOwnName(const City& city, std::string_view name) {
  return name.data() == city.Name.data() || name.data() == city.AsciiName.data();
}

// The best name of one city found so far.
struct Hit {
  size_t City = 0;
  uint32_t Name = 0;
  MatchRank Rank = kRanks;
  bool Own = false;
  double Score = 0;
};

// The best `most` hits of one rank, best first.
void Keep(const Hit& hit, size_t most, std::vector<Hit>& into) {
  const auto better = [](const Hit& a, const Hit& b) {
    return a.Score != b.Score ? a.Score > b.Score : a.City < b.City;
  };
  if (into.size() == most && !better(hit, into.back())) return;
  if (into.size() == most) into.pop_back();
  into.insert(std::upper_bound(into.begin(), into.end(), hit, better), hit);
}

}  // namespace

PlaceSearch::PlaceSearch(const CityList& list) : list_(list) {
  const std::vector<City>& cities = list.Cities();
  keys_.reserve(cities.size() * 48);
  // Adds a name unless it folds to nothing; the list's alternate names fold
  // apart from the city's own.
  const auto add = [&](uint32_t city, std::string_view name) {
    const size_t start = keys_.size();
    keys_ += '\n';
    AppendFoldedForSearch(name, keys_);
    if (keys_.size() == start + 1) {
      keys_.resize(start);
      return;
    }
    keyStarts_.push_back(static_cast<uint32_t>(start + 1));
    keyCities_.push_back(city);
    names_.push_back(name);
  };
  const auto dropLast = [&](size_t keysFrom) {
    keys_.resize(keysFrom);
    keyStarts_.pop_back();
    keyCities_.pop_back();
    names_.pop_back();
  };
  for (uint32_t i = 0; i < cities.size(); ++i) {
    const City& city = cities[i];
    const size_t nameFrom = keys_.size() + 1;
    add(i, city.Name);
    const size_t asciiAt = keys_.size();
    add(i, city.AsciiName);
    // The ASCII name mostly folds as the name does ("Sao Paulo"): one key then.
    const std::string_view keys = keys_;
    if (keys.size() > asciiAt && asciiAt > nameFrom &&
        keys.substr(asciiAt + 1) == keys.substr(nameFrom, asciiAt - nameFrom)) {
      dropLast(asciiAt);
    }
    for (std::string_view rest = city.AlternateNames; !rest.empty();) {
      const size_t comma = rest.find(',');
      add(i, rest.substr(0, comma));
      rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
  }
  keys_ += '\n';
  keyStarts_.push_back(static_cast<uint32_t>(keys_.size()));
}

bool PlaceSearch::InCountryOrRegion(const City& city, std::string_view folded) const {
  const auto startsWith = [&](std::string_view text) {
    return !text.empty() && FoldForSearch(text).starts_with(folded);
  };
  return startsWith(list_.CountryName(city)) || FoldForSearch(city.CountryCode) == folded ||
         FoldForSearch(city.Region) == folded || startsWith(list_.RegionName(city));
}

std::vector<PlaceMatch> PlaceSearch::Find(std::string_view text, size_t most) const {
  const size_t comma = text.find(',');
  const std::string query = FoldForSearch(text.substr(0, comma));
  const std::string where =
      comma == std::string_view::npos ? std::string() : FoldForSearch(text.substr(comma + 1));
  if (query.empty() || most == 0) return {};
  const std::string typed = AsciiLowered(text.substr(0, comma));
  // Of two spellings that match alike, the one written as typed is shown.
  const auto asTyped = [&](uint32_t name) {
    return AsciiLowered(names_[name]).find(typed) != std::string::npos;
  };

  std::array<std::vector<Hit>, kRanks> found;
  Hit best;  // of the city whose names are being read
  const auto keepBest = [&] {
    if (best.Rank == kRanks) return;
    const City& city = list_.Cities()[best.City];
    if (where.empty() || InCountryOrRegion(city, where)) {
      best.Score = static_cast<double>(city.Population) * (best.Own ? 1 : kAlternateNameWeight);
      Keep(best, most, found[best.Rank]);
    }
    best = Hit{};
  };

  // Once the looser ranks are full of cities at least as large as the next
  // one, no later city can enter them: only names that equal or start with
  // the text are then looked for, and nothing once every rank is so full.
  size_t openRanks = kRanks;
  std::string pattern = query;
  size_t lead = 0;  // the line end the pattern starts with
  const auto narrow = [&](int64_t population) {
    const auto full = [&](size_t rank) {
      return found[rank].size() == most &&
             found[rank].back().Score >= static_cast<double>(population);
    };
    size_t open = openRanks;
    while (open > 0 && full(open - 1)) --open;
    if (open != openRanks && open <= kWordStart) {
      pattern = '\n' + query + (open == kStart ? "\n" : "");
      lead = 1;
    }
    openRanks = open;
    return open > 0;
  };

  const std::string_view keys = keys_;
  const size_t nameCount = names_.size();
  size_t name = 0;
  for (size_t from = 0; name < nameCount;) {
    const void* hit =
        memmem(keys.data() + from, keys.size() - from, pattern.data(), pattern.size());
    if (hit == nullptr) break;
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - keys.data()) + lead;
    // The hits come in list order, so the name holding one is found by walking on.
    while (keyStarts_[name + 1] <= at) ++name;
    const size_t start = keyStarts_[name];
    const std::string_view key = keys.substr(start, keyStarts_[name + 1] - 1 - start);
    if (at + query.size() <= start + key.size()) {
      const size_t city = keyCities_[name];
      if (city != best.City) {
        keepBest();
        if (!narrow(list_.Cities()[city].Population)) break;
      }
      const MatchRank rank = RankOf(key, query, at - start);
      const bool own = IsOwnName(list_.Cities()[city], names_[name]);
      const bool tie = rank == best.Rank && own == best.Own;
      if (rank < best.Rank || (rank == best.Rank && own && !best.Own) ||
          (tie && asTyped(static_cast<uint32_t>(name)) && !asTyped(best.Name))) {
        best = Hit{city, static_cast<uint32_t>(name), rank, own, 0};
      }
    }
    ++name;
    from = keyStarts_[name] - lead;
  }
  keepBest();

  std::vector<PlaceMatch> matches;
  for (const std::vector<Hit>& rank : found) {
    for (const Hit& hit : rank) {
      if (matches.size() == most) return matches;
      matches.push_back({hit.City, names_[hit.Name]});
    }
  }
  return matches;
}

}  // namespace kestrava
