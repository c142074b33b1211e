#include "ui/sky_finder.h"

#include <utility>

#include "astro/ephemeris_file.h"

namespace kestrava {

namespace {}  // namespace

SkyFinder::SkyFinder(std::filesystem::path workDir, MessageSink& messages)
    : workDir_(std::move(workDir)), messages_(messages) {}

bool SkyFinder::Ready() {
  if (index_) return true;
  CollectedMessages faults;
  auto sky = std::make_unique<SkyCatalogue>(LoadSkyCatalogue(workDir_, faults));
  ephemeris_ = ChebyshevEphemeris::Read(workDir_ / kEphemerisFileName, faults);
  if (!faults.All().empty()) {
    messages_.Report(faults.All().front());
    ephemeris_.reset();
    return false;
  }
  sky_ = std::move(sky);
  index_ = std::make_unique<NameIndex>(*sky_);
  return true;
}

}  // namespace kestrava
