#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "font/font_document.h"
#include "font/safe_file_writer.h"

// The font as one picture: a Windows BMP, 1 bit per pixel, holding all 256 glyphs in a
// 16 x 16 grid of CellWidth x CellHeight cells, one-pixel lines between and around them.
// Code c sits in grid column c % 16 and grid row c / 16. The layout is fixed so that a sheet
// can be read back.
namespace tobrin {

inline constexpr int kSheetGridSide = 16;                // cells across and down
inline constexpr int kBmpHeaderBytes = 14 + 40 + 2 * 4;  // file header, info header, palette
inline constexpr int kSheetInkIndex = 0;    // palette entry 0 is black: ink and grid lines
inline constexpr int kSheetPaperIndex = 1;  // palette entry 1 is white: paper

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

// The bytes of one stored row: one bit a pixel, padded with zero bits to whole 4-byte words.
constexpr int SheetRowBytes(int sheetWidth) { return (sheetWidth + 31) / 32 * 4; }

// The whole BMP file. The document is read only.
std::vector<std::byte> BuildBmpSheet(const FontDocument& doc);

// Writes the sheet to path through WriteFileSafely, so a failed write leaves any previous file
// as it was.
WriteResult WriteBmpSheet(const FontDocument& doc, const std::filesystem::path& path);

}  // namespace tobrin
