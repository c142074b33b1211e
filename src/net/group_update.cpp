/*
 * Fetches one element group and hands its body to the satellite store, returning the address, the
 * download and the outcome of the save together.
 */
#include "net/group_update.h"

namespace kestrava {

GroupUpdate UpdateElementGroup(const std::filesystem::path& dataFolder,
                               const std::string& urlTemplate, const std::string& group,
                               const DownloadProgress& progress,
                               std::chrono::milliseconds timeout) {
  GroupUpdate update;
  update.Url = GroupUrl(urlTemplate, group);
  update.Fetched = DownloadUrl(update.Url, progress, timeout);
  // Returning here keeps a failed download's body from the store, so Saved stays false.
  if (!update.Fetched.Ok) {
    update.Error = group + ": " + update.Fetched.Error +
                   (update.Fetched.Unreachable ? " (offline?)" : "") +
                   "; the group is kept as it was";
    return update;
  }
  update.Saved = SaveDownloadedGroup(dataFolder, group, update.Fetched.Body, update.Result,
                                     update.Error);
  return update;
}

}  // namespace kestrava
