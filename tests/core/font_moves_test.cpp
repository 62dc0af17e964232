// Font-wide moves: every glyph shifted and measured, the count of glyphs whose ink a move
// would push out of the 32 x 32 block, and the empty rows a trim may remove.
#include "font/font_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tobrin {
namespace {

// A document of paper with a cell of 10 x 12.
std::unique_ptr<FontDocument> PaperDocument() {
  auto doc = std::make_unique<FontDocument>();
  for (GlyphRecord& glyph : doc->Glyphs) glyph.Pixels.fill(kPaper);
  doc->Params.CellWidth = 10;
  doc->Params.CellHeight = 12;
  return doc;
}

struct LossCase {
  const char* name;
  ShiftDirection direction;
  int x, y;  // the one ink pixel of glyphs 5 and 9
  int rows;
  int losing;
};
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class GlyphsLosingInkTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(GlyphsLosingInkTest, CountsTheGlyphsWithInkInTheOutgoingLines) {
  const LossCase& c = GetParam();
  auto doc = PaperDocument();
  doc->Glyph(5).Pixel(c.x, c.y) = kInk;
  doc->Glyph(9).Pixel(c.x, c.y) = kInk;
  doc->Glyph(9).Pixel(15, 15) = kInk;  // inside: never lost
  doc->Glyph(20).Pixel(15, 15) = kInk;
  EXPECT_EQ(GlyphsLosingInk(*doc, c.direction, c.rows), c.losing);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, GlyphsLosingInkTest,
    ::testing::Values(LossCase{"UpRow0", ShiftDirection::Up, 31, 0, 1, 2},
                      LossCase{"UpRow1", ShiftDirection::Up, 4, 1, 1, 0},
                      LossCase{"UpRow1TwoRows", ShiftDirection::Up, 4, 1, 2, 2},
                      LossCase{"DownRow31", ShiftDirection::Down, 0, 31, 1, 2},
                      LossCase{"DownRow0", ShiftDirection::Down, 0, 0, 1, 0},
                      LossCase{"LeftColumn0", ShiftDirection::Left, 0, 17, 1, 2},
                      LossCase{"LeftColumn31", ShiftDirection::Left, 31, 17, 1, 0},
                      LossCase{"RightColumn31", ShiftDirection::Right, 31, 3, 1, 2},
                      LossCase{"RightColumn30", ShiftDirection::Right, 30, 3, 1, 0}),
    [](const auto& test) { return std::string(test.param.name); });

struct CutCase {
  const char* name;
  int columns, rows;  // the smaller cell, from 10 x 12
  int cut;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class GlyphsCutByCellTest : public ::testing::TestWithParam<CutCase> {};

// Glyph 5 has ink in column 9, glyph 9 in row 11 and column 9, glyph 20 only at (4, 6), and
// glyph 30 only outside the 10 x 12 cell, where no smaller cell can cut it again.
TEST_P(GlyphsCutByCellTest, CountsTheGlyphsWithInkInTheCellOutsideTheSmallerOne) {
  const CutCase& c = GetParam();
  auto doc = PaperDocument();
  doc->Glyph(5).Pixel(9, 0) = kInk;
  doc->Glyph(9).Pixel(9, 11) = kInk;
  doc->Glyph(20).Pixel(4, 6) = kInk;
  doc->Glyph(30).Pixel(10, 3) = kInk;
  doc->Glyph(30).Pixel(2, 12) = kInk;
  EXPECT_EQ(GlyphsCutByCell(*doc, c.columns, c.rows), c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GlyphsCutByCellTest,
    ::testing::Values(CutCase{"SameCell", 10, 12, 0}, CutCase{"Larger", 20, 20, 0},
                      CutCase{"OneColumnLess", 9, 12, 2}, CutCase{"OneRowLess", 10, 11, 1},
                      CutCase{"DownToTheInkOf20", 5, 7, 2}, CutCase{"PastTheInkOf20", 4, 12, 3},
                      CutCase{"AboveTheInkOf20", 10, 6, 2}),
    [](const auto& test) { return std::string(test.param.name); });

// Each glyph moves as the single-glyph shift moves it, and is measured again in the cell.
TEST(ShiftAllGlyphsTest, MovesAndMeasuresEveryGlyph) {
  auto doc = PaperDocument();
  for (int code = 0; code < kGlyphCount; ++code) doc->Glyph(code).Pixel(code % 9, 1) = kInk;
  ShiftAllGlyphs(*doc, ShiftDirection::Right);
  ShiftAllGlyphs(*doc, ShiftDirection::Down);
  for (int code = 0; code < kGlyphCount; ++code) {
    const GlyphRecord& glyph = doc->Glyph(code);
    ASSERT_TRUE(glyph.IsInk(code % 9 + 1, 2)) << code;
    EXPECT_EQ(glyph.Width, code % 9 + 2) << code;
    EXPECT_EQ(glyph.Height, 3) << code;
  }
}

struct TrimCase {
  const char* name;
  int topInk, bottomInk;  // rows of the two ink pixels; -1: none
  int inkColumn;
  int top, bottom;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class FindEmptyRowsTest : public ::testing::TestWithParam<TrimCase> {};

// Rows count as empty when no glyph has ink in them within the cell's W columns.
TEST_P(FindEmptyRowsTest, FindsTheRowsWithoutInkAtTopAndBottom) {
  const TrimCase& c = GetParam();
  auto doc = PaperDocument();  // 10 x 12
  if (c.topInk >= 0) doc->Glyph(33).Pixel(c.inkColumn, c.topInk) = kInk;
  if (c.bottomInk >= 0) doc->Glyph(200).Pixel(c.inkColumn, c.bottomInk) = kInk;
  const EmptyRows rows = FindEmptyRows(*doc);
  EXPECT_EQ(rows.top, c.top);
  EXPECT_EQ(rows.bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FindEmptyRowsTest,
    ::testing::Values(TrimCase{"ThreeAndTwo", 3, 9, 0, 3, 2},
                      TrimCase{"NothingToTrim", 0, 11, 9, 0, 0},
                      TrimCase{"OneInkRow", 5, 5, 4, 5, 6}, TrimCase{"NoInkAtAll", -1, -1, 0, 0, 0},
                      TrimCase{"InkRightOfTheCellDoesNotCount", 0, 11, 10, 0, 0},
                      TrimCase{"InkBelowTheCellDoesNotCount", 2, 12, 0, 2, 9}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
