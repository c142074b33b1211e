#pragma once

#include <span>
#include <string_view>

namespace kestrava {

// Logical extent of a drawing surface, in its own units.
struct SurfaceSize {
  double width = 0;
  double height = 0;
};

enum class FillStyle { kTransparent, kSolid };

struct KeptLayer;

// A round dot: its centre in logical units, its pen width in device pixels
// and its palette colour.
struct RoundDot {
  double X = 0;
  double Y = 0;
  int Width = 1;
  int Colour = 0;
};

// A drawing surface with its own logical coordinates: origin at the top left,
// x to the right, y downwards. Colours are palette indices 0..15 or star inks
// 16..31 (common/palette.h; any other index is drawn as 7). Pen widths are in device pixels; a point drawn with
// pen width w is a filled round dot w pixels across. The surface keeps its
// picture until it is drawn over.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual SurfaceSize Size() const = 0;

  virtual void SetPenWidth(int pixels) = 0;
  // Circles are filled with the fill colour when the fill style is solid.
  virtual void SetFillStyle(FillStyle style) = 0;
  virtual void SetFillColour(int colour) = 0;

  // The whole surface in one colour.
  virtual void FillAll(int colour) = 0;
  // A filled box between two corners.
  virtual void FillBox(double x1, double y1, double x2, double y2, int colour) = 0;
  // The outline of a box between two corners.
  virtual void DrawBox(double x1, double y1, double x2, double y2, int colour) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, int colour) = 0;
  // A circle with its outline in `colour`; the radius is in horizontal units and
  // the circle stays round on the screen.
  virtual void DrawCircle(double cx, double cy, double radius, int colour) = 0;
  // An ellipse with semi-axes rx and ry in the units of each direction, filled
  // as circles are. With rx == ry it is round in logical units, the shape a
  // view's projection fills, although a screen with units that are not square
  // shows it slightly oval.
  virtual void DrawEllipse(double cx, double cy, double rx, double ry, int colour) = 0;
  virtual void DrawPoint(double x, double y, int colour) = 0;
  // Many dots in order, each as DrawPoint draws it with the dot's pen width,
  // the pen left at the last one's: the thousands of stars of a chart at once.
  virtual void DrawDots(std::span<const RoundDot> dots);
  // Text with its top left corner at (x, y).
  virtual void DrawText(double x, double y, std::string_view text, int colour) = 0;
  // The extent a text takes when drawn, in logical units; a surface that
  // draws no real letters takes eight units a character and fourteen high.
  virtual SurfaceSize TextExtent(std::string_view text) const { return {8.0 * text.size(), 14}; }
  // Draws a picture's first layer (common/kept_layer.h): its operations one by
  // one, unless the surface kept the picture of the same layer.
  virtual void DrawLayer(const KeptLayer& layer);
};

}  // namespace kestrava
