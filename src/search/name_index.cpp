/*
 * Builds a sorted table of search keys for a sky catalogue and answers typed text from it. Names
 * and designations are folded to plain letters and digits and stored end to end in one string,
 * while the text to show is kept apart, so several keys can lead to one label. The constructor
 * adds the keys, sorts them and only then lists those that may be misspelt, because that list
 * holds positions in the sorted table. Find takes the keys that begin with the typed text, then
 * tries near spellings, and offers suggestions if both come up empty.
 */
#include "search/name_index.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/body_slots.h"
#include "common/edit_distance.h"
#include "search/name_fold.h"

namespace kestrava {

namespace {

// The three-letter forms of the Greek letters in star designations
// ("alp Lyr"), in the order of their full names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kGreekShort = {{
    {"alpha", "alp"},  {"beta", "bet"}, {"gamma", "gam"}, {"delta", "del"}, {"epsilon", "eps"},
    {"zeta", "zet"},   {"eta", "eta"},  {"theta", "the"}, {"iota", "iot"},  {"kappa", "kap"},
    {"lambda", "lam"}, {"mu", "mu"},    {"nu", "nu"},     {"xi", "xi"},     {"omicron", "omi"},
    {"pi", "pi"},      {"rho", "rho"},  {"sigma", "sig"}, {"tau", "tau"},   {"upsilon", "ups"},
    {"phi", "phi"},    {"chi", "chi"},  {"psi", "psi"},   {"omega", "ome"},
}};

// How many letters a typed text of this length may be off and still count
// as a misspelling of a name; short texts must be spelt right.
int AllowedMistakes(size_t length) {
  // The caller passes the folded length, so blanks and punctuation earn no mistakes: "Betelguese"
  // has 10 letters and may be off by 3.
  if (length <= 3) return 0;
  if (length <= 5) return 1;
  if (length <= 8) return 2;
  return 3;
}

constexpr size_t kSuggestionCount = 5;

// Ordering of the candidates: by how they matched, then by prominence.
struct Candidate {
  MatchKind Kind;
  int Distance;
  float Prominence;
  uint32_t Key;
  ObjectRef Object;

  // Smaller is better in all three fields. Kind follows the order of MatchKind, so a whole name
  // beats a mere beginning however prominent the other object is.
  bool operator<(const Candidate& other) const {
    if (Kind != other.Kind) return Kind < other.Kind;
    if (Distance != other.Distance) return Distance < other.Distance;
    return Prominence < other.Prominence;
  }
};

// Keeps the best few candidates, each object once.
class BestCandidates {
 public:
  explicit BestCandidates(size_t limit) : limit_(limit) {}

  // Keeps best_ sorted, best first, with at most limit_ entries and no object twice. The limit of
  // 0 is tested first because back() needs an entry. A newcomer that only ties with the last entry
  // of a full list is turned away.
  void Offer(const Candidate& c) {
    if (limit_ == 0 || (best_.size() == limit_ && !(c < best_.back()))) return;
    const auto same = std::find_if(best_.begin(), best_.end(),
                                   [&c](const Candidate& b) { return b.Object == c.Object; });
    // One object can be found through several keys, and only its best stays. The old entry is
    // removed before the insertion because the better one may belong further up.
    if (same != best_.end()) {
      if (!(c < *same)) return;
      best_.erase(same);
    }
    // upper_bound places c behind its equals, so the one offered first stays ahead.
    best_.insert(std::upper_bound(best_.begin(), best_.end(), c), c);
    if (best_.size() > limit_) best_.pop_back();
  }

  const std::vector<Candidate>& All() const { return best_; }

 private:
  size_t limit_;
  std::vector<Candidate> best_;
};

// The folded digits at the end of a Bayer letter ("λ2" -> "2").
std::string_view TrailingDigits(std::string_view folded) {
  size_t start = folded.size();
  while (start > 0 && folded[start - 1] >= '0' && folded[start - 1] <= '9') --start;
  return folded.substr(start);
}

}  // namespace

NameIndex::NameIndex(const SkyCatalogue& sky) : sky_(sky) {
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    // The Sun and Moon first, then the planets in their order from the Sun.
    const float rank = slot == kSun ? -40.0f : slot == kMoon ? -39.0f : -30.0f + 0.1f * slot;
    Add({ObjectKind::Body, static_cast<uint32_t>(slot)}, rank, BodyName(slot), true);
  }
  for (uint32_t i = 0; i < sky.Constellations.size(); ++i) {
    // Constellations after the bodies, before any star.
    constexpr float kConstellationRank = -20.0f;
    Add({ObjectKind::Constellation, i}, kConstellationRank, sky.Constellations[i].Name, true);
    // Not marked as spelt: an abbreviation is found by typing it, but stays out of the misspelling
    // search and the suggestions.
    Add({ObjectKind::Constellation, i}, kConstellationRank, sky.Constellations[i].Abbreviation,
        false);
  }
  for (uint32_t i = 0; i < sky.Stars.size(); ++i) AddStar(i);
  for (uint32_t i = 0; i < sky.DeepSky.size(); ++i) AddDeepSky(i);

  // The binary search in Find depends on this order. Among equal texts the more prominent object
  // comes first.
  std::sort(keys_.begin(), keys_.end(), [this](const Key& a, const Key& b) {
    const std::string_view fa = Folded(a), fb = Folded(b);
    if (fa != fb) return fa < fb;
    return a.Prominence < b.Prominence;
  });
  for (uint32_t k = 0; k < keys_.size(); ++k) {
    if (keys_[k].Spelt) spelt_.push_back(k);
  }
}

void NameIndex::AddStar(uint32_t index) {
  const NamedStar& s = sky_.Stars[index];
  const ObjectRef star{ObjectKind::Star, index};
  // Named stars come before the unnamed ones of the same brightness.
  const float rank = (static_cast<float>(s.Magnitude) - (s.ProperName.empty() ? 0.0f : 2.0f));
  if (!s.ProperName.empty()) Add(star, rank, s.ProperName, true);
  const std::string constellation = FoldName(s.Constellation);
  // If this gives null, the genitive stays empty and forms like "alphalyrae" are left out.
  const ConstellationName* inConstellation = FindConstellation(sky_, s.Constellation);
  const std::string genitive = inConstellation ? FoldName(inConstellation->Genitive) : "";
  for (const std::string* designation : {&s.Bayer, &s.Flamsteed, &s.Variable}) {
    if (designation->empty()) continue;
    Add(star, rank, *designation + (s.Constellation.empty() ? "" : " " + s.Constellation), false);
    // Add has just appended its label, so the last index is this designation's. The extra forms
    // below share it and are shown as the designation is written.
    const uint32_t label = static_cast<uint32_t>(labels_.size() - 1);
    const std::string folded = FoldName(*designation);
    // For the Bayer letter "α1" in Cen the forms become "alpha1", "alp1", "alp" and "alpha", each
    // joined with "cen" and, if known, "centauri".
    std::vector<std::string> forms = {folded};
    if (designation == &s.Bayer) {
      // "alp Lyr", and "alpha Cen" for a star written α1 Cen.
      const std::string_view digits = TrailingDigits(folded);
      const std::string letter = folded.substr(0, folded.size() - digits.size());
      for (const auto& [full, shortName] : kGreekShort) {
        if (full != letter) continue;
        forms.push_back(std::string(shortName) + std::string(digits));
        if (!digits.empty()) forms.push_back(std::string(shortName));
      }
      if (!digits.empty()) forms.push_back(letter);
    }
    for (const std::string& form : forms) {
      // Add has already made the key of the unchanged form with the abbreviation, so that form
      // only needs its genitive.
      if (form != folded) AddFolded(star, rank, form + constellation, label, false, false);
      if (!genitive.empty()) AddFolded(star, rank, form + genitive, label, false, false);
    }
  }
  Add(star, rank, "HIP " + std::to_string(s.Hip), false);
  if (s.Hd != 0) Add(star, rank, "HD " + std::to_string(s.Hd), false);
}

void NameIndex::AddDeepSky(uint32_t index) {
  const DeepSkyObject& d = sky_.DeepSky[index];
  const ObjectRef object{ObjectKind::DeepSky, index};
  // The blank is part of the test, so an identifier that merely begins with the letter M does not
  // pass as Messier.
  const bool messier = d.Id.starts_with("M ") || d.OtherId.starts_with("M ");
  // Messier objects and objects with a common name are the ones looked for.
  const float rank = (static_cast<float>(d.Magnitude.value_or(18.0)) - (messier ? 8.0f : 0.0f) -
                      (d.CommonName.empty() ? 0.0f : 3.0f));
  for (const std::string* id : {&d.Id, &d.OtherId}) {
    if (id->empty()) continue;
    Add(object, rank, *id, false);
    if (id->starts_with("M ")) {
      // "M 31" folds to "m31"; without its first letter that gives "messier31", filed under the
      // label Add has just stored.
      AddFolded(object, rank, "messier" + FoldName(*id).substr(1),
                static_cast<uint32_t>(labels_.size() - 1), false, false);
    }
  }
  if (!d.CommonName.empty()) Add(object, rank, d.CommonName, true);
}

// Stores the label once and points each key made here to it. "North America Nebula" gives
// "northamericanebula", then "americanebula" and "nebula" as later words. Designations get the
// first key alone, so "31" does not find "M 31".
void NameIndex::Add(ObjectRef object, float prominence, std::string_view label, bool spelt) {
  const uint32_t labelIndex = static_cast<uint32_t>(labels_.size());
  labels_.emplace_back(label);
  AddFolded(object, prominence, FoldName(label), labelIndex, false, spelt);
  if (!spelt) return;
  // "Galaxy" finds the Andromeda Galaxy: every later word starts a key.
  for (size_t blank = label.find(' '); blank != std::string_view::npos;
       blank = label.find(' ', blank + 1)) {
    AddFolded(object, prominence, FoldName(label.substr(blank + 1)), labelIndex, true, spelt);
  }
}

void NameIndex::AddFolded(ObjectRef object, float prominence, std::string_view folded,
                          uint32_t label, bool laterWord, bool spelt) {
  if (folded.empty()) return;
  Key key;
  // An offset is kept and not a view, because folded_ may move in memory as it grows.
  key.Offset = static_cast<uint32_t>(folded_.size());
  // Length has 16 bits, so a longer text is cut at 65535. The append below uses the same cut,
  // which keeps Length true to what is stored.
  key.Length = static_cast<uint16_t>(std::min<size_t>(folded.size(), UINT16_MAX));
  key.LaterWord = laterWord;
  key.Spelt = spelt;
  key.Object = object;
  key.Label = label;
  key.Prominence = prominence;
  folded_.append(folded.substr(0, key.Length));
  keys_.push_back(key);
}

std::string_view NameIndex::Folded(const Key& key) const {
  return std::string_view(folded_).substr(key.Offset, key.Length);
}

SearchAnswer NameIndex::Find(std::string_view typed, size_t limit) const {
  SearchAnswer answer;
  const std::string folded = FoldName(typed);
  // Text of blanks or punctuation folds to nothing and would count as the beginning of every key,
  // so it gets an empty answer without suggestions.
  if (folded.empty()) return answer;
  BestCandidates best(limit);
  auto key =
      std::lower_bound(keys_.begin(), keys_.end(), std::string_view(folded),
                       [this](const Key& k, std::string_view text) { return Folded(k) < text; });
  // Keys that begin with the typed text lie side by side from the lower bound on, so the scan can
  // end at the first that does not.
  for (; key != keys_.end() && Folded(*key).starts_with(folded); ++key) {
    const bool whole = key->Length == folded.size();
    const MatchKind kind = key->LaterWord ? (whole ? MatchKind::Word : MatchKind::WordBeginning)
                                          : (whole ? MatchKind::Exact : MatchKind::Beginning);
    best.Offer({kind, 0, key->Prominence, static_cast<uint32_t>(key - keys_.begin()), key->Object});
  }
  // Near spellings are tried only when nothing begins with the typed text. This walks all of
  // spelt_, later words included, instead of a short range.
  if (best.All().empty()) {
    const int allowed = AllowedMistakes(folded.size());
    for (const uint32_t k : spelt_) {
      const Key& spelt = keys_[k];
      const int distance = TypingDistance(folded, Folded(spelt), allowed);
      if (distance > allowed) continue;
      best.Offer({MatchKind::Close, distance, spelt.Prominence, k, spelt.Object});
    }
  }
  for (const Candidate& c : best.All()) {
    answer.Matches.push_back({c.Object, c.Kind, labels_[keys_[c.Key].Label]});
  }
  if (answer.Matches.empty()) answer.Suggestions = Suggestions(folded);
  return answer;
}

std::vector<std::string> NameIndex::Suggestions(std::string_view folded) const {
  constexpr int kFar = std::numeric_limits<int>::max() / 2;
  std::vector<std::pair<int, uint32_t>> nearest;  // distance, key
  for (const uint32_t k : spelt_) {
    // A later word carries the same label as its full name, which is compared anyway.
    if (keys_[k].LaterWord) continue;
    nearest.emplace_back(TypingDistance(folded, Folded(keys_[k]), kFar), k);
  }
  // The stable sort leaves names at equal distance in the order of the sorted keys.
  std::stable_sort(nearest.begin(), nearest.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (const auto& [distance, k] : nearest) {
    const std::string& label = labels_[keys_[k].Label];
    // Different objects may share a name, which is offered once.
    if (std::find(names.begin(), names.end(), label) == names.end()) names.push_back(label);
    if (names.size() == kSuggestionCount) break;
  }
  return names;
}

std::string NotFoundText(std::string_view typed, const SearchAnswer& answer) {
  std::string text = "\"" + std::string(typed) + "\" not found";
  for (size_t i = 0; i < answer.Suggestions.size(); ++i) {
    text += i == 0 ? "; did you mean " : ", ";
    text += answer.Suggestions[i];
  }
  return text + (answer.Suggestions.empty() ? "" : "?");
}

}  // namespace kestrava
