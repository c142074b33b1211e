#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "net/http_download.h"
#include "satellites/satellite_store.h"

namespace kestrava {

// What updating one element group did.
struct GroupUpdate {
  bool Saved = false;
  std::string Url;
  ImportResult Result;  // the sets kept and the lines that did not read
  Download Fetched;     // the download's outcome, its error when it failed
  std::string Error;    // one line when nothing was saved
};

// Downloads a group from the address template ({group} for its name) and
// keeps it in place of the old one; a download that fails or does not read
// whole saves nothing, so the old group stays as it was.
GroupUpdate UpdateElementGroup(const std::filesystem::path& dataFolder,
                               const std::string& urlTemplate, const std::string& group,
                               const DownloadProgress& progress,
                               std::chrono::milliseconds timeout);

}  // namespace kestrava
