// Built with the include paths of src/astro: its own and common's headers.
#include "astro/moon.h"
#include "common/sky_snapshot.h"
