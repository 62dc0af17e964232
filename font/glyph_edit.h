#pragma once

#include "font/font_document.h"
#include "font/glyph_record.h"

namespace tobrin {

// The data changes behind the window's glyph editing commands. Each works on the whole
// 32 x 32 pixel block, whatever the cell size, and touches only pixel bytes: Width, Height
// and the marker change only when the glyph is measured again.

// Move the block one pixel; the column or row pushed over the edge is lost and the one
// coming in is paper (255).
void ShiftLeft(GlyphRecord& record);
void ShiftRight(GlyphRecord& record);
void ShiftUp(GlyphRecord& record);
void ShiftDown(GlyphRecord& record);

// Every pixel becomes paper (255).
void ClearPixels(GlyphRecord& record);

// Ink becomes 255 and every other value ink, so inverting twice leaves ink as ink and
// turns any paper value into 255.
void InvertPixels(GlyphRecord& record);

// InvertPixels on all 256 records of the document.
void InvertAllGlyphs(FontDocument& doc);
// Every glyph measured again in the document's cell.
void MeasureAllGlyphs(FontDocument& doc);

// The paper the editor paints, a toggled-off pixel's value; any non-zero byte is paper.
inline constexpr std::uint8_t kToggledPaper = 1;

// The editor's click: ink becomes 1 (paper), any paper value becomes ink. A pixel outside
// the 32 x 32 block changes nothing and gives false.
bool TogglePixel(GlyphRecord& record, int x, int y);

}  // namespace tobrin
