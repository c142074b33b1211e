#pragma once

#include <span>

#include "catalog/name_files.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// The faintest deep-sky object drawn on a view `fieldHeightDeg` degrees high:
// magnitude 10 at 50 degrees, 14 at 1.7, between them evenly in the
// logarithm of the field.
double FaintestOutlineShown(double fieldHeightDeg);

// The deep-sky layer: the objects whose size is known drawn at that size, in
// yellow, each at the place the projector's catalogue frame takes it to. An
// object too small to show as more than a dot, or fainter than
// `faintestMagnitude`, or without a magnitude and unnamed, is left out, and
// the name is written beside one drawn large enough to carry it. An object
// with both axes and a position angle (most galaxies) is drawn as its
// ellipse, the major axis turned that angle from north at the object towards
// east; any other as the circle of its longest axis.
void DrawDeepSkyOutlines(const Projector& projector, std::span<const DeepSkyObject> objects,
                         double faintestMagnitude, Surface& surface);

}  // namespace kestrava
