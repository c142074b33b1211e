#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// The cards of a FITS file's primary header: 80-character records in blocks
// of 2880 bytes, up to the END card. Keys as written (upper case, trailing
// blanks dropped); values without their comment, strings without quotes.
class FitsHeader {
 public:
  std::optional<std::string> Text(std::string_view key) const;
  // A value that reads as a decimal number, whole or with a fraction.
  std::optional<double> Number(std::string_view key) const;
  void Add(std::string key, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// The header of the FITS file, or nothing with the reason in error (the file
// missing or unreadable, no SIMPLE card first, no END card within its
// first few hundred blocks).
std::optional<FitsHeader> ReadFitsHeader(const std::filesystem::path& file, std::string& error);

// The binning a camera wrote in a FITS picture's header (XBINNING), 1 for
// any other picture: a binned picture's pixels are the sensor's times it.
double PictureBinning(const std::filesystem::path& picture);

// The same from the bytes of a header.
std::optional<FitsHeader> ParseFitsHeader(std::string_view bytes, std::string& error);

}  // namespace kestrava
