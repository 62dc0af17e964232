// The editor composed on a surface: ink squares between the grid lines, dark lines at
// multiples of 8, the closing lines, the white margin and what lies beyond it; and the 2x
// preview.
#include "draw/glyph_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/draw/draw_test_support.h"

namespace tobrin::draw {
namespace {

using testing::GlyphOf;
using testing::Join;
using testing::Picture;
using testing::PictureOf;
using testing::Repeat;

Surface UsedSurface(int width, int height) {
  Surface surface(width, height);
  surface.FillRect(0, 0, width, height, 7);
  return surface;
}

// A 2 x 1 cell: pixel 0 toggled-off paper (1), pixel 1 ink. The ink's 16 x 16 square lies
// under the lines at 15 and 30, which are drawn over it; line 0 is dark, the others light.
// Column and row 15 * W + 1 are cleared to white; beyond them nothing changes.
TEST(GlyphEditor, InkBetweenGridLinesOnAWhiteMargin) {
  Surface editor = UsedSurface(33, 18);
  DrawEditor(editor, GlyphOf({"1#"}), {2, 1});
  const std::string inside = "=" + std::string(14, '.') + "-" + std::string(14, '#') + "-.?";
  EXPECT_EQ(PictureOf(editor), Join({{std::string(31, '=') + ".?"},
                                     Repeat(inside, 14),
                                     {std::string(31, '-') + ".?"},
                                     {std::string(32, '.') + "?"},
                                     {std::string(33, '?')}}));
}

struct GridCase {
  int width, height;
  std::vector<int> darkColumns;  // the k of the dark vertical lines
  std::vector<int> darkRows;     // the k of the dark horizontal lines
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class EditorGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(EditorGrid, LinesAtMultiplesOfEightAreDark) {
  const GridCase& c = GetParam();
  Surface editor(kEditorSurfaceSide, kEditorSurfaceSide);
  GlyphRecord paper{};
  paper.Pixels.fill(kPaper);
  DrawEditor(editor, paper, {c.width, c.height});

  std::vector<int> darkColumns, darkRows;
  for (int k = 0; k <= c.width; ++k) {
    const std::uint8_t line = editor.Pixel(kEditorZoom * k, 7);
    ASSERT_TRUE(line == kDarkGreyIndex || line == kLightGreyIndex) << "column line " << k;
    if (line == kDarkGreyIndex) darkColumns.push_back(k);
  }
  for (int k = 0; k <= c.height; ++k) {
    const std::uint8_t line = editor.Pixel(7, kEditorZoom * k);
    ASSERT_TRUE(line == kDarkGreyIndex || line == kLightGreyIndex) << "row line " << k;
    if (line == kDarkGreyIndex) darkRows.push_back(k);
  }
  EXPECT_EQ(darkColumns, c.darkColumns);
  EXPECT_EQ(darkRows, c.darkRows);
  // Nothing right of or below the closing lines but the white margin.
  EXPECT_EQ(editor.Pixel(EditorSide(c.width), 7), kPaper);
  EXPECT_EQ(editor.Pixel(7, EditorSide(c.height)), kPaper);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, EditorGrid,
                         ::testing::Values(GridCase{20, 9, {0, 8, 16}, {0, 8}},
                                           GridCase{5, 7, {0}, {0}},
                                           GridCase{32, 32, {0, 8, 16, 24, 32}, {0, 8, 16, 24, 32}},
                                           GridCase{8, 16, {0, 8}, {0, 8, 16}}));

// The last pixel of a 32 x 32 cell: its square reaches the surface's last column and row,
// where the dark closing lines lie over it.
TEST(GlyphEditor, LastPixelOfTheLargestCellMeetsTheClosingLines) {
  Surface editor(kEditorSurfaceSide, kEditorSurfaceSide);
  GlyphRecord glyph{};
  glyph.Pixels.fill(kPaper);
  glyph.Pixel(31, 31) = kInk;
  DrawEditor(editor, glyph, {32, 32});

  const std::string paperRow = "..-" + std::string(14, '.') + "=";
  const std::string inkRow = "..-" + std::string(14, '#') + "=";
  EXPECT_EQ(PictureOf(editor, 463, 463, 481, 481), Join({Repeat(paperRow, 2),
                                                         {std::string(18, '-')},
                                                         Repeat(inkRow, 14),
                                                         {std::string(18, '=')}}));
}

// The window keeps one surface for every cell size: after a smaller cell, the part beyond its
// margin still shows the larger cell's drawing.
TEST(GlyphEditor, SmallerCellLeavesTheRestOfTheSurfaceAsItWas) {
  Surface editor(kEditorSurfaceSide, kEditorSurfaceSide);
  GlyphRecord glyph{};
  DrawEditor(editor, glyph, {32, 32});  // all ink
  glyph.Pixels.fill(kPaper);
  DrawEditor(editor, glyph, {10, 10});

  EXPECT_EQ(PictureOf(editor, 148, 148, 154, 154),
            (Picture{"..-.##", "..-.##", "---.--", "....##", "##-###", "##-###"}));
}

// Each pixel of the cell is a 2 x 2 block, black for ink and white for any paper value; the
// rest of the preview is white, ink outside the cell included.
TEST(GlyphPreview, TwiceTheCellInBlackAndWhite) {
  Surface preview = UsedSurface(8, 6);
  DrawPreview(preview, GlyphOf({"#1.#", ".##.", "####"}), {3, 2});
  EXPECT_EQ(PictureOf(preview),
            (Picture{"##......", "##......", "..####..", "..####..", "........", "........"}));
}

TEST(GlyphPreview, LargestCellFillsThePreview) {
  Surface preview(kPreviewSide, kPreviewSide);
  GlyphRecord glyph{};
  glyph.Pixels.fill(kPaper);
  glyph.Pixel(0, 0) = glyph.Pixel(31, 31) = kInk;
  DrawPreview(preview, glyph, {32, 32});
  EXPECT_EQ(PictureOf(preview, 0, 0, 3, 3), (Picture{"##.", "##.", "..."}));
  EXPECT_EQ(PictureOf(preview, 61, 61, 64, 64), (Picture{"...", ".##", ".##"}));
}

}  // namespace
}  // namespace tobrin::draw
