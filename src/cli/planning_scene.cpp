/*
 * Turns a planning command's options into the moment, place, names and ephemeris it works from,
 * stopping at the first step that cannot be done without.
 */
#include "cli/planning_scene.h"

#include "cli/observation_options.h"

namespace kestrava {

std::optional<PlanningScene> ReadPlanningScene(const ParsedOptions& options,
                                               const CommandContext& context, const char* command,
                                               int& exitStatus) {
  CommandMessages messages(context.Err, command);
  ObservationOptions observation;
  std::string error;
  if (!ReadObservationOptions(options, context, observation, messages, error)) {
    exitStatus = ReportUsageError(context, command, error);
    return std::nullopt;
  }
  // Covers both failures below. It stays 1 on success too, so the caller may read the status only
  // when no scene comes back.
  exitStatus = 1;
  if (!LoadStateAsked(observation, SettingsFileNeed::ForThePlace, context.Now, messages)) {
    return std::nullopt;
  }
  // A reference into observation, which ends with this function; the scene therefore takes its own
  // copies.
  const ObservingState& state = observation.Store.State();
  const Instant& at = state.Instant.At;

  PlanningScene scene;
  scene.Moment = {at.Mjd, at.ZoneOffsetDays};
  scene.Place = state.Place;
  // A name file that cannot be read is reported; the others' names are still
  // searched.
  scene.Sky = LoadSkyCatalogue(observation.Dir, messages);
  scene.Ephemeris = context.Ephemeris.At(observation.Dir, at, messages);
  if (scene.Ephemeris == nullptr) return std::nullopt;
  return scene;
}

}  // namespace kestrava
