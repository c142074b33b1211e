/*
 * Edits keyword cards in the primary header of a FITS file held in memory. SetFitsCards finds END,
 * treats what stands before it as a run of 80-byte cards, replaces or appends in a copy, then adds
 * END and padding and swaps the result in for the old header blocks. The data after them keeps
 * starting on a 2880-byte boundary.
 */
#include "solving/fits_cards.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr size_t kCardSize = 80;
constexpr size_t kBlockSize = 2880;
constexpr size_t kMostHeaderBlocks = 200;

std::string CardText(const FitsCard& card) {
  std::string key = card.Key.substr(0, 8);
  key.resize(8, ' ');
  std::string value = card.Value;
  // Numbers end in column 30, as fixed-format readers expect; strings start in column 11.
  if (!value.empty() && value.front() != '\'' && value.size() < 20) {
    // The key and "= " take columns 1 to 10, so "7" gets 19 blanks in front.
    value.insert(0, 20 - value.size(), ' ');
  }
  std::string text = key + "= " + value;
  if (!card.Comment.empty()) text += " / " + card.Comment;
  // This cuts as well as pads, since the loops over a header step by exactly 80 bytes.
  text.resize(kCardSize, ' ');
  return text;
}

}  // namespace

std::string FitsString(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  // A string's value is at least eight characters between its quotes.
  if (quoted.size() < 9) quoted.resize(9, ' ');
  return quoted + "'";
}

bool SetFitsCards(std::string& fits, const std::vector<FitsCard>& cards) {
  if (fits.compare(0, 9, "SIMPLE  =") != 0) return false;
  size_t end = std::string::npos;
  for (size_t at = 0; at + kCardSize <= fits.size() && at < kMostHeaderBlocks * kBlockSize;
       at += kCardSize) {
    if (fits.compare(at, kCardSize, "END" + std::string(kCardSize - 3, ' ')) == 0) {
      end = at;
      break;
    }
  }
  if (end == std::string::npos) return false;
  // END at byte 2800 gives 2880, at byte 2880 it gives 5760.
  const size_t headerEnd = (end / kBlockSize + 1) * kBlockSize;
  std::string header = fits.substr(0, end);
  for (const FitsCard& card : cards) {
    std::string key = card.Key.substr(0, 8);
    key.resize(8, ' ');
    bool replaced = false;
    for (size_t at = 0; at < header.size(); at += kCardSize) {
      // Only the first card of a key is replaced. Appended cards are searched too, so of two new
      // cards with one key the later wins.
      if (header.compare(at, 8, key) == 0) {
        header.replace(at, kCardSize, CardText(card));
        replaced = true;
        break;
      }
    }
    if (!replaced) header += CardText(card);
  }
  header += "END";
  // Rounds up to whole blocks: 36 cards and END make 2883 bytes, which become 5760.
  header.resize((header.size() + kBlockSize - 1) / kBlockSize * kBlockSize, ' ');
  fits.replace(0, std::min(headerEnd, fits.size()), header);
  return true;
}

}  // namespace kestrava
