/*
 * Reads the settings file afresh just before a change is applied and written back, so that what
 * was saved to it meanwhile is kept.
 */
#include "catalog/conf_change.h"

namespace kestrava {

ConfSettings RereadConfFile(const std::filesystem::path& file) {
  CollectedMessages toldAtStart;
  return ReadConfFile(file, toldAtStart);
}

bool SaveConfChange(const std::filesystem::path& file,
                    const std::function<void(ConfSettings&)>& change, MessageSink& messages) {
  ConfSettings settings = RereadConfFile(file);
  change(settings);
  return WriteConfFile(file, settings, messages);
}

}  // namespace kestrava
