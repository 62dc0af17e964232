#pragma once

#include "draw/geometry.h"
#include "draw/surface.h"
#include "font/glyph_record.h"

namespace tobrin::draw {

// The character map: code c in column c mod 16 and row c div 16; the glyph of cell (col, row)
// covers x = col*(W+1) + 1 .. col*(W+1) + W and y = row*(H+1) + 1 .. row*(H+1) + H, between
// the grid lines at col*(W+1) and (col+1)*(W+1) (see geometry.h).

// The whole map from the table: white background, the light grey grid (17 lines each way, the
// closing ones at 16*(W+1) and 16*(H+1) included), the 256 glyphs between its lines, no
// selection. No grid line covers a pixel of a glyph.
void DrawCharMap(Surface& map, const GlyphTable& glyphs, CellSize cell);

// Copies the W x H pixel bytes of a glyph unchanged into cell (col, row): they become palette
// indices, so a paper byte other than 255 shows in a colour of its own.
void DrawGlyphIntoMap(Surface& map, const GlyphRecord& glyph, int col, int row, CellSize cell);

// The red frame of the selected cell: on the four grid lines around it, so the glyph's pixels
// stay in view.
void DrawSelectionFrame(Surface& map, int col, int row, CellSize cell);

}  // namespace tobrin::draw
