#pragma once

#include <filesystem>
#include <optional>

namespace kestrava {

// The folder that holds the user's settings and the links to the shipped
// catalogues, made by the first start (scripts/prepare-workdir): the window
// and every command read it. $XDG_DATA_HOME/kestrava when that is set, else
// $HOME/.local/share/kestrava; nothing when neither is set. The caller passes
// the two variables in (null when unset), so that nothing here reads the
// environment.
std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home);

// Where the camera's pictures are saved: $XDG_PICTURES_DIR when set, else
// $HOME/Pictures; nothing when neither is set. Passed in as above.
std::optional<std::filesystem::path> PicturesFolder(const char* xdgPicturesDir, const char* home);

}  // namespace kestrava
