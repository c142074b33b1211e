#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrava {

// A card's value as FITS writes it: a quoted string, or a number as it is.
struct FitsCard {
  std::string Key;    // at most 8 characters
  std::string Value;  // written as it is, so a string comes quoted (FitsString)
  std::string Comment;
};

// 'text' with its quotes doubled, as a string card's value.
std::string FitsString(const std::string& text);

// The FITS file's bytes with the cards set in its primary header: a card
// of the same key is replaced, a new one goes before END, and the header
// grows by a block when its last one is full. False, the bytes untouched,
// when they hold no FITS header.
bool SetFitsCards(std::string& fits, const std::vector<FitsCard>& cards);

}  // namespace kestrava
