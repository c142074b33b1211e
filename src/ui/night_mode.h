#pragma once

#include <QPalette>
#include <QString>

namespace kestrava {

// The windows' own controls in reds only on black, for use at the telescope:
// every role of every colour group of `day` turned to its brightness in red.
QPalette NightPalette(const QPalette& day);

// A style sheet for a window's controls at night. The styles paint some
// edges and glints in fixed greys and whites that no palette reaches; the
// sheet draws every control's frame and fill itself, in reds.
QString NightStyleSheet();

}  // namespace kestrava
