// Reading the BMP sheet back: which picture sizes are sheets, the message for those that are
// not, and the glyphs a sheet gives, round trip through the writer included.

#include "import/bmp_sheet_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "export/bmp_sheet_writer.h"
#include "font/cell_size.h"
#include "tests/support/bmp_reader.h"

namespace tobrin {
namespace {

using testing::ReadOneBitBmp;

// Bytes of every kind inside and outside the cell: ink (0), paper (255) and others, which are
// paper too.
void FillMixed(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) {
        const int value = (code * 13 + x * 7 + y * 3) % 9;
        doc.Glyph(code).Pixel(x, y) = value < 3 ? kInk : static_cast<std::uint8_t>(value * 20);
      }
    }
  }
}

std::unique_ptr<FontDocument> MixedFont(int cellWidth, int cellHeight) {
  auto doc = std::make_unique<FontDocument>();
  FillMixed(*doc);
  doc->Params.CellWidth = cellWidth;
  doc->Params.CellHeight = cellHeight;
  return doc;
}

// The sheet the writer makes, decoded by the tests' own 1-bit reader: palette black is ink.
InkPicture PictureOfSheet(const FontDocument& doc) {
  const std::vector<std::byte> bytes = BuildBmpSheet(doc);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto bmp = ReadOneBitBmp(text);
  if (!bmp) {
    ADD_FAILURE() << "the writer's sheet is no 1-bit BMP";
    return {};
  }
  InkPicture picture(bmp->width, bmp->height);
  for (int y = 0; y < bmp->height; ++y) {
    for (int x = 0; x < bmp->width; ++x) {
      picture.SetInk(x, y, bmp->Colour(bmp->Index(x, y)) == 0x000000);
    }
  }
  return picture;
}

struct SizeCase {
  int width;
  int height;
  std::optional<SheetCell> cell;
};

// Sheets from the smallest cell (5 x 7) to the largest (32 x 32); sizes between two sheets,
// of cells below or above the limits, and empty pictures are none.
TEST(BmpSheetReader, CellOfEverySheetSizeAndNoOther) {
  const SizeCase cases[] = {
      {97, 129, SheetCell{5, 7}},    {113, 145, SheetCell{6, 8}}, {529, 529, SheetCell{32, 32}},
      {177, 353, SheetCell{10, 21}}, {98, 129, std::nullopt},     {97, 130, std::nullopt},
      {112, 145, std::nullopt},      {81, 129, std::nullopt},     {97, 113, std::nullopt},
      {545, 529, std::nullopt},      {529, 545, std::nullopt},    {0, 0, std::nullopt},
      {1, 1, std::nullopt},          {-15, 129, std::nullopt},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(SheetCellOf(c.width, c.height), c.cell) << c.width << " x " << c.height;
  }
  for (int w = kMinCellWidth; w <= kMaxCellSide; ++w) {
    for (int h = kMinCellHeight; h <= kMaxCellSide; ++h) {
      EXPECT_EQ(SheetCellOf(SheetWidth(w), SheetHeight(h)), (SheetCell{w, h}));
    }
  }
}

// The message names the picture's size, the rule and the nearest sheet's size and cell.
TEST(BmpSheetReader, SizeMessageSaysTheExpectedSize) {
  EXPECT_EQ(SheetSizeMessage(114, 150),
            "The picture is 114 x 150 pixels, not the size of a glyph sheet. A sheet of W x H "
            "cells is 16 x (W + 1) + 1 by 16 x (H + 1) + 1 pixels, W from 5 and H from 7 to 32; "
            "the nearest is 113 x 145 pixels for a 6 x 8 cell.");
  EXPECT_EQ(NearestSheetCell(10, 10), (SheetCell{5, 7}));
  EXPECT_EQ(NearestSheetCell(4000, 600), (SheetCell{32, 32}));
  EXPECT_EQ(NearestSheetCell(120, 162), (SheetCell{6, 9}));  // 113 and 161 are nearest
}

// A picture of the wrong size changes no byte of the document.
TEST(BmpSheetReader, WrongSizeLeavesTheDocumentAlone) {
  const auto doc = MixedFont(9, 11);
  StoreText(doc->FontName, "Kept");
  auto before = std::make_unique<FontDocument>();
  before->Glyphs = doc->Glyphs;

  const std::optional<std::string> error = LoadSheetGlyphs(InkPicture(160, 193), *doc);

  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, SheetSizeMessage(160, 193));
  EXPECT_EQ(std::memcmp(doc->Glyphs.data(), before->Glyphs.data(), sizeof(GlyphTable)), 0);
  EXPECT_EQ(doc->Params.CellWidth, 9);
  EXPECT_EQ(doc->Params.CellHeight, 11);
}

// .tbrn document -> sheet -> document: every pixel inside the cell keeps its ink, everything
// else is plain paper, and the extents are those of the original glyphs.
TEST(BmpSheetReader, RoundTripKeepsEveryPixelInsideTheCell) {
  const SheetCell cells[] = {{5, 7}, {6, 8}, {13, 21}, {32, 32}, {32, 7}};
  for (const SheetCell cell : cells) {
    SCOPED_TRACE(std::to_string(cell.width) + " x " + std::to_string(cell.height));
    const auto original = MixedFont(cell.width, cell.height);
    auto read = std::make_unique<FontDocument>();
    read->Params.FontSize = 17;
    StoreText(read->FontName, "Untouched");
    read->Glyph(3).SetMarker(kImportMarker);

    ASSERT_EQ(LoadSheetGlyphs(PictureOfSheet(*original), *read), std::nullopt);

    EXPECT_EQ(read->Params.CellWidth, cell.width);
    EXPECT_EQ(read->Params.CellHeight, cell.height);
    EXPECT_EQ(read->Params.FontSize, 17);
    EXPECT_EQ(TextOf(read->FontName), "Untouched");
    EXPECT_EQ(read->Glyph(3).MarkerValue(), kImportMarker);
    int mismatches = 0;
    for (int code = 0; code < kGlyphCount; ++code) {
      GlyphRecord measured = original->Glyph(code);
      MeasureGlyph(measured, cell.width, cell.height);
      const GlyphRecord& glyph = read->Glyph(code);
      EXPECT_EQ(glyph.Width, measured.Width) << "glyph " << code;
      EXPECT_EQ(glyph.Height, measured.Height) << "glyph " << code;
      for (int x = 0; x < kGlyphSide; ++x) {
        for (int y = 0; y < kGlyphSide; ++y) {
          const bool inside = x < cell.width && y < cell.height;
          const std::uint8_t expected = inside && original->Glyph(code).IsInk(x, y) ? kInk : kPaper;
          if (glyph.Pixel(x, y) != expected && ++mismatches <= 5) {
            ADD_FAILURE() << "glyph " << code << " pixel (" << x << ", " << y << ")";
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

// A sheet drawn by hand need not draw its grid: lines are never read as ink or paper, and
// ink on them reaches no glyph.
TEST(BmpSheetReader, GridLinesAreIgnored) {
  const auto original = MixedFont(7, 9);
  InkPicture withoutGrid = PictureOfSheet(*original);
  InkPicture inkedGrid = withoutGrid;
  for (int y = 0; y < withoutGrid.height; ++y) {
    for (int x = 0; x < withoutGrid.width; ++x) {
      if (x % 8 == 0 || y % 10 == 0) {
        withoutGrid.SetInk(x, y, false);
        inkedGrid.SetInk(x, y, true);
      }
    }
  }
  auto fromPlain = std::make_unique<FontDocument>();
  auto fromInked = std::make_unique<FontDocument>();
  auto fromSheet = std::make_unique<FontDocument>();
  ASSERT_EQ(LoadSheetGlyphs(withoutGrid, *fromPlain), std::nullopt);
  ASSERT_EQ(LoadSheetGlyphs(inkedGrid, *fromInked), std::nullopt);
  ASSERT_EQ(LoadSheetGlyphs(PictureOfSheet(*original), *fromSheet), std::nullopt);
  EXPECT_EQ(std::memcmp(fromPlain->Glyphs.data(), fromSheet->Glyphs.data(), sizeof(GlyphTable)), 0);
  EXPECT_EQ(std::memcmp(fromInked->Glyphs.data(), fromSheet->Glyphs.data(), sizeof(GlyphTable)), 0);
}

// A glyph drawn in the picture lands at its code's cell: one dot at the cell's corner and one
// at its far corner, in glyphs 0, 17 and 255 only.
TEST(BmpSheetReader, InkLandsInTheGlyphOfItsCell) {
  InkPicture picture(SheetWidth(6), SheetHeight(8));
  for (const int code : {0, 17, 255}) {
    picture.SetInk(CellLeft(code, 6), CellTop(code, 8), true);
    picture.SetInk(CellLeft(code, 6) + 5, CellTop(code, 8) + 7, true);
  }
  auto doc = std::make_unique<FontDocument>();
  ASSERT_EQ(LoadSheetGlyphs(picture, *doc), std::nullopt);
  for (int code = 0; code < kGlyphCount; ++code) {
    const bool drawn = code == 0 || code == 17 || code == 255;
    EXPECT_EQ(doc->Glyph(code).IsInk(0, 0), drawn) << code;
    EXPECT_EQ(doc->Glyph(code).IsInk(5, 7), drawn) << code;
    EXPECT_EQ(doc->Glyph(code).Width, drawn ? 6 : 0) << code;
    EXPECT_EQ(doc->Glyph(code).Height, drawn ? 8 : 0) << code;
  }
}

// Files that end before their header's length or hold their pixels past their end are cut
// short; whole files and files that are no BMP at all (left to the image reader) are not.
TEST(BmpSheetReader, ShortfallOfACutFile) {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.CellWidth = 5;
  doc->Params.CellHeight = 7;
  const std::vector<std::byte> sheet = BuildBmpSheet(*doc);  // 62 + 129 rows of 16 bytes
  ASSERT_EQ(sheet.size(), 2126u);
  const std::span<const std::byte> whole(sheet);
  std::vector<std::byte> noSize = sheet;
  noSize[2] = noSize[3] = noSize[4] = noSize[5] = std::byte{0};
  std::vector<std::byte> farPixels = sheet;
  farPixels[11] = std::byte{0x09};  // pixels at 62 + 0x900 = 2366
  const std::vector<std::byte> text = {std::byte{'B'}, std::byte{'i'}, std::byte{'g'}};
  struct Case {
    const char* name;
    std::span<const std::byte> file;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"whole", whole, std::nullopt},
      {"size left out", std::span<const std::byte>(noSize), std::nullopt},
      {"no BMP", std::span<const std::byte>(text), std::nullopt},
      {"empty", {}, std::nullopt},
      {"one byte short", whole.first(2125), "the file holds 2125 bytes where its header says 2126"},
      {"header cut", whole.first(9), "the file ends within its header"},
      {"pixels past the end", std::span<const std::byte>(farPixels),
       "its pixels would start at byte 2366 of a file of 2126 bytes"},
      {"size left out and cut", std::span<const std::byte>(noSize).first(62),
       "its pixels would start at byte 62 of a file of 62 bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(BmpShortfall(c.file), c.message) << c.name;
}

}  // namespace
}  // namespace tobrin
