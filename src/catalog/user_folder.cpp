/*
 * Picks a folder path from environment values the caller passes in, trying the desktop's variable
 * first and the home folder second; it only builds the path and does not look whether it exists.
 */
#include "catalog/user_folder.h"

namespace kestrava {
namespace {

// An empty variable counts as unset, like the shell's ":-".
bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home) {
  // The same rule as scripts/prepare-workdir's ${XDG_DATA_HOME:-$HOME/.local/share}.
  if (Set(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "kestrava";
  if (Set(home)) return std::filesystem::path(home) / ".local" / "share" / "kestrava";
  return std::nullopt;
}

std::optional<std::filesystem::path> PicturesFolder(const char* xdgPicturesDir, const char* home) {
  if (Set(xdgPicturesDir)) return std::filesystem::path(xdgPicturesDir);
  if (Set(home)) return std::filesystem::path(home) / "Pictures";
  return std::nullopt;
}

}  // namespace kestrava
