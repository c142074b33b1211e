#include "elements/shown_elements_file.h"

#include "elements/element_store.h"

namespace kestrava {

const ImportedBodies* ShownElementsFile::In(const std::filesystem::path& folder,
                                            MessageSink& messages) {
  const FileStamp stamp = StampOf(folder / kShownElementsFileName);
  if (!read_ || folder != folder_ || !(stamp == stamp_)) {
    bodies_ = LoadShownElements(folder, messages);
    folder_ = folder;
    stamp_ = stamp;
    read_ = true;
  }
  return bodies_.get();
}

}  // namespace kestrava
