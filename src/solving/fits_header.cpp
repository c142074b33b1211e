#include "solving/fits_header.h"

#include <charconv>
#include <fstream>

namespace kestrava {
namespace {

constexpr size_t kCardSize = 80;
constexpr size_t kBlockSize = 2880;
// Headers of real pictures run to a few blocks; a file that has no END card
// this far in is no FITS header.
constexpr size_t kMostHeaderBlocks = 200;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The value of a card's value field (after "= "): a quoted string with ''
// for a quote, or the text before a '/' comment.
std::string CardValue(std::string_view field) {
  field = Trimmed(field);
  if (!field.empty() && field.front() == '\'') {
    std::string text;
    for (size_t i = 1; i < field.size(); ++i) {
      if (field[i] != '\'') {
        text += field[i];
      } else if (i + 1 < field.size() && field[i + 1] == '\'') {
        text += '\'';
        ++i;
      } else {
        break;
      }
    }
    // Trailing blanks of a FITS string are not part of it.
    return std::string(Trimmed(text));
  }
  return std::string(Trimmed(field.substr(0, field.find('/'))));
}

}  // namespace

std::optional<std::string> FitsHeader::Text(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<double> FitsHeader::Number(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  const std::string& text = found->second;
  double value = 0;
  // FITS allows a D exponent, as Fortran wrote it.
  std::string plain = text;
  for (char& c : plain) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  const char* end = plain.data() + plain.size();
  const auto [stop, code] =
      std::from_chars(plain.data() + (plain.starts_with('+') ? 1 : 0), end, value);
  if (code != std::errc() || stop != end) return std::nullopt;
  return value;
}

void FitsHeader::Add(std::string key, std::string value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

std::optional<FitsHeader> ParseFitsHeader(std::string_view bytes, std::string& error) {
  if (!bytes.starts_with("SIMPLE  =")) {
    error = "it is no FITS file (no SIMPLE card)";
    return std::nullopt;
  }
  FitsHeader header;
  for (size_t at = 0; at + kCardSize <= bytes.size(); at += kCardSize) {
    const std::string_view card = bytes.substr(at, kCardSize);
    const std::string_view key = Trimmed(card.substr(0, 8));
    if (key == "END") return header;
    if (card.substr(8, 2) == "= ") header.Add(std::string(key), CardValue(card.substr(10)));
  }
  error = "its header has no END card";
  return std::nullopt;
}

std::optional<FitsHeader> ReadFitsHeader(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::string bytes;
  std::string block(kBlockSize, '\0');
  for (size_t n = 0; n < kMostHeaderBlocks; ++n) {
    if (!in.read(block.data(), kBlockSize)) break;
    bytes += block;
    // The END card starts a card of the block just read.
    for (size_t at = bytes.size() - kBlockSize; at < bytes.size(); at += kCardSize) {
      if (bytes.compare(at, 8, "END     ") == 0) return ParseFitsHeader(bytes, error);
    }
  }
  std::optional<FitsHeader> header = ParseFitsHeader(bytes, error);
  if (header) return header;
  error = file.string() + ": " + error;
  return std::nullopt;
}

double PictureBinning(const std::filesystem::path& picture) {
  std::string error;
  const std::optional<FitsHeader> header = ReadFitsHeader(picture, error);
  const std::optional<double> binning = header ? header->Number("XBINNING") : std::nullopt;
  return binning && *binning >= 1 ? *binning : 1;
}

}  // namespace kestrava
