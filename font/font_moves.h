#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "font/font_document.h"
#include "font/glyph_bits.h"

// Moves of the whole font at once: every glyph shifted by one pixel, and the empty rows at the
// top and bottom of the cell found for trimming. Like the glyph shifts of glyph_edit.h they
// act on each record's whole 32 x 32 block.
namespace tobrin {

enum class ShiftDirection { Up, Down, Left, Right };

ShiftDirection Opposite(ShiftDirection direction);

// What a font-wide shift pushed over the edge of the block, so that it can be taken back:
// the outgoing row or column of every glyph, and every glyph's Width and Height before.
struct FontShiftLoss {
  std::vector<std::uint8_t> edges;  // kGlyphCount x kGlyphSide pixels
  std::vector<std::array<std::uint8_t, 2>> sizes;
};

// How many glyphs have ink in the `rows` rows or columns that shifting `rows` times in
// `direction` pushes out of the 32 x 32 block.
int GlyphsLosingInk(const FontDocument& doc, ShiftDirection direction, int rows = 1);

// The glyphs with ink inside the current W x H cell but outside a cell of `columns` x `rows`:
// the glyphs a smaller W or H would cut in the view and in every export.
int GlyphsCutByCell(const FontDocument& doc, int columns, int rows);

// Shifts every glyph one pixel and measures each again in the cell; returns what was lost.
FontShiftLoss ShiftAllGlyphs(FontDocument& doc, ShiftDirection direction);

// Takes back the ShiftAllGlyphs that returned `loss`: every glyph as it was before, sizes
// included.
void UnshiftAllGlyphs(FontDocument& doc, ShiftDirection direction, const FontShiftLoss& loss);

// The rows at the top and at the bottom of the W x H cell in which no glyph has ink. A font
// without any ink in its cells has nothing to trim: both are 0.
struct EmptyRows {
  int top = 0;
  int bottom = 0;
};
EmptyRows FindEmptyRows(const FontDocument& doc);

// The questions above for one glyph, asked of its compact form: the one implementation that
// the code-page font and the Unicode font (unicode_font_moves.h) both ask.
// Whether the `rows` lines at the edge a shift in `direction` pushes out of the block hold ink.
bool LosesInk(const GlyphBits& glyph, ShiftDirection direction, int rows);
// Whether the glyph has ink inside a cellWidth x cellHeight cell but outside columns x rows.
bool CutByCell(const GlyphBits& glyph, int cellWidth, int cellHeight, int columns, int rows);
// Bit y set where the glyph has ink in row y of a cellWidth x cellHeight cell.
std::uint32_t InkRowsInCell(const GlyphBits& glyph, int cellWidth, int cellHeight);
// The empty rows at the top and bottom of a cell `height` rows high whose rows with ink are
// the bits of `inkRows`; both 0 without ink.
EmptyRows EmptyRowsOf(std::uint32_t inkRows, int height);

}  // namespace tobrin
