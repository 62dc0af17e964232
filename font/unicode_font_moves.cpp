#include "font/unicode_font_moves.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tobrin {

namespace {

constexpr std::size_t kLastColumn = kGlyphSide - 1;

// The rows 0..rows-1 of a column (rows clamped to 0..32).
std::uint32_t RowMask(int rows) {
  if (rows <= 0) return 0;
  return rows >= kGlyphSide ? ~std::uint32_t{0} : (std::uint32_t{1} << rows) - 1;
}

void Shift(GlyphBits& glyph, ShiftDirection direction) {
  std::array<std::uint32_t, kGlyphSide>& columns = glyph.Columns;
  switch (direction) {
    case ShiftDirection::Up:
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
      std::copy_backward(columns.begin(), columns.end() - 1, columns.end());
      columns[0] = 0;
      break;
  }
}

// Whether the `rows` lines at the edge a shift in `direction` pushes out hold ink.
bool LosesInk(const GlyphBits& glyph, ShiftDirection direction, int rows) {
  const int lines = std::clamp(rows, 0, kGlyphSide);
  if (lines == 0) return false;
  switch (direction) {
    case ShiftDirection::Up:
    case ShiftDirection::Down: {
      const std::uint32_t edge =
          direction == ShiftDirection::Up ? RowMask(lines) : ~RowMask(kGlyphSide - lines);
      return std::any_of(glyph.Columns.begin(), glyph.Columns.end(),
                         [edge](std::uint32_t column) { return (column & edge) != 0; });
    }
    case ShiftDirection::Left:
      return std::any_of(glyph.Columns.begin(), glyph.Columns.begin() + lines,
                         [](std::uint32_t column) { return column != 0; });
    case ShiftDirection::Right:
      break;
  }
  return std::any_of(glyph.Columns.end() - lines, glyph.Columns.end(),
                     [](std::uint32_t column) { return column != 0; });
}

// Bit y set where some glyph has ink in row y of the cell.
std::uint32_t InkRows(const UnicodeFont& font) {
  const std::uint32_t rows = RowMask(font.CellRows());
  std::uint32_t ink = 0;
  for (const UnicodeChar& c : font.Chars()) {
    for (int x = 0; x < font.CellColumns(); ++x)
      ink |= c.Glyph.Columns[static_cast<std::size_t>(x)];
  }
  return ink & rows;
}

template <typename Edit>
void EditEach(UnicodeFont& font, Edit edit) {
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
  const int width = font.CellColumns();
  const std::uint32_t cell = RowMask(font.CellRows());
  const std::uint32_t kept = RowMask(rows);
  return static_cast<int>(
      std::count_if(font.Chars().begin(), font.Chars().end(), [&](const UnicodeChar& c) {
        for (int x = 0; x < width; ++x) {
          const std::uint32_t ink = c.Glyph.Columns[static_cast<std::size_t>(x)] & cell;
          if (ink == 0) continue;
          if (x >= columns || (ink & ~kept) != 0) return true;
        }
        return false;
      }));
}

EmptyRows FindEmptyRows(const UnicodeFont& font) {
  const int height = font.CellRows();
  const std::uint32_t ink = InkRows(font);
  if (ink == 0) return {};
  EmptyRows empty;
  while (((ink >> empty.top) & 1u) == 0) ++empty.top;
  while (((ink >> (height - 1 - empty.bottom)) & 1u) == 0) ++empty.bottom;
  return empty;
}

}  // namespace tobrin
