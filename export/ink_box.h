#pragma once

#include <cstdint>
#include <vector>

#include "font/glyph_bits.h"

// The smallest box around a glyph's ink, the part of a glyph that the libraries' formats store.
namespace tobrin {

struct InkBox {
  int Left = 0;  // columns and rows from the cell's top-left corner
  int Top = 0;
  int Width = 0;  // 0 for a glyph without ink (then Height is 0 as well)
  int Height = 0;
  bool Empty() const { return Width == 0; }
  bool operator==(const InkBox&) const = default;
};

InkBox InkBoxOf(const GlyphBits& glyph);

// Appends the box's pixels to `bitmap`, one bit each, the first in the top bit, row after row
// without padding between rows, the glyph starting on a new byte: the bitmaps of Adafruit GFX
// and of LVGL at 1 bit per pixel.
void PackInkRows(const GlyphBits& glyph, const InkBox& box, std::vector<std::uint8_t>& bitmap);

}  // namespace tobrin
