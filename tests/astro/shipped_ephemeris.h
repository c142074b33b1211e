/*
 * Shares one fitted ephemeris and one set of full theories among the tests; each is built on its
 * first call, and the returned reference stays valid until the program ends.
 */
#pragma once

#include <gtest/gtest.h>

#include "astro/chebyshev_ephemeris.h"
#include "astro/series_theories.h"

namespace kestrava {

// The shipped Chebyshev ephemeris and full theories, read once per test program.
inline const ChebyshevEphemeris& ShippedEphemeris() {
  static const ChebyshevEphemeris fit = [] {
    CollectedMessages messages;
    auto read = ChebyshevEphemeris::Read(KESTRAVA_DATA_DIR "/EPHEM.CHB", messages);
    if (!read) ADD_FAILURE() << messages.All().front();
    return read ? *read : ChebyshevEphemeris({});
  }();
  return fit;
}

inline const SeriesTheories& ShippedSeries() {
  static const SeriesTheories series = [] {
    CollectedMessages messages;
    auto read = SeriesTheories::Read(KESTRAVA_DATA_DIR "/SERIES.BIN", messages);
    if (!read) {
      ADD_FAILURE() << messages.All().front();
      // A failed read leaves no theories to return, so the run stops here.
      std::abort();
    }
    return *read;
  }();
  return series;
}

}  // namespace kestrava
