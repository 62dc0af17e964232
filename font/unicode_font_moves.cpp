/*
 * Applies shifts, inversion and measuring to a whole Unicode font, and answers questions about its
 * ink. The changing functions hand a small edit to EditEach, which runs it over a copy of the
 * characters and puts the copy back in one go. The counting ones walk the font's characters
 * without changing them.
 */
#include "font/unicode_font_moves.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tobrin {

namespace {

constexpr std::size_t kLastColumn = kGlyphSide - 1;

void Shift(GlyphBits& glyph, ShiftDirection direction) {
  std::array<std::uint32_t, kGlyphSide>& columns = glyph.Columns;
  switch (direction) {
    case ShiftDirection::Up:
      // Row y is bit y, so shifting right moves ink up: 0b0110 becomes 0b0011, and ink in row 0 is
      // lost.
      for (std::uint32_t& column : columns) column >>= 1;
      break;
    case ShiftDirection::Down:
      for (std::uint32_t& column : columns) column <<= 1;
      break;
    case ShiftDirection::Left:
      std::copy(columns.begin() + 1, columns.end(), columns.begin());
      columns[kLastColumn] = 0;
      break;
    case ShiftDirection::Right:
      // The ranges overlap, so the copy runs from the end; a forward copy would spread column 0
      // over the block.
      std::copy_backward(columns.begin(), columns.end() - 1, columns.end());
      columns[0] = 0;
      break;
  }
}

template <typename Edit>
void EditEach(UnicodeFont& font, Edit edit) {
  // Chars gives read-only access, hence the copy. The edit sees only the glyph, so the codes stay
  // ascending and Assign accepts them.
  std::vector<UnicodeChar> chars(font.Chars().begin(), font.Chars().end());
  for (UnicodeChar& c : chars) edit(c.Glyph);
  font.Assign(std::move(chars));
}

}  // namespace

void ShiftAllGlyphs(UnicodeFont& font, ShiftDirection direction) {
  EditEach(font, [&font, direction](GlyphBits& glyph) {
    Shift(glyph, direction);
    MeasureGlyph(font, glyph);
  });
}

void InvertAllGlyphs(UnicodeFont& font) {
  EditEach(font, [](GlyphBits& glyph) {
    for (std::uint32_t& column : glyph.Columns) column = ~column;
  });
}

void MeasureAllGlyphs(UnicodeFont& font) {
  EditEach(font, [&font](GlyphBits& glyph) { MeasureGlyph(font, glyph); });
}

int GlyphsLosingInk(const UnicodeFont& font, ShiftDirection direction, int rows) {
  return static_cast<int>(
      std::count_if(font.Chars().begin(), font.Chars().end(),
                    [&](const UnicodeChar& c) { return LosesInk(c.Glyph, direction, rows); }));
}

int GlyphsCutByCell(const UnicodeFont& font, int columns, int rows) {
  return static_cast<int>(
      std::count_if(font.Chars().begin(), font.Chars().end(), [&](const UnicodeChar& c) {
        return CutByCell(c.Glyph, font.CellColumns(), font.CellRows(), columns, rows);
      }));
}

EmptyRows FindEmptyRows(const UnicodeFont& font) {
  // A row's bit stays clear only if no glyph has ink there.
  std::uint32_t ink = 0;
  for (const UnicodeChar& c : font.Chars())
    ink |= InkRowsInCell(c.Glyph, font.CellColumns(), font.CellRows());
  return EmptyRowsOf(ink, font.CellRows());
}

}  // namespace tobrin
