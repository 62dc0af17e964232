/*
 * Turns pointer positions into edits of a glyph's pixels. A stroke starts by toggling or setting
 * one pixel, remembers the value that pixel got, and spreads it along lines between successive
 * positions. It keeps a bare pointer to the glyph, which must therefore outlive the stroke or be
 * dropped with End().
 */
#include "draw/stroke.h"

#include <cstdlib>

#include "font/glyph_edit.h"

namespace tobrin::draw {

namespace {

// Rounds towards minus infinity, so that the squares left of and above the editor are
// negative too.
int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  // Division truncates towards zero, so -1 / 15 gives 0 and needs the step down to -1, while -15
  // divides evenly and stays -1. The divisor must be positive.
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

GlyphPixel EditorPixelAt(int px, int py) {
  return {FloorDiv(px, kEditorZoom), FloorDiv(py, kEditorZoom)};
}

bool InCell(GlyphPixel pixel, CellSize cell) {
  return pixel.x >= 0 && pixel.x < cell.width && pixel.y >= 0 && pixel.y < cell.height;
}

bool PixelStroke::Begin(GlyphRecord& glyph, CellSize cell, GlyphPixel start) {
  End();
  // End() has already run, so a refused start also leaves no earlier stroke active.
  if (!InCell(start, cell) || !TogglePixel(glyph, start.x, start.y)) return false;
  glyph_ = &glyph;
  cell_ = cell;
  last_ = start;
  value_ = glyph.Pixel(start.x, start.y);
  return true;
}

bool PixelStroke::BeginPainting(GlyphRecord& glyph, CellSize cell, GlyphPixel start,
                                std::uint8_t value) {
  End();
  if (!InCell(start, cell)) return false;
  glyph.Pixel(start.x, start.y) = value;
  glyph_ = &glyph;
  cell_ = cell;
  last_ = start;
  value_ = value;
  return true;
}

// Bresenham's line from the last position (already painted) to `to`.
bool PixelStroke::MoveTo(GlyphPixel to) {
  if (glyph_ == nullptr || to == last_) return false;
  const int dx = std::abs(to.x - last_.x);
  const int dy = -std::abs(to.y - last_.y);
  const int stepX = last_.x < to.x ? 1 : -1;
  const int stepY = last_.y < to.y ? 1 : -1;
  int error = dx + dy;
  GlyphPixel at = last_;
  bool changed = false;
  while (at != to) {
    // From (0,0) to (3,1), dx is 3, dy is -1 and error starts at 2. The doubled errors 4, 2 and 6
    // give the pixels (1,0), (2,1) and (3,1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      at.y += stepY;
    }
    if (InCell(at, cell_) && glyph_->Pixel(at.x, at.y) != value_) {
      glyph_->Pixel(at.x, at.y) = value_;
      changed = true;
    }
  }
  // Kept even when it lies outside the cell, so a drag that comes back in continues from where the
  // pointer really was.
  last_ = to;
  return changed;
}

}  // namespace tobrin::draw
