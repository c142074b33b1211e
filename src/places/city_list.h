#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_files.h"
#include "common/messages.h"

namespace kestrava {

// One city of the world city list (GeoNames, 1,000 inhabitants or more). The
// texts are views into the list, valid while it lives.
struct City {
  std::string_view Name;               // as the place writes it, UTF-8: "São Paulo"
  std::string_view AsciiName;          // the same in plain Latin letters: "Sao Paulo"
  std::string_view CountryCode;        // ISO 3166-1 alpha-2: "BR"
  std::string_view Region;             // GeoNames code of the first-level region: "27"
  std::string_view AlternateNames;     // GeoNames' other names, comma-separated: "Cologne,Кёльн"
  double Latitude = 0;                 // degrees, north positive
  double Longitude = 0;                // degrees, east positive
  std::optional<int> ElevationMetres;  // above sea level, where GeoNames knows it
  int64_t Population = 0;
  uint32_t Zone = 0;  // index into the list's zones
};

// The world city list of data/places.txt, larger cities first.
class CityList {
 public:
  // Reads the file; on a missing or malformed file reports one message naming
  // the file and what is wrong, and returns nothing.
  static std::optional<CityList> Read(const std::filesystem::path& file, MessageSink& messages);
  // The same reading of a whole text; fileName names it in the message.
  static std::optional<CityList> Parse(std::string text, std::string_view fileName,
                                       MessageSink& messages);

  const std::vector<City>& Cities() const { return cities_; }
  // The city's IANA zone: "America/Sao_Paulo".
  std::string_view ZoneId(const City& city) const { return zones_[city.Zone]; }
  // The country's English name, or its code when the list has none.
  std::string_view CountryName(const City& city) const;
  // The first-level region's English name ("North Rhine-Westphalia"), or
  // nothing when the city lies in none the list names.
  std::string_view RegionName(const City& city) const;

 private:
  std::unique_ptr<const std::string> text_;  // owns every view; its address stays put on a move
  std::vector<std::pair<std::string_view, std::string_view>> countries_;  // code, name; by code
  std::vector<std::pair<std::string_view, std::string_view>> regions_;    // "DE.07", name; by key
  std::vector<std::string_view> zones_;
  std::vector<City> cities_;
};

}  // namespace kestrava
