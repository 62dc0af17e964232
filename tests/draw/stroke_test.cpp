// The editor's drag painting without a window: which square a position falls in, the
// pressed pixel toggled, lines joined between positions however far apart, the value the
// first pixel received painted, and nothing written outside the cell.
#include "draw/stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tobrin::draw {
namespace {

GlyphRecord PaperGlyph() {
  GlyphRecord glyph;
  glyph.Pixels.fill(kPaper);
  return glyph;
}

std::set<std::pair<int, int>> InkOf(const GlyphRecord& glyph) {
  std::set<std::pair<int, int>> ink;
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) {
      if (glyph.IsInk(x, y)) ink.insert({x, y});
    }
  }
  return ink;
}

TEST(EditorPixelAtTest, GivesTheSquareUnderAPosition) {
  EXPECT_EQ(EditorPixelAt(0, 0), (GlyphPixel{0, 0}));
  EXPECT_EQ(EditorPixelAt(14, 29), (GlyphPixel{0, 1}));
  EXPECT_EQ(EditorPixelAt(15, 30), (GlyphPixel{1, 2})) << "a grid line belongs to the right";
  EXPECT_EQ(EditorPixelAt(-1, -15), (GlyphPixel{-1, -1})) << "left of and above the editor";
  EXPECT_EQ(EditorPixelAt(-16, 480), (GlyphPixel{-2, 32}));
}

// Eight-connected: every pixel of the line touches the one before, side or corner.
bool Connected(const std::vector<std::pair<int, int>>& path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (std::abs(path[i].first - path[i - 1].first) > 1 ||
        std::abs(path[i].second - path[i - 1].second) > 1) {
      return false;
    }
  }
  return true;
}

struct JumpCase {
  const char* name;
  GlyphPixel from, to;
};
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class StrokeJumpTest : public ::testing::TestWithParam<JumpCase> {};

// One move far from the last position paints the whole line between them, ends included,
// as a chain of touching pixels, and no pixel off the line's bounding box.
TEST_P(StrokeJumpTest, JoinsTheTwoPositionsWithoutAGap) {
  const JumpCase& c = GetParam();
  GlyphRecord glyph = PaperGlyph();
  PixelStroke stroke;
  ASSERT_TRUE(stroke.Begin(glyph, {32, 32}, c.from));
  EXPECT_TRUE(stroke.MoveTo(c.to));
  const auto ink = InkOf(glyph);
  EXPECT_TRUE(ink.count({c.from.x, c.from.y}));
  EXPECT_TRUE(ink.count({c.to.x, c.to.y}));
  const int length = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)) + 1;
  EXPECT_EQ(static_cast<int>(ink.size()), length);
  // Walk from `from`: each step finds a touching ink pixel closer to `to`.
  std::vector<std::pair<int, int>> path{{c.from.x, c.from.y}};
  std::set<std::pair<int, int>> left = ink;
  left.erase(path.back());
  while (!left.empty()) {
    auto next = std::find_if(left.begin(), left.end(), [&](const auto& p) {
      return std::abs(p.first - path.back().first) <= 1 &&
             std::abs(p.second - path.back().second) <= 1;
    });
    ASSERT_NE(next, left.end()) << "a gap after " << path.back().first << ", "
                                << path.back().second;
    path.push_back(*next);
    left.erase(next);
  }
  EXPECT_TRUE(Connected(path));
  for (const auto& [x, y] : ink) {
    EXPECT_GE(x, std::min(c.from.x, c.to.x));
    EXPECT_LE(x, std::max(c.from.x, c.to.x));
    EXPECT_GE(y, std::min(c.from.y, c.to.y));
    EXPECT_LE(y, std::max(c.from.y, c.to.y));
  }
}

INSTANTIATE_TEST_SUITE_P(Jumps, StrokeJumpTest,
                         ::testing::Values(JumpCase{"Diagonal", {0, 0}, {31, 31}},
                                           JumpCase{"AntiDiagonal", {31, 0}, {0, 31}},
                                           JumpCase{"Steep", {3, 30}, {9, 1}},
                                           JumpCase{"Flat", {30, 4}, {0, 13}},
                                           JumpCase{"Row", {2, 7}, {29, 7}},
                                           JumpCase{"Column", {7, 29}, {7, 2}},
                                           JumpCase{"Neighbour", {5, 5}, {6, 6}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Pressing ink starts an erasing stroke: every pixel crossed becomes toggled paper (1),
// whatever it held; a second pass over the same pixels changes nothing.
TEST(PixelStrokeTest, PaintsTheValueThePressedPixelReceived) {
  GlyphRecord glyph = PaperGlyph();
  for (int x = 0; x < 10; ++x) glyph.Pixel(x, 4) = x % 2 == 0 ? kInk : 7;
  PixelStroke stroke;
  ASSERT_TRUE(stroke.Begin(glyph, {10, 10}, {0, 4}));
  EXPECT_TRUE(stroke.MoveTo({9, 4}));
  for (int x = 0; x < 10; ++x) EXPECT_EQ(glyph.Pixel(x, 4), 1) << x;
  EXPECT_FALSE(stroke.MoveTo({0, 4})) << "nothing left to change";
  EXPECT_FALSE(stroke.MoveTo({0, 4})) << "the same position again";
}

// A line that leaves the cell paints only its part inside; outside the cell, on the closing
// grid line or beyond the block, nothing is written. A press outside starts no stroke.
TEST(PixelStrokeTest, NeverWritesOutsideTheCell) {
  GlyphRecord glyph = PaperGlyph();
  PixelStroke stroke;
  EXPECT_FALSE(stroke.Begin(glyph, {10, 12}, {10, 3})) << "the closing grid line";
  EXPECT_FALSE(stroke.Active());
  EXPECT_FALSE(stroke.MoveTo({0, 0}));
  EXPECT_TRUE(InkOf(glyph).empty());

  ASSERT_TRUE(stroke.Begin(glyph, {10, 12}, {8, 3}));
  EXPECT_TRUE(stroke.MoveTo({40, 3}));
  EXPECT_FALSE(stroke.MoveTo({40, -5})) << "the line lies outside the cell";
  EXPECT_FALSE(stroke.MoveTo({-5, -5}));
  const auto ink = InkOf(glyph);
  for (const auto& [x, y] : ink) {
    EXPECT_LT(x, 10);
    EXPECT_LT(y, 12);
  }
  EXPECT_TRUE(ink.count({9, 3}));
  EXPECT_FALSE(ink.count({10, 3}));
}

}  // namespace
}  // namespace tobrin::draw
