#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "draw/geometry.h"
#include "draw/surface.h"
#include "font/unicode_font.h"

// The character map of a Unicode font: the font's characters in rows of 16 by code point, only
// the rows the font uses, one after the other. A row's cells are drawn as the code-page map
// draws them (geometry.h: W + 1 by H + 1 pixels, the glyph between the grid lines); a code
// point of the row that the font lacks is a hatched cell. Tens of thousands of characters make
// thousands of rows, so only the rows in view are drawn.
namespace tobrin::draw {

inline constexpr int kUnicodeRowLength = 16;

// The first code point of each row the font uses, ascending.
class UnicodeMapRows {
 public:
  UnicodeMapRows() = default;
  explicit UnicodeMapRows(const UnicodeFont& font);

  std::size_t Count() const { return starts_.size(); }
  bool Empty() const { return starts_.empty(); }
  char32_t StartOf(std::size_t row) const { return starts_[row]; }
  std::span<const char32_t> Starts() const { return starts_; }
  // The row that holds the code point's cell; nothing when no row does.
  std::optional<std::size_t> RowOf(char32_t code) const;

 private:
  std::vector<char32_t> starts_;
};

constexpr char32_t RowStartOf(char32_t code) { return code - code % kUnicodeRowLength; }

// The rows `first`, first + 1, ... that fit on the surface, the first at the top: white
// background, the light grey grid with its closing lines, each held character's glyph between
// them and missing ones hatched; the red frame of `selected` when its row is among them. The
// surface's part below the last row and right of the cells is white.
void DrawUnicodeMapRows(Surface& map, const UnicodeFont& font, const UnicodeMapRows& rows,
                        std::size_t first, CellSize cell, std::optional<char32_t> selected);

// How many whole rows of `cell` fit into `height` pixels (the closing line included), at least 1.
int VisibleUnicodeRows(int height, CellSize cell);

// The code point under pixel (x, y) of a map whose top row is `first`; nothing over the
// right-hand strip or below the last row. A grid line belongs to the cell after it, as on the
// code-page map.
std::optional<char32_t> UnicodeCodeAt(const UnicodeMapRows& rows, std::size_t first, CellSize cell,
                                      int x, int y);

}  // namespace tobrin::draw
