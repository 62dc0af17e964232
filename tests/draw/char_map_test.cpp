// The character map composed on a surface: glyph bytes copied unchanged into their cells, the
// light grey grid between them with its closing lines, the white strip beyond the cells, and
// the red selection frame.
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
  Surface map(kMapSurfaceSide, kMapSurfaceSide);
  map.FillRect(0, 0, kMapSurfaceSide, kMapSurfaceSide, 7);
  return map;
}

// Each glyph lies between the grid lines around its cell: its row 0 and column 0 show.
TEST(CharMap, GlyphsSitBetweenTheGridLinesWithRowAndColumnZeroInView) {
  GlyphTable glyphs = PaperTable();
  // Ink at x = 5 of glyph 0 lies outside a 5-pixel cell and must not show in cell 1.
  glyphs[0] = GlyphOf({"#####", "#...#", "#.1.##", "#...#", "#####", ".....", "..#..",
                       "#####"});  // row 7 is outside a 7-pixel cell
  glyphs[17] = GlyphOf({"##...", ".#...", "..#..", "...#.", "....#", "..1..", "....."});
  Surface map = UsedMap();
  DrawCharMap(map, glyphs, {5, 7});

  // Cells (0, 0) and (1, 0), then row 1 with glyph 17 in its column 1.
  EXPECT_EQ(
      PictureOf(map, 0, 0, 13, 17),
      (Picture{"-------------", "-#####-.....-", "-#...#-.....-", "-#.1.#-.....-", "-#...#-.....-",
               "-#####-.....-", "-.....-.....-", "-..#..-.....-", "-------------", "-.....-##...-",
               "-.....-.#...-", "-.....-..#..-", "-.....-...#.-", "-.....-....#-", "-.....-..1..-",
               "-.....-.....-", "-------------"}));
}

TEST(CharMap, CopiesEveryByteUnchangedAsItsPaletteIndex) {
  GlyphRecord glyph{};
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) glyph.Pixel(x, y) = static_cast<std::uint8_t>(x * 7 + y);
  }
  Surface map = UsedMap();
  DrawGlyphIntoMap(map, glyph, 3, 2, {6, 9});
  // Cell (3, 2) of 6 x 9 cells: its glyph starts one pixel past the lines at 21 and 20.
  for (int y = 0; y < kMapSurfaceSide; ++y) {
    for (int x = 0; x < kMapSurfaceSide; ++x) {
      const bool inCell = x >= 22 && x < 28 && y >= 21 && y < 30;
      const std::uint8_t expected = inCell ? glyph.Pixel(x - 22, y - 21) : 7;
      ASSERT_EQ(map.Pixel(x, y), expected) << x << ", " << y;
    }
  }
}

// The closing lines at 16 * (W + 1) and 16 * (H + 1) meet in the corner pixel; everything
// right of and below them is white.
TEST(CharMap, ClosingLinesAndTheWhiteStripBeyondSmallCells) {
  GlyphTable glyphs = PaperTable();
  glyphs[255].Pixels.fill(kInk);
  Surface map = UsedMap();
  DrawCharMap(map, glyphs, {5, 7});

  EXPECT_EQ(PictureOf(map, 93, 125, 99, 131),
            (Picture{"###-..", "###-..", "###-..", "----..", "......", "......"}));
  for (int y = 0; y < kMapSurfaceSide; ++y) {
    for (int x = 0; x < kMapSurfaceSide; ++x) {
      if (x > 96 || y > 128) {
        ASSERT_EQ(map.Pixel(x, y), kPaper) << x << ", " << y;
      }
    }
  }
}

class EveryPixelShowsTest : public ::testing::TestWithParam<CellSize> {};

// With every glyph solid ink, the map holds exactly W * H ink pixels a cell, the 17 + 17 grid
// lines of 16 * (side + 1) + 1 pixels and nothing else inside the map: no line covers a
// pixel, none is missing, and the largest cells fill the whole 529 x 529 surface.
TEST_P(EveryPixelShowsTest, InkOfEveryGlyphPixelAndTheWholeGrid) {
  const CellSize cell = GetParam();
  GlyphTable glyphs{};
  for (GlyphRecord& glyph : glyphs) glyph.Pixels.fill(kInk);
  Surface map = UsedMap();
  DrawCharMap(map, glyphs, cell);

  const int mapWidth = 16 * (cell.width + 1) + 1;
  const int mapHeight = 16 * (cell.height + 1) + 1;
  int ink = 0;
  int grid = 0;
  for (int y = 0; y < kMapSurfaceSide; ++y) {
    for (int x = 0; x < kMapSurfaceSide; ++x) {
      const std::uint8_t pixel = map.Pixel(x, y);
      if (x >= mapWidth || y >= mapHeight) {
        ASSERT_EQ(pixel, kPaper) << x << ", " << y;
        continue;
      }
      const bool onLine = x % (cell.width + 1) == 0 || y % (cell.height + 1) == 0;
      ASSERT_EQ(pixel, onLine ? kLightGreyIndex : kInk) << x << ", " << y;
      ink += pixel == kInk;
      grid += pixel == kLightGreyIndex;
    }
  }
  EXPECT_EQ(ink, 256 * cell.width * cell.height);
  EXPECT_EQ(grid, 17 * mapWidth + 17 * mapHeight - 17 * 17);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, EveryPixelShowsTest,
                         ::testing::Values(CellSize{32, 32}, CellSize{5, 7}, CellSize{1, 1},
                                           CellSize{32, 1}),
                         [](const auto& test) {
                           return "Cell" + std::to_string(test.param.width) + "x" +
                                  std::to_string(test.param.height);
                         });

// The frame lies on the grid lines around the cell (x 72 and 81, y 52 and 65 for cell (8, 4)
// of 8 x 12 cells), never on the glyph.
TEST(CharMap, SelectionFrameLiesOnTheGridLinesAroundTheCell) {
  GlyphTable glyphs{};
  for (GlyphRecord& glyph : glyphs) glyph.Pixels.fill(kInk);
  Surface map(kMapSurfaceSide, kMapSurfaceSide);
  DrawCharMap(map, glyphs, {8, 12});
  DrawSelectionFrame(map, 8, 4, {8, 12});

  Picture expected = {"#-########-#", "-rrrrrrrrrr-"};
  for (int y = 53; y < 65; ++y) expected.push_back("#r########r#");
  expected.push_back("-rrrrrrrrrr-");
  expected.push_back("#-########-#");
  EXPECT_EQ(PictureOf(map, 71, 51, 83, 67), expected);
}

}  // namespace
}  // namespace tobrin::draw
