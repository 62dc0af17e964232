#pragma once

#include "draw/geometry.h"
#include "draw/surface.h"
#include "font/glyph_record.h"

namespace tobrin::draw {

// The character map: code c in column c mod 16 and row c div 16, cell (col, row) covering
// x = col*W .. col*W + W - 1 and y = row*H .. row*H + H - 1 of a kMapSide x kMapSide surface.

// The whole map from the table: white background, the 256 glyphs, then the light grey grid
// over them (17 lines each way, the closing ones at 16*W and 16*H included), no selection.
void DrawCharMap(Surface& map, const GlyphTable& glyphs, CellSize cell);

// Copies the W x H pixel bytes of a glyph unchanged into cell (col, row): they become palette
// indices, so a paper byte other than 255 shows in a colour of its own.
void DrawGlyphIntoMap(Surface& map, const GlyphRecord& glyph, int col, int row, CellSize cell);

// The red frame of the selected cell: on its top and left grid lines and on its own last
// pixel column and row.
void DrawSelectionFrame(Surface& map, int col, int row, CellSize cell);

}  // namespace tobrin::draw
