#include "cli/named_target.h"

#include "search/name_index.h"
#include "search/object_card.h"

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
  const ObjectCard card = MakeObjectCard(sky, answer.Matches[0].Object);
  if (!card.RaJ2000Deg || !card.DecJ2000Deg) {
    messages.Report(card.Name + " moves across the sky and has no fixed place to slew to; " +
                    "give --ra and --dec");
    return std::nullopt;
  }
  return J2000Place{*card.RaJ2000Deg, *card.DecJ2000Deg};
}

}  // namespace kestrava
