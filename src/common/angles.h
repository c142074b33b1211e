#pragma once

namespace kestrava {

// The program's value of pi, used for every degree and radian conversion; the
// published positions of the program depend on it in their last digits.
inline constexpr double Pi = 3.1415926536;
inline constexpr double RadToDeg = 180 / Pi;

}  // namespace kestrava
