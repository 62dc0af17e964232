/*
 * Draws a scrolling table of a font's characters, listing only the rows that hold at least one,
 * and maps positions back to codes. UnicodeMapRows fixes the row list from the font; drawing and
 * hit testing both take that list with the same first row and cell size, and must be given equal
 * values to agree. Because characters and row starts both ascend, rows are found by binary search
 * and characters are then met in a single walk.
 */
#include "draw/unicode_map.h"

#include <algorithm>
#include <bit>

#include "draw/palette.h"

namespace tobrin::draw {

namespace {

// A missing character's cell: light grey diagonals every fourth pixel, so it reads as "no
// glyph here" and not as a blank glyph.
void HatchCell(Surface& map, int left, int top, CellSize cell) {
  for (int y = 0; y < cell.height; ++y) {
    std::uint8_t* row = map.Row(top + y);
    // Rows are visited downwards, so the first one outside the map ends the cell.
    if (row == nullptr) return;
    // Marks the pixels where x + y is a multiple of 4: rows 0 to 3 start at columns 0, 3, 2 and 1.
    for (int x = (4 - y % 4) % 4; x < cell.width; x += 4) {
      if (left + x < map.Width()) row[left + x] = kLightGreyIndex;
    }
  }
}

// Only the ink is written: the cell is white already.
void DrawBitsIntoCell(Surface& map, const GlyphBits& glyph, int left, int top, CellSize cell) {
  const int width = std::min(cell.width, map.Width() - left);
  // Keeps the bits of the cell's rows, so height 16 gives 0xFFFF. Shifting a 32-bit value by 32 is
  // undefined, hence the separate case.
  const std::uint32_t rows =
      cell.height >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << cell.height) - 1;
  for (int x = 0; x < width; ++x) {
    std::uint32_t column = glyph.Columns[static_cast<std::size_t>(x)] & rows;
    while (column != 0) {
      const int y = std::countr_zero(column);
      // Clears the lowest set bit, so the loop runs once per ink pixel.
      column &= column - 1;
      if (std::uint8_t* row = map.Row(top + y)) row[left + x] = kInk;
    }
  }
}

}  // namespace

UnicodeMapRows::UnicodeMapRows(const UnicodeFont& font) {
  for (const UnicodeChar& each : font.Chars()) {
    const char32_t start = RowStartOf(each.Code);
    // Comparing with the last start is enough to avoid duplicates because the codes arrive in
    // ascending order.
    if (starts_.empty() || starts_.back() != start) starts_.push_back(start);
  }
}

std::optional<std::size_t> UnicodeMapRows::RowOf(char32_t code) const {
  const char32_t start = RowStartOf(code);
  const auto at = std::lower_bound(starts_.begin(), starts_.end(), start);
  if (at == starts_.end() || *at != start) return std::nullopt;
  return static_cast<std::size_t>(at - starts_.begin());
}

int VisibleUnicodeRows(int height, CellSize cell) {
  // The 1 taken off is the closing grid line: with a pitch of 17, a height of 171 holds 10 rows
  // and 170 only 9. At least one row is given even for a tiny map, and drawing is then clipped.
  return std::max((height - 1) / MapPitch(cell.height), 1);
}

void DrawUnicodeMapRows(Surface& map, const UnicodeFont& font, const UnicodeMapRows& rows,
                        std::size_t first, CellSize cell, std::optional<char32_t> selected) {
  map.FillRect(0, 0, map.Width(), map.Height(), kPaper);
  if (first >= rows.Count()) return;
  const std::size_t shown = std::min(
      rows.Count() - first, static_cast<std::size_t>(VisibleUnicodeRows(map.Height(), cell)));

  const int pitchX = MapPitch(cell.width);
  const int pitchY = MapPitch(cell.height);
  const int right = kUnicodeRowLength * pitchX + 1;
  const int bottom = static_cast<int>(shown) * pitchY + 1;
  for (int k = 0; k <= static_cast<int>(shown); ++k) {
    map.FillRect(0, k * pitchY, right, k * pitchY + 1, kLightGreyIndex);
  }
  for (int k = 0; k <= kUnicodeRowLength; ++k) {
    map.FillRect(k * pitchX, 0, k * pitchX + 1, bottom, kLightGreyIndex);
  }

  // The font's characters are ascending: one search for the first row, then a walk.
  const std::span<const UnicodeChar> chars = font.Chars();
  // Later rows go on from this position, since a character that has been drawn or passed is not
  // needed again.
  auto next =
      std::lower_bound(chars.begin(), chars.end(), rows.StartOf(first),
                       [](const UnicodeChar& each, char32_t code) { return each.Code < code; });
  for (std::size_t r = 0; r < shown; ++r) {
    const char32_t start = rows.StartOf(first + r);
    const int top = static_cast<int>(r) * pitchY + 1;
    while (next != chars.end() && next->Code < start) ++next;
    for (int col = 0; col < kUnicodeRowLength; ++col) {
      const int left = col * pitchX + 1;
      const char32_t code = start + static_cast<char32_t>(col);
      if (next != chars.end() && next->Code == code) {
        DrawBitsIntoCell(map, next->Glyph, left, top, cell);
        ++next;
      } else {
        HatchCell(map, left, top, cell);
      }
    }
  }

  if (!selected) return;
  const std::optional<std::size_t> row = rows.RowOf(*selected);
  // Testing against first before subtracting keeps the unsigned difference below from wrapping.
  if (!row || *row < first || *row >= first + shown) return;
  const int left = static_cast<int>(*selected % kUnicodeRowLength) * pitchX;
  const int top = static_cast<int>(*row - first) * pitchY;
  // The 2 extra pixels put the outline in a ring around the cell, so it covers no glyph pixel.
  map.RectOutline(left, top, left + cell.width + 2, top + cell.height + 2, kSelectionRedIndex);
}

// A grid line counts with the cell to its right or below. The code returned may be one the font
// lacks, as hatched cells answer too.
std::optional<char32_t> UnicodeCodeAt(const UnicodeMapRows& rows, std::size_t first, CellSize cell,
                                      int x, int y) {
  // Division would round -1 to 0 and report the first cell, so negatives are refused first.
  if (x < 0 || y < 0) return std::nullopt;
  const int col = x / MapPitch(cell.width);
  const std::size_t row = first + static_cast<std::size_t>(y / MapPitch(cell.height));
  if (col >= kUnicodeRowLength || row >= rows.Count()) return std::nullopt;
  return rows.StartOf(row) + static_cast<char32_t>(col);
}

}  // namespace tobrin::draw
