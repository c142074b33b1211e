#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "common/j2000_place.h"

namespace kestrava {

// The camera's FITS picture with the mount's J2000 place (RA and DEC in
// degrees, OBJCTRA and OBJCTDEC as text) and the exposure's start (DATE-OBS)
// in its header, saved in the folder (made when missing) as
// kestrava-YYYYMMDD-HHMMSS.fits by that instant (-2, -3 and on added when
// taken). Its path, or nothing with the reason in error.
std::optional<std::filesystem::path> SaveCapturedPicture(
    std::string fits, const J2000Place& mount, std::chrono::system_clock::time_point start,
    const std::filesystem::path& folder, std::string& error);

}  // namespace kestrava
