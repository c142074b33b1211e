#include "places/place_finder.h"

#include "places/place_choice.h"

namespace kestrava {

std::vector<std::string> PlaceFinder::Find(std::string_view text, MessageSink& messages) {
  if (!read_) {
    read_ = true;
    list_ = CityList::Read(file_, messages);
    if (list_) search_.emplace(*list_);
  }
  matches_ = search_ ? search_->Find(text, kShownMatches) : std::vector<PlaceMatch>{};
  std::vector<std::string> labels;
  for (const PlaceMatch& match : matches_) {
    labels.push_back(PlaceLabel(*list_, list_->Cities()[match.City], match.Name));
  }
  return labels;
}

bool PlaceFinder::Pick(size_t index, SettingsForm& form) const {
  if (index >= matches_.size()) return false;
  Settings settings;
  ConfSettings conf;
  ChoosePlace(*list_, list_->Cities()[matches_[index].City], settings, conf);
  form.FillPlace(conf.PlaceName, settings.Longitude, settings.Latitude, conf.ElevationMetres,
                 conf.Zone);
  return true;
}

}  // namespace kestrava
