#pragma once

#include <filesystem>
#include <memory>

#include "astro/ephemeris.h"
#include "astro/ephemeris_file.h"
#include "common/messages.h"
#include "observing/object_now.h"
#include "search/searchable_sky.h"

namespace kestrava {

// The names, their index and the true method's ephemeris, read from the
// working directory the first time a window asks for them.
class SkyFinder {
 public:
  // The ephemeris is the program's one `ephemeris`, read once for every view.
  SkyFinder(std::filesystem::path workDir, EphemerisFile& ephemeris, MessageSink& messages);

  // The names of the name files as they stand, read again only after one of
  // them has changed: a file that cannot be read is reported once and leaves
  // only its own names out.
  std::shared_ptr<const SearchableSky> Names();

  // The ephemeris when it can be read and covers the moment; null otherwise,
  // its message given once.
  const Ephemeris* TrueEphemeris(const LookMoment& moment);

 private:
  std::filesystem::path workDir_;
  MessageSink& messages_;
  SearchableSkyCache names_;
  EphemerisFile& ephemeris_;
};

}  // namespace kestrava
