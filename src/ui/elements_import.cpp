/*
 * Brings orbital elements and satellites into the stores under the working folder, from two menu
 * entries or from files dropped on a window. A menu entry fixes the kind of import, while a
 * dropped file is sorted by how its content begins. Both paths end in ImportElements or
 * ImportSatellites, which report the outcome in one message and call imported_ after success.
 */
#include "ui/elements_import.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "elements/element_store.h"
#include "satellites/satellite_store.h"

namespace kestrava {
namespace {

// A file's faults beyond these are counted, not listed: a message box holds
// a screenful.
constexpr size_t kListedFaults = 12;

// A file that could not be read is reported first, then a failure to save, as the counts mean
// nothing in either case. With 3 added and 2 replaced the text says 5 objects imported, 3 new and
// 2 replaced.
std::string ImportText(const std::filesystem::path& file, const ElementImport& done) {
  if (!done.Read.Unread.empty())
    return file.string() + " " + done.Read.Unread + "; nothing was imported.";
  if (!done.Unsaved.empty()) return "The orbits could not be kept: " + done.Unsaved;
  std::string text = std::to_string(done.Added + done.Replaced) + " objects imported from " +
                     file.filename().string() + " (" + std::to_string(done.Added) + " new, " +
                     std::to_string(done.Replaced) + " replaced); " +
                     std::to_string(done.Stored) + " kept.";
  const auto& faults = done.Read.Faults;
  if (!faults.empty()) text += "\n\n" + std::to_string(faults.size()) + " lines could not be read:";
  // With 15 faults the heading says 15, twelve lines follow and then the dots; with exactly 12
  // there are no dots.
  for (size_t i = 0; i < faults.size() && i < kListedFaults; ++i)
    text += "\nline " + std::to_string(faults[i].Line) + ": " + faults[i].Reason;
  if (faults.size() > kListedFaults) text += "\n...";
  return text;
}

std::string SatelliteImportText(const std::filesystem::path& file, const ImportResult& done) {
  std::string text = std::to_string(done.Kept) + " satellites imported from " +
                     file.filename().string() + " as the group " + done.Group + ".";
  const auto& problems = done.Problems;
  if (!problems.empty())
    text += "\n\n" + std::to_string(problems.size()) + " lines could not be read:";
  for (size_t i = 0; i < problems.size() && i < kListedFaults; ++i)
    text += "\nline " + std::to_string(problems[i].LineNumber) + ": " + problems[i].Reason;
  if (problems.size() > kListedFaults) text += "\n...";
  return text;
}

}  // namespace

// The drop target is the parent, so this object is deleted with it. The message sink is held by
// reference and must live as long.
ElementsImport::ElementsImport(QMenu& menu, QWidget& dropTarget, std::filesystem::path workDir,
                               MessageSink& messages, std::function<void()> imported)
    : QObject(&dropTarget),
      window_(dropTarget),
      workDir_(std::move(workDir)),
      messages_(messages),
      imported_(std::move(imported)) {
  // First in the menu, above the picture's export.
  auto* action = new QAction(QStringLiteral("&Import orbital elements\u2026"), &menu);
  // In an empty menu value(0) gives null, and insertAction then appends instead.
  menu.insertAction(menu.actions().value(0), action);
  action->setObjectName(QStringLiteral("ImportElementsAction"));
  connect(action, &QAction::triggered, this, [this] {
    const QString file = QFileDialog::getOpenFileName(
        &window_, QStringLiteral("Import orbital elements"), QString(),
        QStringLiteral("Element files (*.txt *.dat *.DAT *.edb);;All files (*)"));
    // The dialog returns an empty name when the user cancels.
    if (!file.isEmpty()) ImportElements(file.toStdString());
  });
  auto* satellites = new QAction(QStringLiteral("Import &satellites\u2026"), &menu);
  // The first entry is already in place, so index 1 is the action that used to lead the menu, and
  // this one lands between the two.
  menu.insertAction(menu.actions().value(1), satellites);
  satellites->setObjectName(QStringLiteral("ImportSatellitesAction"));
  connect(satellites, &QAction::triggered, this, [this] {
    const QString file = QFileDialog::getOpenFileName(
        &window_, QStringLiteral("Import satellites"), QString(),
        QStringLiteral("Two-line elements (*.tle *.txt *.3le);;All files (*)"));
    if (!file.isEmpty()) ImportSatellites(file.toStdString());
  });
  setObjectName(QStringLiteral("ElementsImport"));
  dropTarget.setAcceptDrops(true);
  // The filter sees the window's events before the window does, so drops work without the window
  // having code for them.
  dropTarget.installEventFilter(this);
}

// Returning true ends the event here; false lets the window handle it. A drag without URLs is
// passed on in this way.
bool ElementsImport::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    // Qt delivers no drop to a widget that did not accept the drag on entry.
    if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
    return drag->mimeData()->hasUrls();
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    for (const QUrl& url : drop->mimeData()->urls()) {
      // Web addresses are skipped. Each local file is imported and reported by itself, so one bad
      // file does not stop those after it.
      if (url.isLocalFile()) Import(url.toLocalFile().toStdString());
    }
    drop->acceptProposedAction();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void ElementsImport::Import(const std::filesystem::path& file) {
  if (BeginsWithTwoLineElements(file)) {
    ImportSatellites(file);
  } else {
    ImportElements(file);
  }
}

void ElementsImport::ImportSatellites(const std::filesystem::path& file) {
  ImportResult done;
  std::string error;
  // On failure the reason is reported and imported_ is not called, as there is nothing new to
  // show.
  if (!ImportElementFile(workDir_, file, done, error)) {
    messages_.Report(error + "; nothing was imported.");
    return;
  }
  messages_.Report(SatelliteImportText(file, done));
  imported_();
}

void ElementsImport::ImportElements(const std::filesystem::path& file) {
  // The namespace is needed: the bare name would find this method, not the store's function.
  const ElementImport done = kestrava::ImportElements(workDir_, file);
  messages_.Report(ImportText(file, done));
  // Faulty lines alone do not hold back the callback; a file that was not read or orbits that were
  // not saved do.
  if (done.Read.Unread.empty() && done.Unsaved.empty()) imported_();
}

}  // namespace kestrava
