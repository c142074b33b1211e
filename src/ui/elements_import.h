#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

#include "common/messages.h"

class QMenu;
class QWidget;

namespace kestrava {

// "Import orbital elements..." and "Import satellites..." in a menu, and
// element files dropped on a window: each is imported into the user's folder
// (elements/element_store.h, a file of two-line elements as a group of
// satellites/satellite_store.h) and what was kept and refused is told in one
// message; then `imported` is called so that the views draw the new objects.
class ElementsImport : public QObject {
 public:
  ElementsImport(QMenu& menu, QWidget& dropTarget, std::filesystem::path workDir,
                 MessageSink& messages, std::function<void()> imported);

  // What the menu's entries do with the file chosen.
  void ImportElements(const std::filesystem::path& file);
  void ImportSatellites(const std::filesystem::path& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A dropped file, by what it holds.
  void Import(const std::filesystem::path& file);

  QWidget& window_;
  std::filesystem::path workDir_;
  MessageSink& messages_;
  std::function<void()> imported_;
};

}  // namespace kestrava
