#pragma once

#include <string_view>

namespace kestrava {

// How far a typed text lies from a name, both folded alike by the caller: the
// optimal-string-alignment distance (insertions, deletions, substitutions and
// swaps of neighbours each cost 1), or one more than the distance to the
// name's closest beginning when that is smaller, so a misspelt name half typed
// ("betelgu") still finds its star. Stops early and returns limit + 1 once
// the distance must exceed limit.
int TypingDistance(std::string_view typed, std::string_view name, int limit);

}  // namespace kestrava
