/*
 * Finds a picture's width and height without decoding its pixels. ReadPictureSize loads up to the
 * first mebibyte, tells the format by its leading bytes rather than the file name, and hands the
 * buffer to PngSize or JpegSize, or the path to ReadFitsHeader. Whatever they return passes one
 * last check that both sides are positive.
 */
#include "solving/picture_size.h"

#include <fstream>
#include <string_view>
#include <vector>

#include "solving/fits_header.h"

namespace kestrava {
namespace {

// A JPEG is scanned this far for its frame header; thumbnails and colour
// profiles come before it.
constexpr std::streamsize kMostJpegHeaderBytes = 1 << 20;

// The most significant byte comes first: 0x04 0x38 gives 4 * 256 + 56 = 1080.
int BigEndian(const unsigned char* bytes, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value * 256 + bytes[i];
  return value;
}

std::optional<PictureSize> PngSize(const std::vector<unsigned char>& bytes) {
  // The 8-byte signature, a 4-byte length and the name IHDR fill bytes 0 to 15, so width and
  // height end at byte 23.
  if (bytes.size() < 24 || std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR") {
    return std::nullopt;
  }
  return PictureSize{BigEndian(&bytes[16], 4), BigEndian(&bytes[20], 4), true};
}

// The markers' segments up to a start of frame (SOF0..SOF15 but DHT, JPG and DAC).
std::optional<PictureSize> JpegSize(const std::vector<unsigned char>& bytes) {
  // Skips the two start-of-image bytes, which the caller has checked.
  size_t at = 2;
  while (at + 9 < bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const unsigned char marker = bytes[at + 1];
    // A marker may be preceded by extra 0xFF fill bytes, which are passed one at a time.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      // The frame header holds the length at +2, the precision at +4, then the height before the
      // width.
      return PictureSize{BigEndian(&bytes[at + 7], 2), BigEndian(&bytes[at + 5], 2), true};
    }
    // A segment's length counts its own two bytes but not the marker's: length 16 moves on by 18.
    at += 2 + static_cast<size_t>(BigEndian(&bytes[at + 2], 2));
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::vector<unsigned char> bytes(kMostJpegHeaderBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), kMostJpegHeaderBytes);
  // A short file ends the read early, and the parsers rely on size() for their bounds.
  bytes.resize(static_cast<size_t>(in.gcount()));
  const std::string_view start(reinterpret_cast<const char*>(bytes.data()),
                               std::min<size_t>(bytes.size(), 8));
  std::optional<PictureSize> size;
  if (start.starts_with("SIMPLE")) {
    std::string reason;
    // The file is opened again here, as the FITS reader fetches its own blocks.
    if (const auto header = ReadFitsHeader(file, reason)) {
      const auto width = header->Number("NAXIS1");
      const auto height = header->Number("NAXIS2");
      if (width && height) size = PictureSize{static_cast<int>(*width), static_cast<int>(*height)};
    }
  } else if (start == "\x89PNG\r\n\x1a\n") {
    size = PngSize(bytes);
  } else if (bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    size = JpegSize(bytes);
  } else {
    error = file.string() + " is no FITS, PNG or JPEG picture";
    return std::nullopt;
  }
  if (!size || size->Width <= 0 || size->Height <= 0) {
    error = "cannot read the size of the picture " + file.string();
    return std::nullopt;
  }
  return size;
}

}  // namespace kestrava
