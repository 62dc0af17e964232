/*
 * Finds the box around a glyph's ink from its column masks, then packs that box into bits for the
 * font writers. A glyph without ink gives an empty box, for which packing appends nothing.
 */
#include "export/ink_box.h"

#include <bit>

namespace tobrin {

InkBox InkBoxOf(const GlyphBits& glyph) {
  int left = -1, right = -1;
  std::uint32_t rows = 0;  // every row with ink in any column
  for (int x = 0; x < kGlyphSide; ++x) {
    const std::uint32_t column = glyph.Columns[static_cast<std::size_t>(x)];
    if (column == 0) continue;
    if (left < 0) left = x;
    right = x;
    rows |= column;
  }
  if (left < 0) return {};
  // Bit y of a mask is row y: ink in rows 3 to 5 gives top 3, bottom 5, height 3.
  const int top = std::countr_zero(rows);
  const int bottom = 31 - std::countl_zero(rows);
  return {left, top, right - left + 1, bottom - top + 1};
}

void PackInkRows(const GlyphBits& glyph, const InkBox& box, std::vector<std::uint8_t>& bitmap) {
  int bit = 0;
  for (int y = box.Top; y < box.Top + box.Height; ++y) {
    for (int x = box.Left; x < box.Left + box.Width; ++x) {
      if (bit % 8 == 0) bitmap.push_back(0);
      if (glyph.IsInk(x, y)) bitmap.back() |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
      ++bit;
    }
  }
}

}  // namespace tobrin
