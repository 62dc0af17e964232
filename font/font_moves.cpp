/*
 * Shifts all glyphs of a document by one pixel, saving enough to undo it, and tells what a shift,
 * a smaller cell or a trim would affect. The questions use a compact glyph form, one 32-bit mask
 * per column with bit y for row y, and the document versions count or merge the answers over its
 * glyphs. Shifts and ink-loss questions cover the whole 32 x 32 block; the cut and empty-row
 * questions look only inside the cell.
 */
#include "font/font_moves.h"

#include <algorithm>

#include "font/glyph_edit.h"

namespace tobrin {

namespace {

constexpr int kLast = kGlyphSide - 1;

// Pixel i (0..31) of the row or column that a shift in `direction` pushes out.
std::uint8_t& OutgoingPixel(GlyphRecord& record, ShiftDirection direction, int i) {
  // Pixel takes the column first, then the row. The result is a reference, so the same function
  // serves to save the line and to restore it.
  switch (direction) {
    case ShiftDirection::Up:
      return record.Pixel(i, 0);
    case ShiftDirection::Down:
      return record.Pixel(i, kLast);
    case ShiftDirection::Left:
      return record.Pixel(0, i);
    case ShiftDirection::Right:
      break;
  }
  return record.Pixel(kLast, i);
}

void Shift(GlyphRecord& record, ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      return ShiftUp(record);
    case ShiftDirection::Down:
      return ShiftDown(record);
    case ShiftDirection::Left:
      return ShiftLeft(record);
    case ShiftDirection::Right:
      return ShiftRight(record);
  }
}

// The rows 0..rows-1 of a column (rows clamped to 0..32).
std::uint32_t RowMask(int rows) {
  // The full height is a case of its own because shifting a 32-bit value by 32 is undefined. For 3
  // rows the mask is 8 - 1 = 7, bits 0 to 2.
  if (rows <= 0) return 0;
  return rows >= kGlyphSide ? ~std::uint32_t{0} : (std::uint32_t{1} << rows) - 1;
}

}  // namespace

ShiftDirection Opposite(ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      return ShiftDirection::Down;
    case ShiftDirection::Down:
      return ShiftDirection::Up;
    case ShiftDirection::Left:
      return ShiftDirection::Right;
    case ShiftDirection::Right:
      break;
  }
  return ShiftDirection::Left;
}

int GlyphsLosingInk(const FontDocument& doc, ShiftDirection direction, int rows) {
  return static_cast<int>(std::count_if(doc.Glyphs.begin(), doc.Glyphs.end(), [&](const auto& g) {
    return LosesInk(BitsOf(g), direction, rows);
  }));
}

int GlyphsCutByCell(const FontDocument& doc, int columns, int rows) {
  return static_cast<int>(std::count_if(doc.Glyphs.begin(), doc.Glyphs.end(), [&](const auto& g) {
    return CutByCell(BitsOf(g), doc.CellColumns(), doc.CellRows(), columns, rows);
  }));
}

// Edge pixels and sizes must be saved before the shift drops the line and the new measurement
// replaces the sizes. Pixel i of glyph g lies at edges[g * 32 + i], the order UnshiftAllGlyphs
// reads them in.
FontShiftLoss ShiftAllGlyphs(FontDocument& doc, ShiftDirection direction) {
  FontShiftLoss loss;
  loss.edges.reserve(kGlyphCount * kGlyphSide);
  loss.sizes.reserve(kGlyphCount);
  for (GlyphRecord& glyph : doc.Glyphs) {
    for (int i = 0; i < kGlyphSide; ++i) loss.edges.push_back(OutgoingPixel(glyph, direction, i));
    loss.sizes.push_back({glyph.Width, glyph.Height});
    Shift(glyph, direction);
    MeasureGlyph(doc, glyph);
  }
  return loss;
}

// Takes the direction of the original shift, not its opposite, and expects the glyphs unchanged
// since. After an upward shift it moves each glyph down and then refills row 0; filling first
// would push the saved pixels on into row 1. Sizes come from the saved values because a record's
// earlier size need not equal a fresh measurement.
void UnshiftAllGlyphs(FontDocument& doc, ShiftDirection direction, const FontShiftLoss& loss) {
  std::size_t edge = 0;
  std::size_t code = 0;
  for (GlyphRecord& glyph : doc.Glyphs) {
    Shift(glyph, Opposite(direction));
    for (int i = 0; i < kGlyphSide; ++i) OutgoingPixel(glyph, direction, i) = loss.edges[edge++];
    glyph.Width = loss.sizes[code][0];
    glyph.Height = loss.sizes[code][1];
    ++code;
  }
}

// Merges the ink of all glyphs first, so a row counts as empty only if it is blank in every one.
EmptyRows FindEmptyRows(const FontDocument& doc) {
  std::uint32_t ink = 0;
  for (const GlyphRecord& glyph : doc.Glyphs)
    ink |= InkRowsInCell(BitsOf(glyph), doc.CellColumns(), doc.CellRows());
  return EmptyRowsOf(ink, doc.CellRows());
}

bool LosesInk(const GlyphBits& glyph, ShiftDirection direction, int rows) {
  const int lines = std::clamp(rows, 0, kGlyphSide);
  if (lines == 0) return false;
  switch (direction) {
    case ShiftDirection::Up:
    case ShiftDirection::Down: {
      // The outgoing rows as a mask: 2 rows up give bits 0 and 1, 2 rows down give ~RowMask(30),
      // bits 30 and 31.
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

// Going from an 8 x 16 cell to 6 x 12, ink in column 6 or in row 12 counts as cut, while ink
// already outside the 8 x 16 cell does not. A larger cell cuts nothing.
bool CutByCell(const GlyphBits& glyph, int cellWidth, int cellHeight, int columns, int rows) {
  const int width = std::clamp(cellWidth, 0, kGlyphSide);
  const std::uint32_t cell = RowMask(cellHeight);
  const std::uint32_t kept = RowMask(rows);
  for (int x = 0; x < width; ++x) {
    const std::uint32_t ink = glyph.Columns[static_cast<std::size_t>(x)] & cell;
    if (ink == 0) continue;
    if (x >= columns || (ink & ~kept) != 0) return true;
  }
  return false;
}

std::uint32_t InkRowsInCell(const GlyphBits& glyph, int cellWidth, int cellHeight) {
  const int width = std::clamp(cellWidth, 0, kGlyphSide);
  std::uint32_t ink = 0;
  for (int x = 0; x < width; ++x) ink |= glyph.Columns[static_cast<std::size_t>(x)];
  return ink & RowMask(cellHeight);
}

// With ink in rows 3 to 12 of a 16-row cell, top counts up to 3 and bottom to 15 - 12 = 3. The
// loops stop only at a set bit, so inkRows must have one below height; InkRowsInCell masks off the
// others.
EmptyRows EmptyRowsOf(std::uint32_t inkRows, int height) {
  if (inkRows == 0) return {};
  EmptyRows empty;
  while (((inkRows >> empty.top) & 1u) == 0) ++empty.top;
  while (((inkRows >> (height - 1 - empty.bottom)) & 1u) == 0) ++empty.bottom;
  return empty;
}

}  // namespace tobrin
