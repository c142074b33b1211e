#pragma once

#include <filesystem>
#include <functional>

#include "catalog/conf_settings.h"
#include "common/messages.h"

namespace kestrava {

// kestrava.conf as it stands now, read again during a run: the run's start
// reported the faults of the file, so they are not reported again.
ConfSettings RereadConfFile(const std::filesystem::path& file);

// Saves a change the user made: reads the file again as RereadConfFile does,
// lets `change` set the keys the user changed and writes it by WriteConfFile,
// which reports a failed save. False when the save fails.
bool SaveConfChange(const std::filesystem::path& file,
                    const std::function<void(ConfSettings&)>& change, MessageSink& messages);

}  // namespace kestrava
