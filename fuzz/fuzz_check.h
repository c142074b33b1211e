#pragma once

#include <cstdio>
#include <cstdlib>

namespace kestrava {

// Stops the run as a crash, so that the fuzzer keeps the input that broke a rule.
inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  std::abort();
}

}  // namespace kestrava
