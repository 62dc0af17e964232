#pragma once

// Where the glyphs lie in the BMP sheet: 256 cells in a 16 x 16 grid with one-pixel lines
// between and around them. The writer draws this layout and the reader takes it apart again.
namespace tobrin {

inline constexpr int kSheetGridSide = 16;  // cells across and down

// The sheet's size in pixels: 16 cells plus 17 grid lines each way.
constexpr int SheetWidth(int cellWidth) { return kSheetGridSide * (cellWidth + 1) + 1; }
constexpr int SheetHeight(int cellHeight) { return kSheetGridSide * (cellHeight + 1) + 1; }

// The top-left pixel of the glyph's cell, counting from the picture's top-left corner.
constexpr int CellLeft(int code, int cellWidth) {
  return 1 + (code % kSheetGridSide) * (cellWidth + 1);
}
constexpr int CellTop(int code, int cellHeight) {
  return 1 + (code / kSheetGridSide) * (cellHeight + 1);
}

}  // namespace tobrin
