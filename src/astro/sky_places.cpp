/*
 * Reads a vector's angles with eraC2s, whose right ascension can be negative until eraAnp wraps
 * it.
 */
#include "astro/sky_places.h"

#include <erfa.h>

namespace kestrava {

void AnglesOf(const Vector3& direction, double& raRad, double& decRad) {
  double ra = 0, v[3] = {direction[0], direction[1], direction[2]};
  eraC2s(v, &ra, &decRad);
  raRad = eraAnp(ra);
}

}  // namespace kestrava
