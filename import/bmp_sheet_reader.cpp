/*
 * Derives the cell size from the sheet's pixel dimensions alone, then copies each cell's ink into
 * the document's glyph records. LoadSheetGlyphs needs an exact match from SheetCellOf and
 * otherwise hands back SheetSizeMessage, which names the nearest valid size. BmpShortfall stands
 * apart: it works on the raw file bytes, not on the decoded picture.
 */
#include "import/bmp_sheet_reader.h"

#include <algorithm>
#include <cstdlib>

#include "font/cell_size.h"

namespace tobrin {

namespace {

// The cell side whose sheet side lies nearest to sheetSide, within minimum..kMaxCellSide.
int NearestSide(int sheetSide, int minimum) {
  // The strict less-than below keeps the smaller side on a tie. With a minimum of 6 or less, a
  // sheet side of 121 lies 8 from both 113 (side 6) and 129 (side 7), and 6 is returned.
  int best = minimum;
  for (int side = minimum; side <= kMaxCellSide; ++side) {
    if (std::abs(SheetWidth(side) - sheetSide) < std::abs(SheetWidth(best) - sheetSide)) {
      best = side;
    }
  }
  return best;
}

std::uint32_t U32At(std::span<const std::byte> bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The lowest byte comes first in the file, so the loop starts at the highest: 46 01 00 00 gives
  // 0x146.
  for (std::size_t i = 4; i-- > 0;)
    value = value << 8 | std::to_integer<std::uint32_t>(bytes[at + i]);
  return value;
}

// Heights go through SheetWidth too, as both directions share one formula: 145 gives side 8, 144
// gives nothing.
std::optional<int> SideOf(int sheetSide, int minimum) {
  const int side = NearestSide(sheetSide, minimum);
  if (SheetWidth(side) != sheetSide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<SheetCell> SheetCellOf(int sheetWidth, int sheetHeight) {
  const std::optional<int> width = SideOf(sheetWidth, kMinCellWidth);
  const std::optional<int> height = SideOf(sheetHeight, kMinCellHeight);
  if (!width || !height) return std::nullopt;
  return SheetCell{*width, *height};
}

SheetCell NearestSheetCell(int sheetWidth, int sheetHeight) {
  return {NearestSide(sheetWidth, kMinCellWidth), NearestSide(sheetHeight, kMinCellHeight)};
}

std::string SheetSizeMessage(int sheetWidth, int sheetHeight) {
  const SheetCell nearest = NearestSheetCell(sheetWidth, sheetHeight);
  auto text = [](int value) { return std::to_string(value); };
  return "The picture is " + text(sheetWidth) + " x " + text(sheetHeight) +
         " pixels, not the size of a glyph sheet. A sheet of W x H cells is 16 x (W + 1) + 1 by " +
         "16 x (H + 1) + 1 pixels, W from " + text(kMinCellWidth) + " and H from " +
         text(kMinCellHeight) + " to " + text(kMaxCellSide) + "; the nearest is " +
         text(SheetWidth(nearest.width)) + " x " + text(SheetHeight(nearest.height)) +
         " pixels for a " + text(nearest.width) + " x " + text(nearest.height) + " cell.";
}

std::optional<std::string> BmpShortfall(std::span<const std::byte> file) {
  constexpr std::size_t kFileHeaderBytes = 14;
  if (file.size() < 2 || file[0] != std::byte{'B'} || file[1] != std::byte{'M'}) {
    return std::nullopt;
  }
  // Must come before the two reads, the later of which ends at byte 13.
  if (file.size() < kFileHeaderBytes) return "the file ends within its header";
  const std::uint32_t declared = U32At(file, 2);  // 0 when the writer left it out
  const std::uint32_t pixelsAt = U32At(file, 10);
  const std::string held = std::to_string(file.size());
  if (declared > file.size()) {
    return "the file holds " + held + " bytes where its header says " + std::to_string(declared);
  }
  if (pixelsAt >= file.size()) {
    return "its pixels would start at byte " + std::to_string(pixelsAt) + " of a file of " + held +
           " bytes";
  }
  return std::nullopt;
}

std::optional<std::string> LoadSheetGlyphs(const InkPicture& picture, FontDocument& doc) {
  // The exact match also keeps the IsInk calls below inside the picture, as IsInk checks no
  // bounds.
  const std::optional<SheetCell> cell = SheetCellOf(picture.width, picture.height);
  if (!cell) return SheetSizeMessage(picture.width, picture.height);

  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& record = doc.Glyph(code);
    record.Pixels.fill(kPaper);
    const int left = CellLeft(code, cell->width);
    const int top = CellTop(code, cell->height);
    for (int x = 0; x < cell->width; ++x) {
      for (int y = 0; y < cell->height; ++y) {
        if (picture.IsInk(left + x, top + y)) record.Pixel(x, y) = kInk;
      }
    }
    // Takes the new cell size as arguments because Params still holds the old one until the loop
    // ends.
    MeasureGlyph(record, cell->width, cell->height);
  }
  doc.Params.CellWidth = cell->width;
  doc.Params.CellHeight = cell->height;
  return std::nullopt;
}

}  // namespace tobrin
