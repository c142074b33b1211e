/*
 * Reads the ephemeris on the first call and when the directory changes; a failure is remembered
 * too, so further calls neither reread nor report again.
 */
#include "astro/ephemeris_file.h"

namespace kestrava {

const Ephemeris* EphemerisFile::In(const std::filesystem::path& dataDir, MessageSink& messages) {
  if (!tried_ || dataDir != dir_) {
    tried_ = true;
    dir_ = dataDir;
    ephemeris_ = ChebyshevEphemeris::Read(dataDir / kEphemerisFileName, messages);
  }
  return ephemeris_ ? &*ephemeris_ : nullptr;
}

}  // namespace kestrava
