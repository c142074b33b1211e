/*
 * Runs the place search behind the settings dialog. Find loads the list once and keeps its
 * matches; Choose and Pick then take an index into those, so each new Find changes what an index
 * means.
 */
#include "places/place_finder.h"

#include "places/place_choice.h"

namespace kestrava {

std::vector<std::string> PlaceFinder::Find(std::string_view text, MessageSink& messages) {
  if (!read_) {
    // Set before the reading, so a failed one is not tried again.
    read_ = true;
    list_ = CityList::Read(file_, messages);
    // Built from the list in its member, where it stays, not from a passing copy.
    if (list_) search_.emplace(*list_);
  }
  matches_ = search_ ? search_->Find(text, kShownMatches) : std::vector<PlaceMatch>{};
  std::vector<std::string> labels;
  for (const PlaceMatch& match : matches_) {
    labels.push_back(PlaceLabel(*list_, list_->Cities()[match.City], match.Name));
  }
  return labels;
}

bool PlaceFinder::Choose(size_t index, Settings& settings, ConfSettings& conf,
                         std::string& label) const {
  // Also covers a call before any Find; a match implies that the list was read.
  if (index >= matches_.size()) return false;
  const City& city = list_->Cities()[matches_[index].City];
  ChoosePlace(*list_, city, settings, conf);
  label = PlaceLabel(*list_, city);
  return true;
}

bool PlaceFinder::Pick(size_t index, SettingsForm& form) const {
  // Scratch settings: just the five place values go on to the form.
  Settings settings;
  ConfSettings conf;
  std::string label;
  if (!Choose(index, settings, conf, label)) return false;
  form.FillPlace(conf.PlaceName, settings.Longitude, settings.Latitude, conf.ElevationMetres,
                 conf.Zone);
  return true;
}

}  // namespace kestrava
