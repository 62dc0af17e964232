// The character map composed on a surface: glyph bytes copied unchanged into their cells, the
// light grey grid over them with its closing lines, the white strip beyond the cells, and the
// red selection frame.
#include "draw/char_map.h"

#include <gtest/gtest.h>

#include "tests/draw/draw_test_support.h"

namespace tobrin::draw {
namespace {

using testing::GlyphOf;
using testing::Picture;
using testing::PictureOf;

GlyphTable PaperTable() {
  GlyphTable table{};
  for (GlyphRecord& glyph : table) glyph.Pixels.fill(kPaper);
  return table;
}

// A map surface that held something else before, so that every pixel the map leaves alone
// shows.
Surface UsedMap() {
  Surface map(kMapSide, kMapSide);
  map.FillRect(0, 0, kMapSide, kMapSide, 7);
  return map;
}

TEST(CharMap, GlyphsSitInTheirCellsUnderTheGrid) {
  GlyphTable glyphs = PaperTable();
  // Ink at x = 5 of glyph 0 lies outside a 5-pixel cell and must not show in cell 1.
  glyphs[0] = GlyphOf({"#####", "#...#", "#.1.##", "#...#", "#####", ".....", "..#..",
                       "#####"});  // row 7 is outside a 7-pixel cell
  glyphs[17] = GlyphOf({"##...", ".#...", "..#..", "...#.", "....#", "..1..", "....."});
  Surface map = UsedMap();
  DrawCharMap(map, glyphs, {5, 7});

  // Cells (0, 0), (1, 0) and the start of (2, 0), then row 1 with glyph 17 in its column 1.
  // Each glyph's column 0 and row 0 lie under the grid.
  EXPECT_EQ(
      PictureOf(map, 0, 0, 12, 15),
      (Picture{"------------", "-...#-....-.", "-.1.#-....-.", "-...#-....-.", "-####-....-.",
               "-....-....-.", "-.#..-....-.", "------------", "-....-#...-.", "-....-.#..-.",
               "-....-..#.-.", "-....-...#-.", "-....-.1..-.", "-....-....-.", "------------"}));
}

TEST(CharMap, CopiesEveryByteUnchangedAsItsPaletteIndex) {
  GlyphRecord glyph{};
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) glyph.Pixel(x, y) = static_cast<std::uint8_t>(x * 7 + y);
  }
  Surface map = UsedMap();
  DrawGlyphIntoMap(map, glyph, 3, 2, {6, 9});
  for (int y = 0; y < kMapSide; ++y) {
    for (int x = 0; x < kMapSide; ++x) {
      const bool inCell = x >= 18 && x < 24 && y >= 18 && y < 27;
      const std::uint8_t expected = inCell ? glyph.Pixel(x - 18, y - 18) : 7;
      ASSERT_EQ(map.Pixel(x, y), expected) << x << ", " << y;
    }
  }
}

// The closing lines at 16 * W and 16 * H end where the other one begins, so the corner pixel
// (16W, 16H) stays white, as does everything right of and below them.
TEST(CharMap, ClosingLinesAndTheWhiteStripBeyondSmallCells) {
  GlyphTable glyphs = PaperTable();
  glyphs[255].Pixels.fill(kInk);
  Surface map = UsedMap();
  DrawCharMap(map, glyphs, {5, 7});

  EXPECT_EQ(PictureOf(map, 78, 110, 83, 115),
            (Picture{"##-..", "##-..", "--...", ".....", "....."}));
  for (int y = 0; y < kMapSide; ++y) {
    for (int x = 0; x < kMapSide; ++x) {
      if (x > 80 || y > 112) {
        ASSERT_EQ(map.Pixel(x, y), kPaper) << x << ", " << y;
      }
    }
  }
}

// With 32 x 32 cells the closing lines would lie at 512, outside the map: the last pixel
// column and row show glyph 255's own pixels.
TEST(CharMap, LargestCellsFillTheWholeMap) {
  GlyphTable glyphs = PaperTable();
  glyphs[255].Pixels.fill(kInk);
  Surface map = UsedMap();
  DrawCharMap(map, glyphs, {32, 32});

  EXPECT_EQ(PictureOf(map, 508, 477, 512, 484),
            (Picture{"....", "....", "....", "----", "####", "####", "####"}));
  // Along the last column and row: the grid every 32 pixels, glyph 255's ink in its cell.
  for (int k = 0; k < kMapSide; ++k) {
    const std::uint8_t expected = k % 32 == 0 ? kLightGreyIndex : k >= 480 ? kInk : kPaper;
    EXPECT_EQ(map.Pixel(511, k), expected) << k;
    EXPECT_EQ(map.Pixel(k, 511), expected) << k;
  }
}

TEST(CharMap, SelectionFrameLiesOnTheTopAndLeftGridLinesAndTheCellsLastPixels) {
  Surface map(kMapSide, kMapSide);
  DrawCharMap(map, PaperTable(), {8, 12});
  DrawSelectionFrame(map, 8, 4, {8, 12});

  Picture expected = {".-.......-", "-rrrrrrrr-"};
  for (int y = 49; y < 59; ++y) expected.push_back(".r......r-");
  expected.push_back(".rrrrrrrr-");
  expected.push_back("----------");
  EXPECT_EQ(PictureOf(map, 63, 47, 73, 61), expected);
}

}  // namespace
}  // namespace tobrin::draw
