#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"

class QMenu;
class QWidget;

namespace kestrava {

// "Update satellite elements..." in a menu: asks which groups (the kept ones
// by default), downloads each from kestrava.conf's satellite_update_url with a
// progress bar that can cancel, and tells in one message what was kept and
// what failed, a failed group kept as it was; then `updated` is called so that
// the views draw the new sets.
class SatelliteUpdate : public QObject {
 public:
  SatelliteUpdate(QMenu& menu, QWidget& window, std::filesystem::path workDir,
                  MessageSink& messages, std::function<void()> updated);

  // Downloads the groups with the progress shown over the window; the text
  // that is told when done.
  std::string Update(const std::vector<std::string>& groups);

 private:
  void Ask();

  QWidget& window_;
  std::filesystem::path workDir_;
  MessageSink& messages_;
  std::function<void()> updated_;
};

}  // namespace kestrava
