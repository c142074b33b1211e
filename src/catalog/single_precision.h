#pragma once

#include <cfloat>

namespace kestrava {

// Narrows a number read from a text file to the single precision in which it
// is stored; a value beyond the single range becomes the largest finite one of
// its sign instead of an infinity.
inline float ToSingle(double value) {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace kestrava
