#pragma once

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

}  // namespace tobrin
