#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrava {

// A picture's size in pixels.
struct PictureSize {
  int Width = 0;
  int Height = 0;
  // A JPEG or PNG stores its top row first, a FITS its bottom row, as FITS
  // viewers show it.
  bool TopRowFirst = false;
};

// The size of a FITS, PNG or JPEG picture from its header (NAXIS1/2, the PNG
// IHDR chunk, the JPEG start-of-frame marker), or nothing with the reason in
// error for another kind of file or one cut short.
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, std::string& error);

}  // namespace kestrava
