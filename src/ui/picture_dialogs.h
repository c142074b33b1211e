#pragma once

#include <QWidget>

#include "common/messages.h"
#include "ui/picture_export.h"

namespace kestrava {

// Asks where to export the page (PNG, PDF or SVG by the name's extension or
// the chosen filter) and writes it whole or not at all; a failure is told.
void ExportPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages);

// Prints the page on the printer the user picks, fitted to the paper.
void PrintPageWithDialog(QWidget* parent, const PicturePage& page);

}  // namespace kestrava
