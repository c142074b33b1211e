#include "ui/picture_dialogs.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "catalog/replace_file.h"

namespace kestrava {

// Both dialogs open without a loop of their own: the windows stay live and
// nothing waits on them; the page is drawn when the user has chosen.

void ExportPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Export picture"), QString(),
                                 QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(QStringLiteral("kestrava.pdf"));
  QObject::connect(
      dialog, &QFileDialog::fileSelected, parent, [dialog, page, &messages](QString name) {
        // A name without an extension takes the chosen filter's.
        if (QFileInfo(name).suffix().isEmpty()) {
          name += "." + dialog->selectedNameFilter().left(3).toLower();
        }
        const std::string file = name.toStdString();
        const QByteArray bytes = RenderPicture(page, PictureFormatOfFile(file));
        std::string reason = "the picture cannot be drawn";
        if (bytes.isEmpty() ||
            !ReplaceFileContents(file, std::string_view(bytes.constData(), bytes.size()), reason)) {
          messages.Report("Cannot write the picture " + file + ": " + reason);
        }
      });
  dialog->open();
}

void PrintPageWithDialog(QWidget* parent, const PicturePage& page) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  auto* dialog = new QPrintDialog(printer.get(), parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, parent, [printer, page] {
    QPainter painter(printer.get());
    const QRectF area = printer->pageRect(QPrinter::DevicePixel);
    const double pixel = printer->resolution() / 96.0;
    PaintPicture(page, painter, QRectF(QPointF(0, 0), area.size()), pixel);
  });
  dialog->open();
}

}  // namespace kestrava
