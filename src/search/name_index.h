#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/sky_catalogue.h"

namespace kestrava {

// How a match was found, best first.
enum class MatchKind : uint8_t {
  Exact,      // the whole name or designation ("m31", "Vega")
  Beginning,  // the beginning of one ("andromeda g")
  Word,       // a later word of a name, whole ("galaxy")
  WordBeginning,
  Close,  // a misspelt name within a few letters ("Betelguese")
};

struct SearchMatch {
  ObjectRef Object;
  MatchKind Kind = MatchKind::Exact;
  std::string Label;  // the name or designation that matched, as written
};

struct SearchAnswer {
  // Best first; empty when nothing is near the typed text.
  std::vector<SearchMatch> Matches;
  // When Matches is empty: the names nearest to what was typed.
  std::vector<std::string> Suggestions;
};

// All names and designations of a catalogue, sorted in their folded form
// (FoldName) so each keystroke is one binary search and a short scan.
class NameIndex {
 public:
  // The catalogue must outlive the index.
  explicit NameIndex(const SkyCatalogue& sky);

  // The best matches for a typed text in any usual form: "m31", "M 31",
  // "NGC 224", "Andromeda Galaxy", "alpha Lyr", "α Lyr", "HIP 91262",
  // "HD 172167", "Jupiter", "Lyra". At most limit matches, each object once.
  SearchAnswer Find(std::string_view typed, size_t limit = 10) const;

  size_t KeyCount() const { return keys_.size(); }

 private:
  struct Key {
    uint32_t Offset = 0;  // of the folded text in folded_
    uint16_t Length = 0;
    bool LaterWord = false;  // a key made from a name's second or later word
    bool Spelt = false;      // a name a user may misspell (not a number)
    ObjectRef Object;
    uint32_t Label = 0;  // index into labels_
    float Prominence = 0;
  };

  // Prominence orders the matches of one kind: smaller first, like magnitudes.
  void Add(ObjectRef object, float prominence, std::string_view label, bool spelt);
  void AddFolded(ObjectRef object, float prominence, std::string_view folded, uint32_t label,
                 bool laterWord, bool spelt);
  void AddStar(uint32_t index);
  void AddDeepSky(uint32_t index);
  std::string_view Folded(const Key& key) const;
  std::vector<std::string> Suggestions(std::string_view folded) const;

  const SkyCatalogue& sky_;
  std::string folded_;               // every key's folded text, end to end
  std::vector<std::string> labels_;  // every key's text as it is shown
  std::vector<Key> keys_;            // sorted by folded text
  std::vector<uint32_t> spelt_;      // indices of the keys that are names
};

// "“Xyzzy” not found; did you mean Vega, Venus?" for an answer without
// matches.
std::string NotFoundText(std::string_view typed, const SearchAnswer& answer);

}  // namespace kestrava
