// Built with the include paths of src/astro: a view lies above it.
#include "astro/moon.h"
#include "horizon/main_view.h"
