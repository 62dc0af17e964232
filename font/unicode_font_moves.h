#pragma once

#include "font/font_moves.h"
#include "font/unicode_font.h"

// The moves of font_moves.h on every glyph of a Unicode font, worked on the compact glyphs
// directly (a font may hold 57,000 of them). Each gives the ink the record version gives.
namespace tobrin {

// Every glyph's block one pixel over (ShiftAllGlyphs), each measured again in the cell.
void ShiftAllGlyphs(UnicodeFont& font, ShiftDirection direction);

// Every glyph inverted over its whole block (InvertAllGlyphs); the sizes stay.
void InvertAllGlyphs(UnicodeFont& font);

// Every glyph measured in the font's cell.
void MeasureAllGlyphs(UnicodeFont& font);

// How many glyphs have ink in the `rows` lines a shift pushes out of the block.
int GlyphsLosingInk(const UnicodeFont& font, ShiftDirection direction, int rows = 1);

// The glyphs with ink inside the cell but outside a cell of `columns` x `rows`.
int GlyphsCutByCell(const UnicodeFont& font, int columns, int rows);

// The rows at the top and bottom of the cell in which no glyph has ink (both 0 without ink).
EmptyRows FindEmptyRows(const UnicodeFont& font);

}  // namespace tobrin
