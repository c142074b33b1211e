#include "common/edit_distance.h"

#include <algorithm>
#include <array>

namespace kestrava {

namespace {

// Names are short; longer texts are cut to this before comparing.
constexpr size_t kMaxLength = 63;

}  // namespace

int TypingDistance(std::string_view typed, std::string_view name, int limit) {
  typed = typed.substr(0, kMaxLength);
  name = name.substr(0, kMaxLength);
  const size_t m = typed.size();
  const size_t n = name.size();
  // Three rows of the table: two back (for swaps), the last and this one.
  std::array<int, kMaxLength + 1> before{}, last{}, row{};
  for (size_t j = 0; j <= n; ++j) last[j] = static_cast<int>(j);
  int bestBeginning = m == 0 ? 0 : limit + 1;
  for (size_t i = 1; i <= m; ++i) {
    row[0] = static_cast<int>(i);
    int rowBest = row[0];
    for (size_t j = 1; j <= n; ++j) {
      const int cost = typed[i - 1] == name[j - 1] ? 0 : 1;
      int d = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
      if (i > 1 && j > 1 && typed[i - 1] == name[j - 2] && typed[i - 2] == name[j - 1]) {
        d = std::min(d, before[j - 2] + 1);
      }
      row[j] = d;
      rowBest = std::min(rowBest, d);
    }
    if (rowBest > limit) return limit + 1;
    before = last;
    last = row;
  }
  for (size_t j = 0; j <= n; ++j) {
    if (m > 0) bestBeginning = std::min(bestBeginning, last[j] + 1);
  }
  return std::min({last[n], bestBeginning, limit + 1});
}

}  // namespace kestrava
