#include "ui/sky_finder.h"

#include <utility>

#include "astro/ephemeris_file.h"

namespace kestrava {

SkyFinder::SkyFinder(std::filesystem::path workDir, EphemerisFile& ephemeris, MessageSink& messages)
    : workDir_(std::move(workDir)), messages_(messages), ephemeris_(ephemeris) {}

bool SkyFinder::Ready() {
  if (index_) return true;
  CollectedMessages faults;
  auto sky = std::make_unique<SkyCatalogue>(LoadSkyCatalogue(workDir_, faults));
  if (!faults.All().empty()) {
    messages_.Report(faults.All().front());
    return false;
  }
  trueEphemeris_ = ephemeris_.In(workDir_, messages_);
  if (trueEphemeris_ == nullptr) return false;
  sky_ = std::move(sky);
  index_ = std::make_unique<NameIndex>(*sky_);
  return true;
}

bool SkyFinder::Covers(const LookMoment& moment) {
  return ephemeris_.At(workDir_, {moment.MjdUt, moment.ZoneOffsetDays}, messages_) != nullptr;
}

}  // namespace kestrava
