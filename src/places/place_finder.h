#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/settings_form.h"
#include "common/messages.h"
#include "places/city_list.h"
#include "places/place_search.h"

namespace kestrava {

// The settings dialog's place search: the world city list, read at the first
// search so that a dialog never opened costs nothing, and the last matches.
class PlaceFinder {
 public:
  // At most this many matches are listed.
  static constexpr size_t kShownMatches = 12;

  explicit PlaceFinder(std::filesystem::path cityFile) : file_(std::move(cityFile)) {}
  PlaceFinder(const PlaceFinder&) = delete;
  PlaceFinder& operator=(const PlaceFinder&) = delete;

  // The labels of the best matches of the text, best first ("München
  // (Munich), Bavaria, Germany"); none for a text without letters, or when the list cannot be
  // read (said once, in a message).
  std::vector<std::string> Find(std::string_view text, MessageSink& messages);

  // Fills the form's place, coordinate, elevation and zone boxes from the
  // match at `index` of the last Find; false when there is none.
  bool Pick(size_t index, SettingsForm& form) const;
  // Chooses the match at `index` of the last Find as the place of both
  // settings (ChoosePlace); its label in `label`. False when there is none.
  bool Choose(size_t index, Settings& settings, ConfSettings& conf, std::string& label) const;

 private:
  std::filesystem::path file_;
  bool read_ = false;
  std::optional<CityList> list_;
  std::optional<PlaceSearch> search_;  // over *list_, which stays where it is
  std::vector<PlaceMatch> matches_;
};

}  // namespace kestrava
