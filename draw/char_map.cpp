#include "draw/char_map.h"

#include <algorithm>

#include "draw/palette.h"

namespace tobrin::draw {

void DrawCharMap(Surface& map, const GlyphTable& glyphs, CellSize cell) {
  map.FillRect(0, 0, map.Width(), map.Height(), kPaper);

  int code = 0;
  for (int row = 0; row < kMapCellsPerSide; ++row) {
    for (int col = 0; col < kMapCellsPerSide; ++col) {
      DrawGlyphIntoMap(map, glyphs[static_cast<std::size_t>(code++)], col, row, cell);
    }
  }

  // Drawn over the glyphs: each glyph's column 0 and row 0 lie under a grid line. Horizontal
  // lines first, then vertical ones, which go straight into the rows, one row pointer a row.
  // A line at x = 512 or y = 512 falls outside the map.
  const int w = cell.width;
  const int h = cell.height;
  for (int k = 0; k <= kMapCellsPerSide; ++k) {
    map.FillRect(0, k * h, kMapCellsPerSide * w, k * h + 1, kLightGreyIndex);
  }
  const int bottom = std::min(kMapCellsPerSide * h, map.Height());
  for (int y = 0; y < bottom; ++y) {
    std::uint8_t* line = map.Row(y);
    for (int k = 0; k <= kMapCellsPerSide && k * w < map.Width(); ++k) {
      line[k * w] = kLightGreyIndex;
    }
  }
}

void DrawGlyphIntoMap(Surface& map, const GlyphRecord& glyph, int col, int row, CellSize cell) {
  if (col < 0 || row < 0) return;
  const int left = col * cell.width;
  const int top = row * cell.height;
  const int width = std::min(cell.width, map.Width() - left);
  const int height = std::min(cell.height, map.Height() - top);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* line = map.Row(top + y) + left;
    for (int x = 0; x < width; ++x) line[x] = glyph.Pixel(x, y);
  }
}

void DrawSelectionFrame(Surface& map, int col, int row, CellSize cell) {
  const int left = cell.width * col;
  const int top = cell.height * row;
  map.RectOutline(left, top, left + cell.width, top + cell.height, kSelectionRedIndex);
}

}  // namespace tobrin::draw
