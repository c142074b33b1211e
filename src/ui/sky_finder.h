#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "astro/chebyshev_ephemeris.h"
#include "astro/ephemeris_file.h"
#include "common/messages.h"
#include "observing/object_now.h"
#include "search/name_index.h"
#include "search/sky_catalogue.h"

namespace kestrava {

// The names, their index and the true method's ephemeris, read from the
// working directory the first time a window asks for them.
class SkyFinder {
 public:
  // The ephemeris is the program's one `ephemeris`, read once for every view.
  SkyFinder(std::filesystem::path workDir, EphemerisFile& ephemeris, MessageSink& messages);

  // Reads the files on the first call; false when one of them cannot be read
  // (its message has been given; the next call tries the name files again).
  bool Ready();

  // Whether the ephemeris covers the moment (after Ready); when not, its
  // message has been given.
  bool Covers(const LookMoment& moment);

  const SkyCatalogue& Sky() const { return *sky_; }
  const NameIndex& Index() const { return *index_; }
  const Ephemeris& TrueEphemeris() const { return *trueEphemeris_; }

 private:
  std::filesystem::path workDir_;
  MessageSink& messages_;
  std::unique_ptr<SkyCatalogue> sky_;
  std::unique_ptr<NameIndex> index_;
  EphemerisFile& ephemeris_;
  const Ephemeris* trueEphemeris_ = nullptr;
};

}  // namespace kestrava
