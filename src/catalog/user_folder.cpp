#include "catalog/user_folder.h"

namespace kestrava {

std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  // The same rule as scripts/prepare-workdir's ${XDG_DATA_HOME:-$HOME/.local/share}.
  if (set(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "kestrava";
  if (set(home)) return std::filesystem::path(home) / ".local" / "share" / "kestrava";
  return std::nullopt;
}

}  // namespace kestrava
