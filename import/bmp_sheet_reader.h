#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/bmp_sheet_layout.h"
#include "font/font_document.h"

// Reading a glyph sheet back: the picture, already decoded by an image reader and reduced to
// ink and paper, is taken apart along the layout "Export to BMP..." writes.
namespace tobrin {

// A decoded picture as ink or paper, row by row from the top-left corner.
struct InkPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;  // width * height entries, nonzero for ink

  InkPicture() = default;
  InkPicture(int pictureWidth, int pictureHeight)
      : width(pictureWidth),
        height(pictureHeight),
        ink(static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(pictureHeight)) {}

  bool IsInk(int x, int y) const { return ink[Index(x, y)] != 0; }
  void SetInk(int x, int y, bool value) { ink[Index(x, y)] = value ? 1 : 0; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
};

struct SheetCell {
  int width = 0;
  int height = 0;
  friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The cell a sheet of this size holds: 16 x (W + 1) + 1 by 16 x (H + 1) + 1 pixels with W and
// H within the cell-size limits; nothing for any other size.
std::optional<SheetCell> SheetCellOf(int sheetWidth, int sheetHeight);

// The cell within the limits whose sheet comes closest to the given size.
SheetCell NearestSheetCell(int sheetWidth, int sheetHeight);

// Why a picture of this size is no sheet, with the size a sheet must have.
std::string SheetSizeMessage(int sheetWidth, int sheetHeight);

// Replaces the document's glyphs and cell size with the sheet's: a cell pixel is ink where the
// picture has ink, every other pixel of the 32 x 32 block is paper, and each glyph's extent is
// measured again. Names, settings, markers and the rest of the parameters stay. A picture of
// the wrong size leaves the document untouched and returns SheetSizeMessage.
std::optional<std::string> LoadSheetGlyphs(const InkPicture& picture, FontDocument& doc);

// Image readers decode a BMP file that ends early, or whose pixels start past its end, without
// complaint and make up the missing rows; a sheet read that way would lose glyphs silently.
// Why the file is cut short, from the two lengths of its file header, or nothing for a file
// that holds what its header promises (or is no BMP, which the image reader then refuses).
std::optional<std::string> BmpShortfall(std::span<const std::byte> file);

}  // namespace tobrin
