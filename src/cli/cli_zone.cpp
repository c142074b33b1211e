/*
 * Makes the commands' clock zone with MakeClockZone in a UI build, else with MainView's maker of
 * fixed zones.
 */
#include "cli/cli_zone.h"

#include "horizon/main_view.h"

#if KESTRAVA_WITH_UI
#include "ui/qt_clock_zone.h"
#endif

namespace kestrava {

std::unique_ptr<ClockZone> MakeCommandZone(std::string_view setting) {
#if KESTRAVA_WITH_UI
  return MakeClockZone(setting);
#else
  return MainView::MakeFixedZone(setting);
#endif
}

}  // namespace kestrava
