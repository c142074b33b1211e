/*
 * Adds a menu entry that downloads groups of satellite elements one after another and reports the
 * outcome as one text. Ask turns the typed line into group names and hands them to Update, which
 * does the downloading and gathers a line or more for each group it tries. The object is a child
 * of the window, so it lives as long as the window does.
 */
#include "ui/satellite_update.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QWidget>
#include <sstream>

#include "catalog/conf_settings.h"
#include "net/group_update.h"

namespace kestrava {
namespace {

constexpr std::chrono::seconds kTimeout{60};

}  // namespace

SatelliteUpdate::SatelliteUpdate(QMenu& menu, QWidget& window, std::filesystem::path workDir,
                                 MessageSink& messages, std::function<void()> updated)
    : QObject(&window),
      window_(window),
      workDir_(std::move(workDir)),
      messages_(messages),
      updated_(std::move(updated)) {
  // Below the import at the menu's top, above the picture's export.
  auto* action = new QAction(QStringLiteral("&Update satellite elements\u2026"), &menu);
  // With fewer than two entries value(1) is null, and insertAction then appends.
  menu.insertAction(menu.actions().value(1), action);
  action->setObjectName(QStringLiteral("UpdateSatellitesAction"));
  connect(action, &QAction::triggered, this, [this] { Ask(); });
}

void SatelliteUpdate::Ask() {
  QStringList kept;
  for (const SatelliteGroup& group : ReadSatelliteGroups(workDir_, messages_))
    kept << QString::fromStdString(group.Name);
  bool ok = false;
  const QString text = QInputDialog::getText(
      &window_, QStringLiteral("Update satellite elements"),
      QStringLiteral("Groups to download, separated by blanks:"), QLineEdit::Normal,
      kept.join(' '), &ok);
  if (!ok) return;
  std::vector<std::string> groups;
  // Splits at any run of blanks, so stray spaces make no empty names; a line of blanks alone ends
  // without a message.
  std::istringstream words(text.toStdString());
  for (std::string word; words >> word;) groups.push_back(word);
  if (groups.empty()) return;
  messages_.Report(Update(groups));
}

std::string SatelliteUpdate::Update(const std::vector<std::string>& groups) {
  const ConfSettings conf = ReadConfFile(workDir_ / kConfFileName, messages_);
  QProgressDialog bar(QStringLiteral("Downloading\u2026"), QStringLiteral("Cancel"), 0, 0, &window_);
  bar.setWindowModality(Qt::WindowModal);
  bar.setMinimumDuration(0);
  std::string told;
  bool anySaved = false;
  for (const std::string& group : groups) {
    // Checked before each group, so a cancel leaves the remaining groups untried but keeps the
    // text told so far.
    if (bar.wasCanceled()) break;
    if (!IsGroupName(group)) {
      told += "\"" + group + "\" is no group name (letters, digits, - and _).\n";
      continue;
    }
    bar.setLabelText(QStringLiteral("Downloading %1\u2026").arg(QString::fromStdString(group)));
    const auto progress = [&bar](std::int64_t received, std::int64_t total) {
      // A maximum of 0 turns the bar into a busy indicator, for downloads whose total size is not
      // known.
      bar.setMaximum(total > 0 ? static_cast<int>(total) : 0);
      bar.setValue(total > 0 ? static_cast<int>(received) : 0);
      // False once Cancel is pressed. As the dialog is modal, a setValue that moves the bar also
      // runs pending events, which lets the press arrive.
      return !bar.wasCanceled();
    };
    const GroupUpdate update =
        UpdateElementGroup(workDir_, conf.SatelliteUpdateUrl, group, progress, kTimeout);
    if (update.Saved) {
      anySaved = true;
      told += group + ": " + std::to_string(update.Result.Kept) + " element sets kept.\n";
      continue;
    }
    told += update.Error + ".\n";
    // At most five problems are told for a group, to keep the message short.
    for (size_t i = 0; i < update.Result.Problems.size() && i < 5; ++i)
      told += "  line " + std::to_string(update.Result.Problems[i].LineNumber) + ": " +
              update.Result.Problems[i].Reason + "\n";
  }
  // Called once after the loop, not for each group, and also when a cancel came after a group had
  // been saved.
  if (anySaved && updated_) updated_();
  return told;
}

}  // namespace kestrava
