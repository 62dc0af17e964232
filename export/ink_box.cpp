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
  const int top = std::countr_zero(rows);
  const int bottom = 31 - std::countl_zero(rows);
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace tobrin
