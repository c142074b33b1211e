#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/colour_style.h"
#include "common/surface.h"
#include "common/title_block.h"

namespace kestrava {

enum class PictureFormat { kPng, kPdf, kSvg };

// "png", "pdf" or "svg", any case; nothing for another name.
std::optional<PictureFormat> PictureFormatNamed(std::string_view name);
// The format a file name's extension names, PNG when it names none.
PictureFormat PictureFormatOfFile(std::string_view fileName);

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

// The page rendered in a format: a PNG image, a PDF of vector shapes and
// text, or an SVG document. Empty when rendering failed.
QByteArray RenderPicture(const PicturePage& page, PictureFormat format);

// Paints the page into `area` of any painter (a printer's, say) whose units
// are `pixel` screen pixels each.
void PaintPicture(const PicturePage& page, QPainter& painter, QRectF area, double pixel);

}  // namespace kestrava
