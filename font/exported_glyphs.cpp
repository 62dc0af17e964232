/*
 * Cuts glyphs to the font's cell and works out which codes go out under which Unicode character.
 * The CellGlyphOf overloads for a document and a Unicode font supply the cell size to the two that
 * cut, and both of those end in CutToCell, so the size is measured by one rule. CellInkColumns
 * must give the same width as that path, since UnicodeCharactersOf decides by it whether a code
 * has ink.
 */
#include "font/exported_glyphs.h"

#include <algorithm>

#include "font/code_pages.h"
#include "font/exported_codes.h"

namespace tobrin {

namespace {

// The glyph of the first `columns` columns that `columnOf(x)` gives as row masks, measured.
template <typename ColumnOf>
GlyphBits CutToCell(int columns, ColumnOf columnOf) {
  GlyphBits cut;
  int width = 0;
  std::uint32_t used = 0;
  for (int x = 0; x < columns; ++x) {
    const std::uint32_t column = columnOf(x);
    cut.Columns[static_cast<std::size_t>(x)] = column;
    if (column != 0) width = x + 1;
    used |= column;
  }
  // `used` joins the rows of all columns, so its highest set bit is the lowest ink row: 0b10100
  // gives height 5. The bound is tested first because shifting a 32-bit value by 32 is undefined.
  int height = 0;
  while (height < kGlyphSide && (used >> height) != 0) ++height;
  cut.Width = static_cast<std::uint8_t>(width);
  cut.Height = static_cast<std::uint8_t>(height);
  return cut;
}

}  // namespace

GlyphBits CellGlyphOf(const GlyphBits& glyph, int cellWidth, int cellHeight) {
  const int rows = std::clamp(cellHeight, 0, kGlyphSide);
  // Ones for the rows inside the cell: 10 rows give 0x3FF, 0 rows give 0. Full height is a case
  // apart for the same shift limit.
  const std::uint32_t rowMask =
      rows >= kGlyphSide ? ~std::uint32_t{0} : (std::uint32_t{1} << rows) - 1;
  return CutToCell(std::clamp(cellWidth, 0, kGlyphSide),
                   [&](int x) { return glyph.Columns[static_cast<std::size_t>(x)] & rowMask; });
}

GlyphBits CellGlyphOf(const GlyphRecord& record, int cellWidth, int cellHeight) {
  // Only the cell's pixels are read: the preview asks this for every character it draws.
  const int rows = std::clamp(cellHeight, 0, kGlyphSide);
  return CutToCell(std::clamp(cellWidth, 0, kGlyphSide), [&](int x) {
    // Pixels lie column by column, kGlyphSide bytes each, so row y of this column is pixels[y] and
    // becomes bit y.
    const std::uint8_t* pixels = &record.Pixels[static_cast<std::size_t>(x * kGlyphSide)];
    std::uint32_t column = 0;
    for (int y = 0; y < rows; ++y)
      if (pixels[y] == kInk) column |= std::uint32_t{1} << y;
    return column;
  });
}

GlyphBits CellGlyphOf(const FontDocument& doc, int code) {
  return CellGlyphOf(doc.Glyph(code), doc.CellColumns(), doc.CellRows());
}

GlyphBits CellGlyphOf(const UnicodeFont& font, const GlyphBits& glyph) {
  return CellGlyphOf(glyph, font.CellColumns(), font.CellRows());
}

int CellInkColumns(const FontDocument& doc, int code) {
  const GlyphRecord& record = doc.Glyph(code);
  const int rows = doc.CellRows();
  for (int x = doc.CellColumns() - 1; x >= 0; --x)
    for (int y = 0; y < rows; ++y)
      if (record.IsInk(x, y)) return x + 1;
  return 0;
}

std::vector<CodeCharacter> UnicodeCharactersOf(const FontDocument& doc) {
  std::vector<CodeCharacter> out;
  out.reserve(kExportedCodeCount);
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    const bool hasInk = CellInkColumns(doc, code) > 0;
    const std::optional<char32_t> character = UnicodeOfCode(doc.Params.Charset, code, hasInk);
    if (character) out.push_back({code, *character});
  }
  // Codes were added in ascending order and a stable sort keeps that order among equals, so
  // unique, which keeps the first, leaves the lowest code.
  std::stable_sort(out.begin(), out.end(), [](const CodeCharacter& a, const CodeCharacter& b) {
    return a.Character < b.Character;
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const CodeCharacter& a, const CodeCharacter& b) {
                          return a.Character == b.Character;
                        }),
            out.end());
  return out;
}

}  // namespace tobrin
