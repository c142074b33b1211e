/*
 * Looks up an element of a copied property by exact name and returns nothing when it is absent, so
 * a caller can tell a missing element from a zero, an off switch or an empty text.
 */
#include "devices/property_values.h"

#include <algorithm>

namespace kestrava {
namespace {

template <typename Value>
std::optional<Value> Find(const std::vector<std::pair<std::string, Value>>& elements,
                          std::string_view name) {
  // Searches in order, so the first of two equal names wins.
  const auto found = std::find_if(elements.begin(), elements.end(),
                                  [&](const auto& element) { return element.first == name; });
  if (found == elements.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::optional<double> PropertyValues::Number(std::string_view element) const {
  return Find(Numbers, element);
}
std::optional<bool> PropertyValues::Switch(std::string_view element) const {
  return Find(Switches, element);
}
std::optional<std::string> PropertyValues::Text(std::string_view element) const {
  return Find(Texts, element);
}

}  // namespace kestrava
