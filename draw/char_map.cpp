#include "draw/char_map.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "draw/palette.h"

namespace tobrin::draw {

void DrawCharMap(Surface& map, const GlyphTable& glyphs, CellSize cell) {
  map.FillRect(0, 0, map.Width(), map.Height(), kPaper);

  // The grid first: the glyphs lie between its lines, so the order only matters where a line
  // would fall outside the surface.
  const int pitchX = MapPitch(cell.width);
  const int pitchY = MapPitch(cell.height);
  const int right = kMapCellsPerSide * pitchX + 1;
  const int bottom = kMapCellsPerSide * pitchY + 1;
  for (int k = 0; k <= kMapCellsPerSide; ++k) {
    map.FillRect(0, k * pitchY, right, k * pitchY + 1, kLightGreyIndex);
    map.FillRect(k * pitchX, 0, k * pitchX + 1, bottom, kLightGreyIndex);
  }

  int code = 0;
  for (int row = 0; row < kMapCellsPerSide; ++row) {
    for (int col = 0; col < kMapCellsPerSide; ++col) {
      DrawGlyphIntoMap(map, glyphs[static_cast<std::size_t>(code++)], col, row, cell);
    }
  }
}

void DrawGlyphIntoMap(Surface& map, const GlyphRecord& glyph, int col, int row, CellSize cell) {
  if (col < 0 || row < 0) return;
  const int left = col * MapPitch(cell.width) + 1;
  const int top = row * MapPitch(cell.height) + 1;
  const int width = std::min(cell.width, map.Width() - left);
  const int height = std::min(cell.height, map.Height() - top);
  // The record is stored column by column and the map row by row: the glyph goes through a
  // row-ordered copy first, so that neither side is walked across.
  std::array<std::uint8_t, kGlyphSide * kGlyphSide> rows;
  for (int x = 0; x < width; ++x) {
    const std::uint8_t* column = &glyph.Pixels[static_cast<std::size_t>(x * kGlyphSide)];
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y * kGlyphSide + x)] = column[y];
  }
  for (int y = 0; y < height; ++y) {
    std::memcpy(map.Row(top + y) + left, &rows[static_cast<std::size_t>(y * kGlyphSide)],
                static_cast<std::size_t>(width));
  }
}

void DrawSelectionFrame(Surface& map, int col, int row, CellSize cell) {
  const int left = MapPitch(cell.width) * col;
  const int top = MapPitch(cell.height) * row;
  map.RectOutline(left, top, left + cell.width + 2, top + cell.height + 2, kSelectionRedIndex);
}

}  // namespace tobrin::draw
