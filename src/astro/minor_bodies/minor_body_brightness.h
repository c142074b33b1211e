#pragma once

#include "common/imported_orbit.h"

namespace kestrava {

// The visual magnitude of an imported object at sunAu from the Sun and
// earthAu from the observer, the Sun-object-Earth angle phaseDeg: for an
// asteroid by the IAU H, G phase law (Bowell et al. 1989), for a comet by
// H + 5 log10(delta) + 2.5 K log10(r).
double MinorBodyMagnitude(const ImportedOrbit& elements, double sunAu, double earthAu,
                          double phaseDeg);

}  // namespace kestrava
