#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// One name of --layers and the switch of a record it sets.
template <typename Record, typename Switch>
struct LayerSwitch {
  std::string_view Name;
  Switch Record::*Show;
};

// "--layers" (or another option of switches): a comma list of the table's
// names, in any order; an empty text chooses none. Nothing, with the message
// naming the known layers in table order, for a name not in the table.
template <typename Record, typename Switch, std::size_t N>
std::optional<std::vector<std::string_view>> ReadLayerList(
    const std::string& text, const std::array<LayerSwitch<Record, Switch>, N>& table,
    std::string& error, std::string_view option = "--layers") {
  std::vector<std::string_view> chosen;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    const auto known = std::find_if(table.begin(), table.end(),
                                    [&](const auto& layer) { return layer.Name == name; });
    if (known == table.end()) {
      std::string names;
      for (const auto& layer : table)
        names += (names.empty() ? "" : ", ") + std::string(layer.Name);
      error = std::string(option) + ": unknown layer '" + std::string(name) + "' (" + names + ")";
      return std::nullopt;
    }
    chosen.push_back(known->Name);
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  return chosen;
}

// Sets every switch of the table on the record: on for the chosen names.
template <typename Record, typename Switch, std::size_t N>
void ApplyLayerList(const std::vector<std::string_view>& chosen,
                    const std::array<LayerSwitch<Record, Switch>, N>& table, Record& record) {
  for (const auto& layer : table) {
    record.*layer.Show = std::find(chosen.begin(), chosen.end(), layer.Name) != chosen.end();
  }
}

}  // namespace kestrava
