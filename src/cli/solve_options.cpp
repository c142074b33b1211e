/*
 * Turns the two optional scale options into one ScaleHint.
 */
#include "cli/solve_options.h"

namespace kestrava {

bool ReadScaleRange(const ParsedOptions& options, std::optional<ScaleHint>& scale,
                    std::string& error) {
  double low = 0;
  double high = 0;
  if (!ReadBoundedOption(options, "scale-low", 0.01, 36000, low, error) ||
      !ReadBoundedOption(options, "scale-high", 0.01, 36000, high, error)) {
    return false;
  }
  // 0 means not given, as the smallest value accepted is 0.01. Equal ends pass, so 2 and 2 is a
  // valid range.
  if ((low > 0) != (high > 0) || low > high) {
    error = "give --scale-low and --scale-high, the low one first";
    return false;
  }
  if (low > 0) scale = ScaleHint{low, high};
  return true;
}

}  // namespace kestrava
