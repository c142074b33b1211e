#pragma once

#include <filesystem>
#include <optional>

#include "astro/chebyshev_ephemeris.h"
#include "common/data_files.h"
#include "common/messages.h"
#include "common/observation.h"

namespace kestrava {

// The true method's ephemeris (EPHEM.CHB in a data directory), read at the
// first use and kept for every snapshot after; one per program, owned by the
// window flow or the command run.
class EphemerisFile {
 public:
  // Null when the directory's file cannot be read; its message is reported
  // the first time, and the file is not read again.
  const Ephemeris* In(const std::filesystem::path& dataDir, MessageSink& messages);

  // The same for the sky of one instant: null also when the file does not
  // cover it. Of instants asked for one after another outside the file, the
  // first is reported; an instant inside it ends the run.
  const Ephemeris* At(const std::filesystem::path& dataDir, const Instant& at,
                      MessageSink& messages);

 private:
  std::filesystem::path dir_;
  bool tried_ = false;
  bool toldOutside_ = false;
  std::optional<ChebyshevEphemeris> ephemeris_;
};

}  // namespace kestrava
