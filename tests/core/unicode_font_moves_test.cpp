// The font-wide moves on a Unicode font's compact glyphs give what the record moves give on a
// code-page document holding the same glyphs: shifts, inversion, measuring, the ink a shift or a
// smaller cell would lose, the empty rows Trim finds.
#include "font/unicode_font_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "font/glyph_bits.h"
#include "font/glyph_edit.h"

namespace tobrin {
namespace {

constexpr char32_t kFirstChar = 0x0400;

// The same 256 glyphs, random ink anywhere in the block (also beyond the cell, and touching
// every edge), as a document and as a Unicode font at U+0400..U+04FF.
struct TwinFonts {
  std::unique_ptr<FontDocument> doc = std::make_unique<FontDocument>();
  UnicodeFont font;

  TwinFonts(unsigned seed, int width, int height, int inkRowsFrom, int inkRowsTo) {
    std::mt19937 random(seed);
    doc->Params.CellWidth = width;
    doc->Params.CellHeight = height;
    font.Params = doc->Params;
    for (int code = 0; code < kGlyphCount; ++code) {
      GlyphRecord& record = doc->Glyph(code);
      record.Pixels.fill(kPaper);
      const int sparse = 2 + code % 7;
      for (int x = 0; x < kGlyphSide; ++x)
        for (int y = inkRowsFrom; y < inkRowsTo; ++y)
          if (random() % static_cast<unsigned>(sparse * 4) == 0) record.Pixel(x, y) = kInk;
      MeasureGlyph(*doc, record);
      font.Set(kFirstChar + static_cast<char32_t>(code), BitsOf(record));
    }
  }

  void ExpectSameGlyphs() const {
    for (int code = 0; code < kGlyphCount; ++code) {
      const GlyphBits* bits = font.Find(kFirstChar + static_cast<char32_t>(code));
      ASSERT_NE(bits, nullptr);
      ASSERT_EQ(*bits, BitsOf(doc->Glyph(code))) << code;
    }
  }
};

TEST(UnicodeFontMoves, ShiftsGiveTheRecordShiftsInkAndSizes) {
  for (const ShiftDirection direction :
       {ShiftDirection::Up, ShiftDirection::Down, ShiftDirection::Left, ShiftDirection::Right}) {
    SCOPED_TRACE(static_cast<int>(direction));
    TwinFonts twins(5, 20, 24, 0, kGlyphSide);
    for (int rows : {1, 2, 5}) {
      EXPECT_EQ(GlyphsLosingInk(twins.font, direction, rows),
                GlyphsLosingInk(*twins.doc, direction, rows));
    }
    ShiftAllGlyphs(*twins.doc, direction);
    ShiftAllGlyphs(twins.font, direction);
    twins.ExpectSameGlyphs();
  }
}

TEST(UnicodeFontMoves, InvertAndMeasureGiveWhatTheRecordsGive) {
  TwinFonts twins(6, 12, 14, 0, kGlyphSide);
  InvertAllGlyphs(*twins.doc);
  InvertAllGlyphs(twins.font);
  twins.ExpectSameGlyphs();  // the sizes stay as they were on both

  twins.doc->Params.CellWidth = twins.font.Params.CellWidth = 9;
  twins.doc->Params.CellHeight = twins.font.Params.CellHeight = 11;
  for (GlyphRecord& record : twins.doc->Glyphs) MeasureGlyph(*twins.doc, record);
  MeasureAllGlyphs(twins.font);
  twins.ExpectSameGlyphs();
}

TEST(UnicodeFontMoves, CountTheGlyphsASmallerCellCutsAsTheRecordsDo) {
  TwinFonts twins(7, 16, 20, 0, kGlyphSide);
  for (auto [columns, rows] : {std::pair{16, 20}, {10, 20}, {16, 7}, {5, 7}, {1, 1}}) {
    EXPECT_EQ(GlyphsCutByCell(twins.font, columns, rows),
              GlyphsCutByCell(*twins.doc, columns, rows))
        << columns << " x " << rows;
  }
}

// Ink only in rows 3..9 of a 16-row cell: three empty rows above, six below.
TEST(UnicodeFontMoves, FindTheEmptyRowsTrimWouldTake) {
  struct Case {
    int from, to;
    EmptyRows expected;
  };
  for (const Case& c : {Case{3, 10, {3, 6}}, Case{0, 16, {0, 0}}, Case{20, 32, {0, 0}}}) {
    TwinFonts twins(8, 16, 16, c.from, c.to);
    const EmptyRows rows = FindEmptyRows(twins.font);
    const EmptyRows byRecords = FindEmptyRows(*twins.doc);
    EXPECT_EQ(rows.top, byRecords.top) << c.from;
    EXPECT_EQ(rows.bottom, byRecords.bottom) << c.from;
    EXPECT_EQ(rows.top, c.expected.top) << c.from;
    EXPECT_EQ(rows.bottom, c.expected.bottom) << c.from;
  }
}

}  // namespace
}  // namespace tobrin
