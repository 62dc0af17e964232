#pragma once

#include <cstdint>

#include "draw/geometry.h"
#include "font/glyph_record.h"

namespace tobrin::draw {

// A pixel of the glyph, or the editor square a position of the editor falls in.
struct GlyphPixel {
  int x = 0;
  int y = 0;
  bool operator==(const GlyphPixel&) const = default;
};

// The square of the editor under position (px, py) of the editor's surface. Positions left of
// or above the editor (a drag goes on outside it) give negative pixels.
GlyphPixel EditorPixelAt(int px, int py);

bool InCell(GlyphPixel pixel, CellSize cell);

// The editor's drag painting. The pressed pixel is toggled as by a click; every pixel the
// pointer crosses afterwards, on the straight line between successive positions so that a
// fast drag leaves no gap, gets the value the pressed pixel received. Pixels outside the
// cell are never touched.
class PixelStroke {
 public:
  // Toggles `start` and begins the stroke there; a pixel outside the cell begins nothing and
  // gives false.
  bool Begin(GlyphRecord& glyph, CellSize cell, GlyphPixel start);
  // Begins a stroke that paints `value` from `start` on, the pressed pixel included (the
  // right button's paper).
  bool BeginPainting(GlyphRecord& glyph, CellSize cell, GlyphPixel start, std::uint8_t value);
  // Paints the line from the last position to `to`; true when a pixel changed.
  bool MoveTo(GlyphPixel to);
  void End() { glyph_ = nullptr; }
  bool Active() const { return glyph_ != nullptr; }

 private:
  GlyphRecord* glyph_ = nullptr;
  CellSize cell_;
  GlyphPixel last_;
  std::uint8_t value_ = 0;
};

}  // namespace tobrin::draw
