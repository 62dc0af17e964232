/*
 * Pins down the font document's memory layout and the rules of the functions that work on it. The
 * glyph tests set pixels directly in a record, then measure or clear it and look at what changed
 * and what had to stay. The text tests store into a fixed-size field and check the cut, the
 * closing zero and the bytes behind it.
 */
#include "font/font_document.h"

#include <gtest/gtest.h>

#include <memory>

namespace tobrin {
namespace {

TEST(FontDocumentTest, StartsZeroFilledWithCellOf32) {
  auto doc = std::make_unique<FontDocument>();
  EXPECT_EQ(doc->Params.CellWidth, 32);
  EXPECT_EQ(doc->Params.CellHeight, 32);
  EXPECT_EQ(doc->CurrentGlyph, &doc->Glyphs[0]);
  EXPECT_EQ(doc->ClipboardGlyph.Pixel(5, 5), kInk);  // a paste before any copy is all ink
}

TEST(FontDocumentTest, PixelsAreStoredColumnByColumn) {
  GlyphRecord record{};
  record.Pixel(3, 7) = 42;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
  // Four bytes come before the pixels, and each column takes 32, so x = 3, y = 7 is byte 4 + 96 +
  // 7 = 107. Swapping x and y would give 4 + 224 + 3 = 231.
  EXPECT_EQ(bytes[4 + 3 * 32 + 7], 42);
  record.SetMarker(kImportMarker);
  // The marker fills bytes 2 and 3, 0xAA first; code that reads records as raw bytes depends on
  // that order.
  EXPECT_EQ(bytes[2], 0xAA);
  EXPECT_EQ(bytes[3], 0x55);
}

TEST(FontDocumentTest, ClearGlyphTableKeepsSizesAndMarkers) {
  auto doc = std::make_unique<FontDocument>();
  doc->Glyph(65).Width = 7;
  doc->Glyph(65).Height = 9;
  doc->Glyph(65).SetMarker(kImportMarker);
  ClearGlyphTable(*doc);
  for (const GlyphRecord& record : doc->Glyphs)
    for (std::uint8_t pixel : record.Pixels) ASSERT_EQ(pixel, kPaper);
  EXPECT_EQ(doc->Glyph(65).Width, 7);
  EXPECT_EQ(doc->Glyph(65).Height, 9);
  EXPECT_EQ(doc->Glyph(65).MarkerValue(), kImportMarker);
}

struct ExtentCase {
  std::vector<std::pair<int, int>> ink;
  int cellWidth, cellHeight;
  int width, height;
};
void PrintTo(const ExtentCase& c, std::ostream* os) {
  *os << c.ink.size() << " ink pixels in a cell " << c.cellWidth << " x " << c.cellHeight;
}

class MeasureGlyphTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(MeasureGlyphTest, AppliesTheExtentRule) {
  const ExtentCase& c = GetParam();
  GlyphRecord record{};
  record.Pixels.fill(kPaper);
  for (auto [x, y] : c.ink) record.Pixel(x, y) = kInk;
  // Sizes no case expects, so a glyph without ink must have them set to 0 and not merely left
  // alone.
  record.Width = record.Height = 99;
  MeasureGlyph(record, c.cellWidth, c.cellHeight);
  EXPECT_EQ(record.Width, c.width);
  EXPECT_EQ(record.Height, c.height);
}

// Each size is the largest ink coordinate inside the cell plus one, counted from the top-left
// corner and not from the first ink. Ink at (2,3) and (12,3) in a cell 10 wide gives 3 x 4, as x =
// 12 is outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureGlyphTest,
    ::testing::Values(ExtentCase{{}, 32, 32, 0, 0},                 // empty
                      ExtentCase{{{0, 0}}, 32, 32, 1, 1},           // top-left pixel only
                      ExtentCase{{{0, 5}, {0, 9}}, 32, 32, 1, 10},  // column 0 only
                      ExtentCase{{{4, 0}}, 32, 32, 5, 1},           // row 0 only
                      ExtentCase{
                          {{0, 0}, {0, 31}}, 32, 32, 1, 32},  // a full-height bar in column 0
                      ExtentCase{{{0, 0}, {31, 0}}, 32, 32, 32, 1},  // a full-width bar in row 0
                      ExtentCase{{{0, 0}, {5, 7}}, 4, 4, 1, 1},  // only the corner is in the cell
                      ExtentCase{{{3, 2}}, 0, 0, 0, 0},          // no cell, nothing measured
                      ExtentCase{{{31, 31}}, 32, 32, 32, 32},    // the far corner
                      ExtentCase{{{2, 3}, {12, 3}}, 10, 32, 3, 4},  // ink right of the cell ignored
                      ExtentCase{{{2, 3}, {2, 20}}, 32, 16, 3, 4},  // ink below the cell ignored
                      ExtentCase{{{1, 1}}, 32, 32, 2, 2}));

TEST(FontDocumentTest, ToggledPaperValueOneIsNotInk) {
  GlyphRecord record{};
  // Any test for "not paper" would count these pixels; only the ink value may count.
  record.Pixels.fill(1);
  MeasureGlyph(record, 32, 32);
  EXPECT_EQ(record.Width, 0);
  EXPECT_EQ(record.Height, 0);
}

TEST(FontDocumentTest, StoreTextCutsAt250AndKeepsTheRestOfTheBuffer) {
  TextField field{};
  field.fill('z');
  StoreText(field, std::string(300, 'a'));
  EXPECT_EQ(TextOf(field), std::string(250, 'a'));
  // The 250 letters are followed by a zero at index 250, and index 251 still has its old 'z'.
  EXPECT_EQ(field[251], 'z');
  StoreText(field, "ab");
  EXPECT_EQ(TextOf(field), "ab");
  // "ab" and its zero take indexes 0 to 2; behind them the earlier text remains.
  EXPECT_EQ(field[3], 'a');
}

// A two-byte character that would straddle the 250th byte is left out whole.
TEST(FontDocumentTest, StoreTextDoesNotSplitAUtf8Character) {
  const std::string cyrillicA = "\xD0\xB0";
  std::string text = "k";
  // One byte and 124 whole characters make 249; the next would take bytes 250 and 251.
  for (int i = 0; i < 125; ++i) text += cyrillicA;  // 251 bytes
  TextField field{};
  StoreText(field, text);
  EXPECT_EQ(TextOf(field), text.substr(0, 249));
  std::string even;
  for (int i = 0; i < 126; ++i) even += cyrillicA;  // 252 bytes: the cut falls between two
  StoreText(field, even);
  EXPECT_EQ(TextOf(field), even.substr(0, 250));
}

TEST(FontDocumentTest, TextOfAFieldWithoutZeroStopsAtItsEnd) {
  TextField field{};
  field.fill('q');
  // With no zero in the field, the field's size is what ends the read.
  EXPECT_EQ(TextOf(field).size(), kTextFieldSize);
}

}  // namespace
}  // namespace tobrin
