#pragma once

#include "font/glyph_record.h"

namespace tobrin::draw {

// The cell size W x H the map and the editor draw with, each 1..32.
struct CellSize {
  int width = kGlyphSide;
  int height = kGlyphSide;
};

// The character map: 16 x 16 cells at the glyphs' real size, 512 x 512 pixels for the
// largest cell.
inline constexpr int kMapCellsPerSide = 16;
inline constexpr int kMapSide = kMapCellsPerSide * kGlyphSide;

// The editor: glyph pixel (x, y) is the square between the grid lines at 15x and 15x + 15,
// and the closing grid line is the last pixel column and row.
inline constexpr int kEditorZoom = 15;
constexpr int EditorSide(int cells) { return kEditorZoom * cells + 1; }
inline constexpr int kEditorSurfaceSide = EditorSide(kGlyphSide);  // 481, the largest editor

// The preview: glyph pixel (x, y) is the 2 x 2 block at (2x, 2y).
inline constexpr int kPreviewScale = 2;
inline constexpr int kPreviewSide = kPreviewScale * kGlyphSide;

}  // namespace tobrin::draw
