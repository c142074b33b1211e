#include "elements/shown_elements_file.h"

#include "elements/element_store.h"
#include "satellites/satellite_store.h"

namespace kestrava {

const ImportedBodies* ShownElementsFile::In(const std::filesystem::path& folder,
                                            MessageSink& messages) {
  // An import of satellites replaces a group's file, which changes their folder.
  const std::array<FileStamp, 2> stamp{StampOf(folder / kShownElementsFileName),
                                       StampOf(folder / kSatelliteFolderName)};
  if (!read_ || folder != folder_ || stamp != stamp_) {
    bodies_ = LoadShownElements(folder, messages);
    folder_ = folder;
    stamp_ = stamp;
    read_ = true;
  }
  return bodies_.get();
}

}  // namespace kestrava
