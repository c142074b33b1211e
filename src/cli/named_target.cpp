/*
 * Finds the object a typed name means and gives the direction to point a telescope at. The
 * catalogue and its index are loaded and built anew on each call, and only the single best match
 * is considered. Both failures report to messages and return nothing.
 */
#include "cli/named_target.h"

#include "astro/apparent_frame.h"
#include "astro/star_places.h"
#include "search/name_index.h"
#include "search/sky_object.h"

namespace kestrava {

std::optional<J2000Place> NamedTarget(const std::string& typed, const std::filesystem::path& dir,
                                      const Instant& at, const Ephemeris& ephemeris,
                                      MessageSink& messages) {
  const SkyCatalogue sky = LoadSkyCatalogue(dir, messages);
  const NameIndex index(sky);
  const SearchAnswer answer = index.Find(typed, 1);
  if (answer.Matches.empty()) {
    messages.Report(NotFoundText(typed, answer));
    return std::nullopt;
  }
  const SkyObject object = SkyObjectOf(sky, answer.Matches[0].Object);
  // An object without a catalogue direction is one that moves, and the direction is dereferenced
  // below, so this test must come first.
  if (!object.Catalogue) {
    messages.Report(object.Name + " moves across the sky and has no fixed place to slew to; " +
                    "give --ra and --dec");
    return std::nullopt;
  }
  const StarStep step = StarStepOf(MakeApparentFrame(at.Mjd, ephemeris));
  return PlaceOf<J2000Place>(MovedDirection(step, DirectionOf(*object.Catalogue), object.Motion));
}

}  // namespace kestrava
