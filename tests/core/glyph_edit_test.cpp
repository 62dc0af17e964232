/*
 * Checks the operations that change a glyph's pixels: one-pixel shifts, clearing, inverting and
 * toggling. A seeded pattern record serves as input, and since the same seed gives the same
 * record, a test can build it again as the expected result. The shifts run through two tables, one
 * compared pixel by pixel with a source offset, the other as pairs of opposite shifts where only
 * the line pushed out may change. Beside the pixels, the tests watch what must stay as it was:
 * size and marker, the undo and clipboard glyphs, and the selection.
 */
#include "font/glyph_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/support/glyph_records.h"

namespace tobrin {
namespace {

using Operation = void (*)(GlyphRecord&);
using testing::SameRecord;

// A record with a mixed pixel pattern (ink, toggled paper, paper, odd values) and a header
// that none of the operations may touch.
GlyphRecord PatternRecord(unsigned seed) {
  static constexpr std::uint8_t kValues[] = {kInk, 1, 7, kPaper};
  // The standard fixes the numbers std::mt19937 gives for a seed, and the plain remainder keeps
  // them the same with any library, which a standard distribution would not promise.
  std::mt19937 random(seed);
  GlyphRecord record{};
  // Sizes set by hand, not measured from the ink, so an operation that measured the glyph again
  // would show up in ExpectHeaderKept.
  record.Width = 11;
  record.Height = 13;
  record.SetMarker(kImportMarker);
  for (std::uint8_t& pixel : record.Pixels) pixel = kValues[random() % 4];
  return record;
}

void ExpectHeaderKept(const GlyphRecord& before, const GlyphRecord& after) {
  EXPECT_EQ(after.Width, before.Width);
  EXPECT_EQ(after.Height, before.Height);
  EXPECT_EQ(after.MarkerValue(), before.MarkerValue());
}

// What a shift means: afterwards pixel (x, y) holds what was at (x + dx, y + dy), or paper
// where that lies outside the block.
struct ShiftCase {
  const char* name;
  Operation shift;
  // The offset to the source pixel, so its sign is the reverse of the movement: a left shift has
  // dx = 1, and column 0 takes what was in column 1.
  int dx, dy;
};
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

class ShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTest, MovesTheWholeBlockByOnePixel) {
  const ShiftCase& c = GetParam();
  const GlyphRecord before = PatternRecord(1);
  GlyphRecord record = before;
  c.shift(record);
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) {
      const int fromX = x + c.dx, fromY = y + c.dy;
      const bool inside = fromX >= 0 && fromX < kGlyphSide && fromY >= 0 && fromY < kGlyphSide;
      // For a right shift, column 0 looks at column -1 and must be paper, while column 31 gets
      // column 30. The old pixel is read only when it lies inside the block.
      ASSERT_EQ(record.Pixel(x, y), inside ? before.Pixel(fromX, fromY) : kPaper)
          << "pixel " << x << "," << y;
    }
  }
  ExpectHeaderKept(before, record);
}

INSTANTIATE_TEST_SUITE_P(Directions, ShiftTest,
                         ::testing::Values(ShiftCase{"Left", ShiftLeft, 1, 0},
                                           ShiftCase{"Right", ShiftRight, -1, 0},
                                           ShiftCase{"Up", ShiftUp, 0, 1},
                                           ShiftCase{"Down", ShiftDown, 0, -1}),
                         [](const auto& test) { return std::string(test.param.name); });

// A shift and its opposite give the glyph back when the edge line the first shift pushes
// out held paper; ink on that line is lost for good.
struct RoundTripCase {
  const char* name;
  Operation first, second;
  bool isColumn;  // the edge line is a column (else a row)
  int line;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class ShiftRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  static void FillEdge(GlyphRecord& record, const RoundTripCase& c, std::uint8_t value) {
    for (int i = 0; i < kGlyphSide; ++i) {
      (c.isColumn ? record.Pixel(c.line, i) : record.Pixel(i, c.line)) = value;
    }
  }
};

TEST_P(ShiftRoundTripTest, RestoresTheGlyphWhenTheEdgeWasPaper) {
  const RoundTripCase& c = GetParam();
  GlyphRecord record = PatternRecord(2);
  FillEdge(record, c, kPaper);
  const GlyphRecord before = record;
  c.first(record);
  c.second(record);
  EXPECT_TRUE(SameRecord(record, before));
}

TEST_P(ShiftRoundTripTest, LosesInkPushedOverTheEdge) {
  const RoundTripCase& c = GetParam();
  GlyphRecord record = PatternRecord(3);
  FillEdge(record, c, kInk);
  c.first(record);
  c.second(record);
  // Right then left as an example: column 31 is dropped and column 30 takes its place, then column
  // 30 goes back and paper enters at 31. So the result is the start pattern with paper on that
  // line.
  GlyphRecord expected = PatternRecord(3);
  FillEdge(expected, c, kPaper);
  EXPECT_TRUE(SameRecord(record, expected));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShiftRoundTripTest,
    ::testing::Values(RoundTripCase{"RightThenLeft", ShiftRight, ShiftLeft, true, 31},
                      RoundTripCase{"LeftThenRight", ShiftLeft, ShiftRight, true, 0},
                      RoundTripCase{"DownThenUp", ShiftDown, ShiftUp, false, 31},
                      RoundTripCase{"UpThenDown", ShiftUp, ShiftDown, false, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GlyphEditTest, ClearMakesEveryPixelPaper) {
  const GlyphRecord before = PatternRecord(4);
  GlyphRecord record = before;
  ClearPixels(record);
  for (std::uint8_t pixel : record.Pixels) ASSERT_EQ(pixel, kPaper);
  ExpectHeaderKept(before, record);
}

TEST(GlyphEditTest, InvertTwiceKeepsInkAndMakesEveryPaperValue255) {
  struct Case {
    std::uint8_t start, once, twice;
  };
  // The first inversion turns ink to paper and the other values to ink, so 1 and 7 come back as
  // kPaper and not as themselves.
  const Case cases[] = {
      {kInk, kPaper, kInk}, {1, kInk, kPaper}, {7, kInk, kPaper}, {kPaper, kInk, kPaper}};
  GlyphRecord record = PatternRecord(5);
  const GlyphRecord header = record;
  for (int i = 0; i < 4; ++i) record.Pixel(i, 20) = cases[i].start;
  InvertPixels(record);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(record.Pixel(i, 20), cases[i].once) << int(cases[i].start);
  InvertPixels(record);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(record.Pixel(i, 20), cases[i].twice) << int(cases[i].start);
  ExpectHeaderKept(header, record);
}

TEST(GlyphEditTest, InvertAllInvertsEveryRecordAndNothingElse) {
  auto doc = std::make_unique<FontDocument>();
  for (int code = 0; code < kGlyphCount; ++code) doc->Glyph(code) = PatternRecord(100 + code);
  doc->UndoGlyph = PatternRecord(7);
  doc->ClipboardGlyph = PatternRecord(8);
  doc->SelectGlyph(70);

  InvertAllGlyphs(*doc);

  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord expected = PatternRecord(100 + code);
    InvertPixels(expected);
    ASSERT_TRUE(SameRecord(doc->Glyph(code), expected)) << "code " << code;
  }
  EXPECT_TRUE(SameRecord(doc->UndoGlyph, PatternRecord(7)));
  EXPECT_TRUE(SameRecord(doc->ClipboardGlyph, PatternRecord(8)));
  EXPECT_EQ(doc->CurrentCode(), 70);
}

TEST(GlyphEditTest, ToggleFlipsOnlyTheAddressedPixel) {
  struct Case {
    std::uint8_t start, after;
  };
  // Toggled ink becomes 1, not kPaper as inverting makes it, and the other start values become
  // ink.
  for (const Case c : {Case{kInk, 1}, Case{1, kInk}, Case{kPaper, kInk}, Case{42, kInk}}) {
    GlyphRecord record = PatternRecord(9);
    // The index, 3 * 32 + 7 = 103, is written out rather than taken from Pixel, so the test also
    // pins down x as the outer index.
    record.Pixels[3 * kGlyphSide + 7] = c.start;  // pixel (3, 7): column by column
    GlyphRecord expected = record;
    expected.Pixels[3 * kGlyphSide + 7] = c.after;
    EXPECT_TRUE(TogglePixel(record, 3, 7));
    EXPECT_TRUE(SameRecord(record, expected)) << "start value " << int(c.start);
  }
}

TEST(GlyphEditTest, ToggleOutsideTheBlockChangesNothing) {
  const GlyphRecord before = PatternRecord(10);
  // (0, 32) is the telling case: 0 * 32 + 32 is index 32, which lies inside the array as pixel (1,
  // 0), so x and y must each be checked and not just the index.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {32, 0}, {0, 32}, {32, 32}}) {
    GlyphRecord record = before;
    EXPECT_FALSE(TogglePixel(record, x, y));
    EXPECT_TRUE(SameRecord(record, before)) << x << "," << y;
  }
}

}  // namespace
}  // namespace tobrin
