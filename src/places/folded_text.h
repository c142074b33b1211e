#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// The form in which place names are compared: Latin letters lower case and
// without accents ("São Paulo" -> "sao paulo", "Kraków" -> "krakow",
// "Straße" -> "strasse"), hyphens and runs of blanks as one blank, ends
// trimmed; Greek and Cyrillic lower case too ("Москва" -> "москва"). Other
// characters (other scripts, digits, broken UTF-8) are kept as they are.
std::string FoldForSearch(std::string_view utf8);

// Appends the folded form to a text, for building many keys without a copy each.
void AppendFoldedForSearch(std::string_view utf8, std::string& into);

}  // namespace kestrava
