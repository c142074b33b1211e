#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/colour_style.h"
#include "common/observation.h"
#include "common/surface.h"
#include "common/title_block.h"

namespace kestrava {

enum class PictureFormat { kPng, kJpeg, kPdf, kSvg };

// "png", "jpeg" (or "jpg"), "pdf" or "svg", any case; nothing for another name.
std::optional<PictureFormat> PictureFormatNamed(std::string_view name);
// The format's name as PictureFormatNamed reads it, "jpeg" for JPEG.
std::string_view PictureFormatName(PictureFormat format);
// The format a file name's extension names: PNG when the name has no
// extension, nothing when its extension names no format.
std::optional<PictureFormat> PictureFormatOfFile(std::string_view fileName);
// The extension a file of the format is given: ".png", ".jpg", ".pdf", ".svg".
std::string_view PictureExtension(PictureFormat format);
// A picture's file name from what it shows (an object's name or the chart's
// centre) and its instant's date on its clock: "M 31 2027-01-04.png"; a
// slash, which no file name may hold, becomes a hyphen.
std::string PictureFileName(std::string_view subject, const Instant& at, PictureFormat format);
// PNG and JPEG are pictures of pixels, PDF and SVG of shapes.
inline bool IsPixelFormat(PictureFormat format) {
  return format == PictureFormat::kPng || format == PictureFormat::kJpeg;
}

// One picture to export: a map of `logical` units drawn by `draw`, `pixels`
// large on the screen (the size PNGs are written at, and the scale that pen
// widths refer to), in a colour style, with a title block under it when one
// is given.
struct PicturePage {
  SurfaceSize logical;
  QSize pixels;
  ColourStyle style;
  std::function<void(Surface&)> draw;
  std::optional<TitleBlock> title;
  // Palette colours of the block's text and lines and of its legend's dots.
  int titleInk = 15;
  int titleStars = 15;
};

// A picture of pixels in PNG or JPEG; nothing for another format or when it
// cannot be encoded.
std::optional<QByteArray> EncodeImage(const QImage& image, PictureFormat format);

// The page rendered in a format: a PNG image, a PDF of vector shapes and
// text, or an SVG document. Empty when rendering failed.
QByteArray RenderPicture(const PicturePage& page, PictureFormat format);

// Paints the page into `area` of any painter (a printer's, say) whose units
// are `pixel` screen pixels each.
void PaintPicture(const PicturePage& page, QPainter& painter, QRectF area, double pixel);

}  // namespace kestrava
