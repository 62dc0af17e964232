// The BMP sheet: its header, the grid and the glyphs' pixels at exact byte positions, and the
// whole picture as a plain BMP reader sees it.

#include "export/bmp_sheet_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/bmp_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::BmpU16;
using testing::BmpU32;
using testing::ReadOneBitBmp;
using testing::ReadWholeFile;
using testing::TempDir;

std::unique_ptr<FontDocument> PaperFont(int cellWidth, int cellHeight) {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.CellWidth = cellWidth;
  doc->Params.CellHeight = cellHeight;
  for (GlyphRecord& record : doc->Glyphs) record.Pixels.fill(kPaper);
  return doc;
}

// Every glyph different: ink wherever (x * 7 + y * 3 + code) % 5 == 0, over the whole
// 32 x 32 block, so pixels beyond the cell would show if the sheet drew them.
void FillPattern(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) {
        doc.Glyph(code).Pixel(x, y) = (x * 7 + y * 3 + code) % 5 == 0 ? kInk : kPaper;
      }
    }
  }
}

std::string AsText(const std::vector<std::byte>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A 5 x 7 cell: 97 x 129 pixels, rows of 16 bytes (13 used), 2064 bytes of pixels.
TEST(BmpSheetWriter, HeaderFieldsOfASmallCell) {
  const std::string bmp = AsText(BuildBmpSheet(*PaperFont(5, 7)));
  ASSERT_EQ(bmp.size(), 62u + 16u * 129u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
    const char* what;
  };
  const Field fields[] = {
      {2, 4, 62 + 2064, "file size"},
      {6, 4, 0, "reserved"},
      {10, 4, 62, "pixel offset"},
      {14, 4, 40, "info header size"},
      {18, 4, 97, "width"},
      {22, 4, 129, "height, bottom-up"},
      {26, 2, 1, "planes"},
      {28, 2, 1, "bits per pixel"},
      {30, 4, 0, "no compression"},
      {34, 4, 2064, "image size"},
      {38, 4, 2835, "x pixels/metre"},
      {42, 4, 2835, "y pixels/metre"},
      {46, 4, 2, "colours used"},
      {50, 4, 2, "colours important"},
      {54, 4, 0x000000, "entry 0 black"},
      {58, 4, 0xFFFFFF, "entry 1 white"},
  };
  for (const Field& field : fields) {
    const std::uint32_t value =
        field.size == 2 ? BmpU16(bmp, field.offset) : BmpU32(bmp, field.offset);
    EXPECT_EQ(value, field.value) << field.what;
  }
}

// Glyph 'A' (0x41) lies in grid column 1, row 4: its cell starts at x = 7, y = 33. Sheet row
// y is stored as row 128 - y from the file's pixel start, 16 bytes each; bit 7 is the leftmost.
TEST(BmpSheetWriter, GlyphPixelsAndGridLinesAtExactBytes) {
  auto doc = PaperFont(5, 7);
  doc->Glyph('A').Pixel(0, 0) = kInk;
  doc->Glyph('A').Pixel(4, 6) = kInk;
  doc->Glyph('A').Pixel(5, 0) = kInk;  // beyond the 5-pixel cell: not drawn
  doc->Glyph('A').Pixel(2, 3) = 17;    // any value but 0 is paper
  const std::string bmp = AsText(BuildBmpSheet(*doc));
  struct Pixel {
    int x;
    int y;
    int bit;  // 0 ink or grid line, 1 paper
    const char* what;
  };
  const Pixel pixels[] = {
      {7, 33, 0, "ink (0, 0)"},
      {11, 39, 0, "ink (4, 6)"},
      {8, 33, 1, "paper (1, 0)"},
      {9, 36, 1, "value 17 is paper"},
      {12, 33, 0, "line right of the cell"},
      {6, 34, 0, "line left of the cell"},
      {7, 32, 0, "line above the cell"},
      {7, 40, 0, "line below the cell"},
      {13, 33, 1, "glyph 'B' is paper"},
      {0, 0, 0, "top-left corner"},
      {96, 128, 0, "bottom-right corner"},
      {1, 1, 1, "glyph 0 is paper"},
  };
  for (const Pixel& pixel : pixels) {
    const std::size_t at = 62 + static_cast<std::size_t>((128 - pixel.y) * 16 + pixel.x / 8);
    const int bit = (static_cast<std::uint8_t>(bmp[at]) >> (7 - pixel.x % 8)) & 1;
    EXPECT_EQ(bit, pixel.bit) << pixel.what << " at (" << pixel.x << ", " << pixel.y << ")";
  }
  // A whole grid line: row y = 8 is 97 dark pixels, twelve zero bytes and one with bit 7 clear.
  const std::size_t row8 = 62 + (128 - 8) * 16;
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(bmp[row8 + i], '\0') << "byte " << i;
}

TEST(BmpSheetWriter, RowPaddingIsZero) {
  auto doc = PaperFont(5, 7);
  const std::string bmp = AsText(BuildBmpSheet(*doc));
  for (int row = 0; row < 129; ++row) {
    const std::size_t start = 62 + static_cast<std::size_t>(row) * 16;
    // Pixel 96 is bit 7 of byte 12; bits 0..6 of it and bytes 13..15 are padding.
    EXPECT_EQ(static_cast<std::uint8_t>(bmp[start + 12]) & 0x7F, 0) << "row " << row;
    for (std::size_t i = 13; i < 16; ++i) EXPECT_EQ(bmp[start + i], '\0') << "row " << row;
  }
}

class BmpSheetSizes : public ::testing::TestWithParam<std::pair<int, int>> {};

// Each pixel of the picture as a viewer reads it against the document: grid lines every
// cell side + 1 pixels, glyph c's pixel (x, y) inside cell c % 16, c / 16.
TEST_P(BmpSheetSizes, EveryPixelMatchesTheDocument) {
  const auto [cellWidth, cellHeight] = GetParam();
  auto doc = PaperFont(cellWidth, cellHeight);
  FillPattern(*doc);
  const std::string bytes = AsText(BuildBmpSheet(*doc));
  const auto bmp = ReadOneBitBmp(bytes);
  ASSERT_TRUE(bmp);
  ASSERT_EQ(bmp->width, 16 * cellWidth + 17);
  ASSERT_EQ(bmp->height, 16 * cellHeight + 17);
  ASSERT_EQ(bytes.size(), bmp->pixelsAt + bmp->rowBytes * static_cast<std::uint32_t>(bmp->height));
  EXPECT_EQ(bmp->Colour(0), 0x000000u);
  int mismatches = 0;
  for (int y = 0; y < bmp->height; ++y) {
    for (int x = 0; x < bmp->width; ++x) {
      const bool line = x % (cellWidth + 1) == 0 || y % (cellHeight + 1) == 0;
      const int code = y / (cellHeight + 1) * 16 + x / (cellWidth + 1);
      const bool dark =
          line || doc->Glyph(code).IsInk(x % (cellWidth + 1) - 1, y % (cellHeight + 1) - 1);
      if (bmp->Index(x, y) != (dark ? 0 : 1) && ++mismatches <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, BmpSheetSizes,
                         ::testing::Values(std::pair{5, 7}, std::pair{8, 16}, std::pair{13, 9},
                                           std::pair{31, 32}, std::pair{32, 32}, std::pair{1, 1}),
                         [](const auto& test) {
                           return std::to_string(test.param.first) + "x" +
                                  std::to_string(test.param.second);
                         });

TEST(BmpSheetWriter, WritesTheBytesAndKeepsTheOldFileOnAFailedWrite) {
  TempDir dir;
  auto doc = PaperFont(8, 16);
  FillPattern(*doc);
  const std::filesystem::path path = dir / "sheet.bmp";
  ASSERT_EQ(WriteBmpSheet(*doc, path), WriteResult::Written);
  const std::string written = ReadWholeFile(path);
  EXPECT_EQ(written, AsText(BuildBmpSheet(*doc)));

  doc->Glyph('A').Pixel(0, 0) = kPaper;
  {
    ScopedWriteFault fault(100);
    EXPECT_EQ(WriteBmpSheet(*doc, path), WriteResult::WriteFailed);
  }
  EXPECT_EQ(ReadWholeFile(path), written);
  EXPECT_EQ(WriteBmpSheet(*doc, dir / "missing" / "sheet.bmp"), WriteResult::CannotOpen);
}

}  // namespace
}  // namespace tobrin
