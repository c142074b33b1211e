#pragma once

namespace kestrava {

// Mouse buttons as a drawing surface reports a press to the views.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Modifier keys held during a press, added together; 0 for none.
inline constexpr int kShiftModifier = 1;
inline constexpr int kControlModifier = 2;
inline constexpr int kAltModifier = 4;

// The key code of Enter, as a box hands a key press on.
inline constexpr int kEnterKey = 13;

}  // namespace kestrava
