/*
 * Finds a named satellite's passes and lays passes out as text for a table, one row for each in
 * the order given.
 */
#include "observing/satellite_pass_table.h"

#include "common/number_writer.h"
#include "observing/clock_text.h"

namespace kestrava {

std::vector<SatellitePass> PassesOfSatellite(const ImportedBodies& imported, std::string_view name,
                                             double fromMjd, double toMjd, const Observer& place) {
  for (size_t i = 0; i < imported.SatelliteIdentities.size(); ++i) {
    // The index found among the identities also picks the satellite in SatellitePlaces, so the two
    // must keep the same order. Of two equal names the first is taken.
    if (imported.SatelliteIdentities[i].Name == name)
      return imported.SatellitePlaces->Passes(i, place, fromMjd, toMjd);
  }
  return {};
}

std::vector<std::array<std::string, 6>> PassTableRows(const std::vector<SatellitePass>& passes,
                                                      const LookMoment& moment) {
  const auto at = [&moment](double mjd) { return moment.EventText(mjd); };
  const auto degrees = [](double value) { return FixedText(value, 0) + "°"; };
  std::vector<std::array<std::string, 6>> rows;
  for (const SatellitePass& p : passes) {
    std::string shadow = "sunlit";
    // A pass with one shadow event gets an open-ended text: entry alone reads from that time, exit
    // alone until it.
    if (p.ShadowEntryMjd && p.ShadowExitMjd) {
      shadow = at(*p.ShadowEntryMjd) + " to " + at(*p.ShadowExitMjd);
    } else if (p.ShadowEntryMjd) {
      shadow = "from " + at(*p.ShadowEntryMjd);
    } else if (p.ShadowExitMjd) {
      shadow = "until " + at(*p.ShadowExitMjd);
    }
    // The six cells follow the order of kPassColumns, so the two must change together. The visible
    // cell needs both ends of its span, else it says no; an unset magnitude leaves a blank cell.
    rows.push_back({at(p.Rise.UtcMjd) + "  " + degrees(p.Rise.AzimuthDeg),
                    at(p.Culmination.UtcMjd) + "  " + degrees(p.Culmination.AltitudeDeg) +
                        " up in " + degrees(p.Culmination.AzimuthDeg),
                    at(p.Set.UtcMjd) + "  " + degrees(p.Set.AzimuthDeg), shadow,
                    p.VisibleFromMjd && p.VisibleToMjd
                        ? at(*p.VisibleFromMjd) + " to " + at(*p.VisibleToMjd)
                        : "no",
                    p.BrightestMagnitude ? FixedText(*p.BrightestMagnitude, 1) : ""});
  }
  return rows;
}

}  // namespace kestrava
