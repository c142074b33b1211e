#include "astro/zone_names.h"

#include <algorithm>
#include <cstdint>

#include "common/edit_distance.h"
#include "common/regular_file.h"

namespace kestrava {

namespace {

// The index is some 100 KiB; no database comes near this.
constexpr std::int64_t kLargestIndex = 8 << 20;

constexpr size_t kMostSuggestions = 3;

// How many typing mistakes a suggestion may stand from a name: none in a short
// one, where one letter changes "PST" into "EST", two at most in a long one.
int MostMistakes(std::string_view name) {
  return static_cast<int>(std::min<size_t>((name.size() - 1) / 3, 2));
}

std::string ReadIndex(const std::filesystem::path& file) {
  FileBytes bytes;
  std::string reason;
  if (!ReadRegularFile(file, kLargestIndex, bytes, reason)) return {};
  return std::string(bytes.Data.get(), bytes.Size);
}

// The n-th word (from 0) of a line whose words are separated by blanks.
std::string_view Word(std::string_view line, int n) {
  for (int i = 0;; ++i) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    const size_t end = std::min(line.find_first_of(" \t"), line.size());
    if (i == n) return line.substr(0, end);
    line.remove_prefix(end);
  }
}

std::string_view LastPart(std::string_view name) {
  const size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The database writes blanks as underscores and names in mixed case.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ') c = '_';
  }
  return folded;
}

}  // namespace

std::vector<std::string> ZoneDatabaseNames(const std::filesystem::path& folder) {
  const std::string text = ReadIndex(folder / kZoneIndexFileName);
  std::vector<std::string> names;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // "Z Europe/Berlin 0:53:28 - LMT 1893 Ap" names a zone,
    // "L Asia/Tokyo Japan" a link to one.
    const std::string_view kind = Word(line, 0);
    const std::string_view name = kind == "Z" ? Word(line, 1) : kind == "L" ? Word(line, 2) : "";
    if (!name.empty()) names.emplace_back(name);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

const std::vector<std::string>& SystemZoneNames() {
  // Read at the first use and never changed after: the database is the
  // system's, which an update replaces at the next start.
  static const std::vector<std::string> names = ZoneDatabaseNames();
  return names;
}

bool IsZoneName(std::string_view name) {
  const std::vector<std::string>& names = SystemZoneNames();
  return std::binary_search(names.begin(), names.end(), name);
}

std::vector<std::string> ClosestZoneNames(std::string_view name) {
  const std::string wanted = Folded(LastPart(name));
  if (wanted.empty()) return {};
  // The names arrive sorted, so the closest stay in alphabetical order.
  int fewest = MostMistakes(wanted);
  std::vector<std::string> closest;
  for (const std::string& known : SystemZoneNames()) {
    const int mistakes = TypingDistance(wanted, Folded(LastPart(known)), fewest);
    if (mistakes > fewest) continue;
    if (mistakes < fewest) closest.clear();
    fewest = mistakes;
    if (closest.size() < kMostSuggestions) closest.push_back(known);
  }
  return closest;
}

std::string NoSuchZoneText(std::string_view setting) {
  std::string text =
      "is neither a time zone such as Europe/Berlin nor an offset such as UTC+09:00";
  const std::vector<std::string> closest = ClosestZoneNames(setting);
  for (size_t i = 0; i < closest.size(); ++i) {
    text += i == 0 ? " (did you mean " : i + 1 == closest.size() ? " or " : ", ";
    text += closest[i];
  }
  if (!closest.empty()) text += "?)";
  return text;
}

}  // namespace kestrava
