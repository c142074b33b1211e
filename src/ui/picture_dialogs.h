#pragma once

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <string>

#include "common/messages.h"
#include "render/picture_export.h"

namespace kestrava {

// The folders an export is offered in: pictures, and documents for a PDF.
struct ExportFolders {
  QString Pictures;
  QString Documents;
};
// The user's: the XDG pictures and documents folders, else ~/Pictures and
// ~/Documents, else the home folder where they do not exist.
ExportFolders UserExportFolders();

// What an export shows, for its file name: an object's name or the chart's
// centre, and the instant.
struct ExportSubject {
  std::string Name;
  Instant At;
};

// Where an export of the format is offered: PictureFileName in the folder of
// its kind.
QString DefaultExportPath(const ExportFolders& folders, const ExportSubject& subject,
                          PictureFormat format);

// Asks where to export the page (PNG, JPEG, PDF or SVG by the name's
// extension or the chosen filter), offering DefaultExportPath in the user's
// folders for the chosen filter, and writes it whole or not at all; a failure
// is told.
void ExportPageWithDialog(QWidget* parent, const PicturePage& page, const ExportSubject& subject,
                          MessageSink& messages);

// Prints the page fitted to the printer's paper. A printer set to print to a
// file gets the PDF drawn in memory and written whole or not at all, so a
// name that holds no regular file is left as it was; a failure is told.
void PrintPage(QPrinter& printer, const PicturePage& page, MessageSink& messages);

// Prints the page on the printer (or into the file) the user picks.
void PrintPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages);

}  // namespace kestrava
