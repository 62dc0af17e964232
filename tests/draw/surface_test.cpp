// The plain 8-bit surface: white when new, rows one stride apart, fills and outlines that
// exclude the right and bottom edges and clip to the surface.
#include "draw/surface.h"

#include <gtest/gtest.h>

#include "tests/draw/draw_test_support.h"

namespace tobrin::draw {
namespace {

using testing::Picture;
using testing::PictureOf;

TEST(Surface, StartsWhiteWithRowsOneStrideApart) {
  Surface surface(7, 3);
  EXPECT_EQ(surface.Width(), 7);
  EXPECT_EQ(surface.Height(), 3);
  EXPECT_EQ(PictureOf(surface), (Picture{".......", ".......", "......."}));
  // The stride may be larger than the width, so code that walks down a column has to step by
  // Stride(), not by Width().
  EXPECT_EQ(surface.Row(1) - surface.Row(0), surface.Stride());
  EXPECT_EQ(surface.Row(2) - surface.Row(1), surface.Stride());
  EXPECT_GE(surface.Stride(), surface.Width());

  // A write through the row pointer must reach the byte Pixel reads; column 6 of row 2 is the last
  // pixel of a 7 x 3 surface.
  surface.Row(2)[6] = kInk;
  EXPECT_EQ(surface.Pixel(6, 2), kInk);
  // The rows just past either end give null, not a pointer into neighbouring memory.
  EXPECT_EQ(surface.Row(3), nullptr);
  EXPECT_EQ(surface.Row(-1), nullptr);
}

// The surface is all ink, so a white reading can only come from the rule for positions outside.
TEST(Surface, OutsideReadsWhiteAndIgnoresWrites) {
  Surface surface(4, 4);
  surface.FillRect(0, 0, 4, 4, kInk);
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, -1}, std::pair{0, 4}}) {
    EXPECT_EQ(surface.Pixel(x, y), kPaper) << x << ", " << y;
    // Value 1 would show as '1' in the picture below. With rows packed 4 bytes apart, an unchecked
    // write to (4, 0) would land on (0, 1).
    surface.SetPixel(x, y, 1);
  }
  EXPECT_EQ(PictureOf(surface), (Picture{"####", "####", "####", "####"}));
}

TEST(Surface, EmptySizesHoldNoRows) {
  // One side of zero or less empties both: 0 x 5 reports a height of 0, not 5.
  for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, 2}}) {
    Surface surface(w, h);
    EXPECT_EQ(surface.Width(), 0);
    EXPECT_EQ(surface.Height(), 0);
    EXPECT_EQ(surface.Row(0), nullptr);
    surface.FillRect(0, 0, 5, 5, kInk);  // nothing to fill, nothing to crash
  }
}

struct DrawCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list cannot capture anything.
  void (*draw)(Surface&);
  Picture expected;  // on a 6 by 5 white surface
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class SurfaceDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(SurfaceDrawing, ExcludesRightAndBottomEdgesAndClips) {
  Surface surface(6, 5);
  GetParam().draw(surface);
  EXPECT_EQ(PictureOf(surface), GetParam().expected);
}

// FillRect(1, 1, 3, 3) covers columns and rows 1 and 2. Reversed corners differ by method:
// FillRect then paints nothing, while RectOutline sorts them, so (5, 4, 1, 1) draws the same frame
// as (1, 1, 5, 4). A clipped outline gets no substitute edge at the surface's border: (3, 2, 8, 8)
// would close at column and row 7, so only its left and top sides show. Names become test name
// suffixes and must stay unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceDrawing,
    ::testing::Values(DrawCase{"FillRect",
                               [](Surface& s) { s.FillRect(1, 1, 3, 3, kInk); },
                               {"......", ".##...", ".##...", "......", "......"}},
                      DrawCase{"FillRectClipped",
                               [](Surface& s) { s.FillRect(-2, 3, 9, 9, kInk); },
                               {"......", "......", "......", "######", "######"}},
                      DrawCase{"FillRectEmpty",
                               [](Surface& s) { s.FillRect(3, 1, 3, 4, kInk); },
                               {"......", "......", "......", "......", "......"}},
                      DrawCase{"FillRectReversed",
                               [](Surface& s) { s.FillRect(4, 3, 1, 1, kInk); },
                               {"......", "......", "......", "......", "......"}},
                      DrawCase{"RectOutline",
                               [](Surface& s) { s.RectOutline(1, 1, 5, 4, kInk); },
                               {"......", ".####.", ".#..#.", ".####.", "......"}},
                      DrawCase{"RectOutlineCornersSwapped",
                               [](Surface& s) { s.RectOutline(5, 4, 1, 1, kInk); },
                               {"......", ".####.", ".#..#.", ".####.", "......"}},
                      DrawCase{"RectOutlineClipped",
                               [](Surface& s) { s.RectOutline(3, 2, 8, 8, kInk); },
                               {"......", "......", "...###", "...#..", "...#.."}},
                      DrawCase{"RectOutlineOneColumn",
                               [](Surface& s) { s.RectOutline(2, 0, 3, 5, kInk); },
                               {"..#...", "..#...", "..#...", "..#...", "..#..."}},
                      DrawCase{"RectOutlineFlat",
                               [](Surface& s) { s.RectOutline(1, 2, 5, 2, kInk); },
                               {"......", "......", "......", "......", "......"}},
                      DrawCase{"SetPixelCorner",
                               [](Surface& s) { s.SetPixel(5, 4, kInk); },
                               {"......", "......", "......", "......", ".....#"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::draw
