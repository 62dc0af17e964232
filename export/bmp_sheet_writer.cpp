#include "export/bmp_sheet_writer.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "font/glyph_record.h"

namespace tobrin {

namespace {

// 72 dots per inch in the header's pixels per metre, so viewers show the sheet at 1:1.
constexpr std::uint32_t kPixelsPerMetre = 2835;

// Cell sides come from the file reader already checked; clamping keeps a hand-made document
// from writing outside its glyphs.
int ClampedSide(int side) { return std::clamp(side, 1, kGlyphSide); }

class LittleEndianOut {
 public:
  explicit LittleEndianOut(std::vector<std::byte>& bytes) : bytes_(bytes) {}
  void U8(std::uint32_t value) { bytes_.push_back(static_cast<std::byte>(value & 0xFF)); }
  void U16(std::uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(std::uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }

 private:
  std::vector<std::byte>& bytes_;
};

// Whether the sheet's pixel (x, y), y counted from the top, is ink or a grid line.
bool IsDark(const FontDocument& doc, int cellWidth, int cellHeight, int x, int y) {
  const int column = x / (cellWidth + 1);
  const int row = y / (cellHeight + 1);
  const int insideX = x % (cellWidth + 1) - 1;
  const int insideY = y % (cellHeight + 1) - 1;
  if (insideX < 0 || insideY < 0) return true;  // a grid line
  return doc.Glyph(row * kSheetGridSide + column).IsInk(insideX, insideY);
}

}  // namespace

std::vector<std::byte> BuildBmpSheet(const FontDocument& doc) {
  const int cellWidth = ClampedSide(doc.Params.CellWidth);
  const int cellHeight = ClampedSide(doc.Params.CellHeight);
  const int width = SheetWidth(cellWidth);
  const int height = SheetHeight(cellHeight);
  const int rowBytes = SheetRowBytes(width);
  const auto imageBytes = static_cast<std::uint32_t>(rowBytes * height);

  std::vector<std::byte> bytes;
  bytes.reserve(kBmpHeaderBytes + imageBytes);
  LittleEndianOut out(bytes);
  // BITMAPFILEHEADER
  out.U8('B');
  out.U8('M');
  out.U32(kBmpHeaderBytes + imageBytes);
  out.U32(0);  // two reserved words
  out.U32(kBmpHeaderBytes);
  // BITMAPINFOHEADER: a positive height stores the rows bottom-up.
  out.U32(40);
  out.U32(static_cast<std::uint32_t>(width));
  out.U32(static_cast<std::uint32_t>(height));
  out.U16(1);  // planes
  out.U16(1);  // bits per pixel
  out.U32(0);  // BI_RGB, no compression
  out.U32(imageBytes);
  out.U32(kPixelsPerMetre);
  out.U32(kPixelsPerMetre);
  out.U32(2);  // colours used
  out.U32(2);  // colours important
  // The palette as blue, green, red, zero: entry 0 black, entry 1 white.
  out.U32(0x00000000);
  out.U32(0x00FFFFFF);

  const std::size_t pixelsStart = bytes.size();
  bytes.resize(pixelsStart + imageBytes, std::byte{0});
  for (int y = 0; y < height; ++y) {
    const std::size_t rowStart =
        pixelsStart + static_cast<std::size_t>((height - 1 - y) * rowBytes);
    for (int x = 0; x < width; ++x) {
      if (IsDark(doc, cellWidth, cellHeight, x, y)) continue;  // bit 0: palette entry 0
      bytes[rowStart + static_cast<std::size_t>(x / 8)] |= static_cast<std::byte>(0x80 >> (x % 8));
    }
  }
  return bytes;
}

WriteResult WriteBmpSheet(const FontDocument& doc, const std::filesystem::path& path) {
  const std::vector<std::byte> bytes = BuildBmpSheet(doc);
  return WriteFileSafely(path, std::span(bytes));
}

}  // namespace tobrin
