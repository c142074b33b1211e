#pragma once

#include <QPrinter>
#include <QWidget>

#include "common/messages.h"
#include "render/picture_export.h"

namespace kestrava {

// Asks where to export the page (PNG, PDF or SVG by the name's extension or
// the chosen filter) and writes it whole or not at all; a failure is told.
void ExportPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages);

// Prints the page fitted to the printer's paper. A printer set to print to a
// file gets the PDF drawn in memory and written whole or not at all, so a
// name that holds no regular file is left as it was; a failure is told.
void PrintPage(QPrinter& printer, const PicturePage& page, MessageSink& messages);

// Prints the page on the printer (or into the file) the user picks.
void PrintPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages);

}  // namespace kestrava
