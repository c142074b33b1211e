/*
 * Shows ready-made rows of text as a read-only table in a tool window. The constructor lays out
 * the empty table once; each ShowPasses call then replaces title and rows, so one window serves
 * one satellite after another.
 */
#include "ui/satellite_passes_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "observing/satellite_pass_table.h"

namespace kestrava {

SatellitePassesWindow::SatellitePassesWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("SatellitePasses"));
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  layout->addWidget(title_);
  table_ = new QTableWidget(0, static_cast<int>(kPassColumns.size()), this);
  table_->setObjectName(QStringLiteral("PassTable"));
  QStringList headings;
  for (const char* column : kPassColumns) headings << QString::fromUtf8(column);
  table_->setHorizontalHeaderLabels(headings);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(table_);
  resize(820, 360);
}

void SatellitePassesWindow::ShowPasses(const std::string& name,
                                       const std::vector<std::array<std::string, 6>>& rows) {
  const QString shown = QString::fromStdString(name);
  setWindowTitle(QStringLiteral("Passes of ") + shown);
  title_->setText(
      rows.empty()
          ? shown + QStringLiteral(": no pass within %1 days").arg(kPassListDays)
          : QStringLiteral("Passes of %1 over the next %2 days").arg(shown).arg(kPassListDays));
  // Drops the surplus rows of a longer earlier list; with no passes only the headings remain.
  table_->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      // The table owns its items and deletes the one a new item replaces, so refilling needs no
      // clearing.
      table_->setItem(static_cast<int>(r), static_cast<int>(c),
                      new QTableWidgetItem(QString::fromStdString(rows[r][c])));
    }
  }
  table_->resizeColumnsToContents();
  // Also brings a window that is already open, but covered, to the front.
  show();
  raise();
}

}  // namespace kestrava
