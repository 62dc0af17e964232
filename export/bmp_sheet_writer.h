#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "font/bmp_sheet_layout.h"
#include "font/font_document.h"
#include "font/safe_file_writer.h"

// The font as one picture: a Windows BMP, 1 bit per pixel, holding all 256 glyphs in a
// 16 x 16 grid of CellWidth x CellHeight cells (font/bmp_sheet_layout.h), so that a sheet
// can be read back.
namespace tobrin {

inline constexpr int kBmpHeaderBytes = 14 + 40 + 2 * 4;  // file header, info header, palette
inline constexpr int kSheetInkIndex = 0;    // palette entry 0 is black: ink and grid lines
inline constexpr int kSheetPaperIndex = 1;  // palette entry 1 is white: paper

// The bytes of one stored row: one bit a pixel, padded with zero bits to whole 4-byte words.
constexpr int SheetRowBytes(int sheetWidth) { return (sheetWidth + 31) / 32 * 4; }

// The whole BMP file. The document is read only.
std::vector<std::byte> BuildBmpSheet(const FontDocument& doc);

// Writes the sheet to path through WriteFileSafely, so a failed write leaves any previous file
// as it was.
WriteResult WriteBmpSheet(const FontDocument& doc, const std::filesystem::path& path);

}  // namespace tobrin
