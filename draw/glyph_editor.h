#pragma once

#include <cstdint>

#include "draw/geometry.h"
#include "draw/surface.h"
#include "font/glyph_record.h"

namespace tobrin::draw {

// The editor's grid line k (counted from 0 at the left or the top): dark grey at multiples
// of 8, light grey otherwise.
std::uint8_t EditorGridIndex(int k);

// The glyph kEditorZoom times enlarged: the area up to EditorSide(W) + 1 by EditorSide(H) + 1
// white, each ink pixel a black 16 x 16 square that covers the grid lines around it, then the
// W + 1 vertical grid lines and over them the H + 1 horizontal ones. The rest of the surface
// keeps what it held, so a surface kept from one redraw to the next has old pixels there.
void DrawEditor(Surface& editor, const GlyphRecord& glyph, CellSize cell);

// The preview: the whole surface white, then each pixel of the W x H cell as a black (ink)
// or white 2 x 2 block.
void DrawPreview(Surface& preview, const GlyphRecord& glyph, CellSize cell);

}  // namespace tobrin::draw
