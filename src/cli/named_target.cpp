#include "cli/named_target.h"

#include "search/name_index.h"
#include "search/sky_object.h"

namespace kestrava {

std::optional<J2000Place> NamedTarget(const std::string& typed, const std::filesystem::path& dir,
                                      MessageSink& messages) {
  const SkyCatalogue sky = LoadSkyCatalogue(dir, messages);
  const NameIndex index(sky);
  const SearchAnswer answer = index.Find(typed, 1);
  if (answer.Matches.empty()) {
    messages.Report(NotFoundText(typed, answer));
    return std::nullopt;
  }
  const SkyObject object = SkyObjectOf(sky, answer.Matches[0].Object);
  if (!object.Catalogue) {
    messages.Report(object.Name + " moves across the sky and has no fixed place to slew to; " +
                    "give --ra and --dec");
  }
  return object.Catalogue;
}

}  // namespace kestrava
