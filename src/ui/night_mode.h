#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

namespace kestrava {

// The windows' own controls in reds only on black, for use at the telescope:
// every role of every colour group of `day` turned to its brightness in red.
QPalette NightPalette(const QPalette& day);

// An icon in reds only, each lit pixel the red of night text and black kept
// black: the style's folder icons are drawn in fixed blues no palette reaches.
QIcon NightIcon(const QIcon& day, QSize size);

// A style sheet for a window's controls at night. The styles paint some
// edges and glints in fixed greys and whites that no palette reaches; the
// sheet draws every control's frame and fill itself, in reds.
QString NightStyleSheet();

}  // namespace kestrava
