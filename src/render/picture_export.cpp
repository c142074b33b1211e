/*
 * Renders a map and its optional title block as PNG, JPEG, PDF or SVG bytes, and translates
 * between formats, their names and file names. RenderPicture sizes the page, opens a painter on an
 * image, a PDF writer or an SVG generator, and hands it to PaintPicture, which draws the same
 * layout on each. What differs is the number of painter units to a screen pixel: 1 for images and
 * SVG, 300 / 96 for PDF. The painter must be ended before the bytes are used.
 */
#include "render/picture_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <string>

#include "common/instant_text.h"
#include "render/painter_surface.h"

namespace kestrava {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, so each char, which may be signed, is taken as
  // unsigned.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The title block is drawn in units of one screen pixel of the map.
double BlockHeight(const PicturePage& page) {
  return page.title ? TitleBlockHeight(*page.title) : 0;
}

}  // namespace

// The map on top, the block below it across the map's width.
void PaintPicture(const PicturePage& page, QPainter& painter, QRectF area, double pixel) {
  const double blockHeight = BlockHeight(page) * pixel;
  const QRectF mapArea(area.left(), area.top(), area.width(), area.height() - blockHeight);
  // The whole area is filled first, as the map keeps its aspect and may leave margins inside
  // mapArea.
  const Rgb background = page.style.Shape(0);
  painter.fillRect(area, ToQColor(background));
  PainterSurface map(painter, page.logical, mapArea, page.style, pixel);
  page.draw(map);
  if (!page.title) return;
  const QRectF blockArea(area.left(), mapArea.bottom(), area.width(), blockHeight);
  // One block unit becomes one screen pixel: at 3.125 painter units a pixel, a block 2500 wide is
  // 800 units.
  const SurfaceSize blockLogical{blockArea.width() / pixel, blockArea.height() / pixel};
  PainterSurface block(painter, blockLogical, blockArea, page.style, pixel);
  // A copy, since the page is const. With a map 1600 units wide shown 800 screen pixels wide, a
  // block unit stands for 2 map units.
  TitleBlock title = *page.title;
  // The scale bar's map units shown at the map's scale in the block's units.
  title.mapUnitsPerBlockUnit = page.logical.width / (map.Area().width() / pixel);
  DrawTitleBlock(title, 0, 0, blockLogical.width, page.titleInk, page.titleStars, block);
}

namespace {

// Rounded up so that the block is not cut off: a map 600 high with a block of 40.5 gives 641, and
// the spare half pixel falls to the map's area.
QSize PageSize(const PicturePage& page) {
  return QSize(page.pixels.width(),
               page.pixels.height() + static_cast<int>(std::ceil(BlockHeight(page))));
}

}  // namespace

std::optional<PictureFormat> PictureFormatNamed(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "png") return PictureFormat::kPng;
  if (lower == "jpeg" || lower == "jpg") return PictureFormat::kJpeg;
  if (lower == "pdf") return PictureFormat::kPdf;
  if (lower == "svg") return PictureFormat::kSvg;
  return std::nullopt;
}

std::string_view PictureFormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return "png";
    case PictureFormat::kJpeg:
      return "jpeg";
    case PictureFormat::kPdf:
      return "pdf";
    case PictureFormat::kSvg:
      return "svg";
  }
  return "png";
}

std::string_view PictureExtension(PictureFormat format) {
  return format == PictureFormat::kJpeg ? ".jpg" : format == PictureFormat::kPdf ? ".pdf"
                                                 : format == PictureFormat::kSvg ? ".svg"
                                                                                 : ".png";
}

std::string PictureFileName(std::string_view subject, const Instant& at, PictureFormat format) {
  std::string name(subject);
  std::replace(name.begin(), name.end(), '/', '-');
  return name + " " + ClockDateText(at) + std::string(PictureExtension(format));
}

std::optional<PictureFormat> PictureFormatOfFile(std::string_view fileName) {
  // Directories go first, so that a dot in one is not taken for an extension: "out.svg/chart" has
  // none and gives PNG. A name ending in a dot has an empty extension, which names no format.
  const size_t slash = fileName.rfind('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return PictureFormat::kPng;
  return PictureFormatNamed(fileName.substr(dot + 1));
}

std::optional<QByteArray> EncodeImage(const QImage& image, PictureFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const char* name = format == PictureFormat::kJpeg ? "JPEG" : "PNG";
  constexpr int kJpegQuality = 92;
  // The format is checked before anything is written, as `name` would be "PNG" for PDF and SVG
  // too. A quality of -1 leaves the choice to Qt.
  if (!IsPixelFormat(format) || !buffer.open(QIODevice::WriteOnly) ||
      !image.save(&buffer, name, format == PictureFormat::kJpeg ? kJpegQuality : -1)) {
    return std::nullopt;
  }
  return bytes;
}

QByteArray RenderPicture(const PicturePage& page, PictureFormat format) {
  const QSize size = PageSize(page);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  switch (format) {
    case PictureFormat::kPng:
    case PictureFormat::kJpeg: {
      // The image starts with undefined pixels; PaintPicture's fill of the whole area gives each a
      // value.
      QImage image(size, QImage::Format_RGB32);
      QPainter painter(&image);
      PaintPicture(page, painter, QRectF(QPointF(0, 0), QSizeF(size)), 1.0);
      painter.end();
      return EncodeImage(image, format).value_or(QByteArray());
    }
    case PictureFormat::kPdf: {
      // One page the picture's shape, at 96 screen pixels to the inch.
      QPdfWriter pdf(&buffer);
      // Resolution, page size and margins are set before the painter begins, so that they apply to
      // the first page.
      constexpr int kDpi = 300;
      pdf.setResolution(kDpi);
      pdf.setPageSize(
          QPageSize(QSizeF(size.width() / 96.0, size.height() / 96.0), QPageSize::Inch));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setTitle("Kestrava");
      pdf.setCreator("Kestrava");
      QPainter painter(&pdf);
      // Painter units to a screen pixel, here 3.125: a picture 960 pixels wide is a 10 inch page
      // of 3000 units.
      const double pixel = kDpi / 96.0;
      QFont font = painter.font();
      // Text takes its size from the painter's font, not from `pixel`, so the font is enlarged
      // here: 13 * 3.125 is cut to 40 units.
      font.setPixelSize(static_cast<int>(13 * pixel));
      painter.setFont(font);
      PaintPicture(page, painter, QRectF(0, 0, size.width() * pixel, size.height() * pixel), pixel);
      // Ending the painter completes the document in `bytes`, which is returned after the switch.
      painter.end();
      break;
    }
    case PictureFormat::kSvg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size);
      // A view box equal to the size makes one SVG unit one screen pixel, matching the 1.0 passed
      // below.
      svg.setViewBox(QRect(QPoint(0, 0), size));
      svg.setTitle("Kestrava");
      QPainter painter(&svg);
      PaintPicture(page, painter, QRectF(QPointF(0, 0), QSizeF(size)), 1.0);
      painter.end();
      break;
    }
  }
  return bytes;
}

}  // namespace kestrava
