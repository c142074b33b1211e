#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// How a device reports a property vector: Idle, Ok, Busy (a slew in progress)
// or Alert (the device refused or failed).
enum class PropertyStatus { Idle, Ok, Busy, Alert };

// A copy of one INDI property vector, made on the client library's thread so
// that nothing else ever touches the library's own objects.
struct PropertyValues {
  std::string Device;
  std::string Name;
  PropertyStatus Status = PropertyStatus::Idle;
  bool Definition = false;  // a def...Vector rather than a set...Vector
  std::vector<std::pair<std::string, double>> Numbers;
  std::vector<std::pair<std::string, bool>> Switches;  // element, on
  std::vector<std::pair<std::string, std::string>> Texts;

  std::optional<double> Number(std::string_view element) const;
  std::optional<bool> Switch(std::string_view element) const;
  std::optional<std::string> Text(std::string_view element) const;
};

}  // namespace kestrava
