// The glyph bitmap of any size and depth: its packed rows, its ink box after every change, its
// depth conversions and its exchange with the 32 x 32 file record.

#include "font/glyph_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tobrin {
namespace {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.Name;
}

struct PackingCase {
  std::string Name;
  PixelDepth Depth;
  int Width;
  int X;
  // May lie above what the depth can hold; the pixel must then read back as the depth's highest
  // level.
  int Level;
  std::vector<std::uint8_t> Row;  // the one row's bytes after setting pixel X
};

class GlyphBitmapPacking : public ::testing::TestWithParam<PackingCase> {};

TEST_P(GlyphBitmapPacking, PixelsSitInRowsLeftmostInTheTopBits) {
  const PackingCase& c = GetParam();
  GlyphBitmap bitmap(c.Width, 1, c.Depth);
  bitmap.SetLevel(c.X, 0, c.Level);
  // The whole row is compared, so the unused bits after the last pixel must be 0 too.
  EXPECT_EQ(bitmap.Bytes(), c.Row);
  EXPECT_EQ(bitmap.Level(c.X, 0), std::min(c.Level, bitmap.MaxLevel()));
  for (int x = 0; x < c.Width; ++x) {
    if (x != c.X) {
      EXPECT_EQ(bitmap.Level(x, 0), 0) << "pixel " << x;
    }
  }
}

// At one bit, 10 pixels need two bytes: pixel 8 is the top bit of the second, 0x80, and pixel 9
// the next, 0x40. At two bits, pixel 1 fills bits 5 and 4, so level 2 gives 0x20. In the last case
// level 9 is cut to 3, which in pixel 3 gives 0x03.
INSTANTIATE_TEST_SUITE_P(
    Depths, GlyphBitmapPacking,
    ::testing::Values(PackingCase{"OneBitFirst", PixelDepth::One, 10, 0, 1, {0x80, 0x00}},
                      PackingCase{"OneBitNinth", PixelDepth::One, 10, 8, 1, {0x00, 0x80}},
                      PackingCase{"OneBitLast", PixelDepth::One, 10, 9, 1, {0x00, 0x40}},
                      PackingCase{"TwoBitsSecond", PixelDepth::Two, 5, 1, 2, {0x20, 0x00}},
                      PackingCase{"FourBitsFirst", PixelDepth::Four, 3, 0, 0xA, {0xA0, 0x00}},
                      PackingCase{"FourBitsThird", PixelDepth::Four, 3, 2, 0xF, {0x00, 0xF0}},
                      PackingCase{"EightBits", PixelDepth::Eight, 2, 1, 200, {0x00, 200}},
                      PackingCase{"LevelClampedToTheDepth", PixelDepth::Two, 4, 3, 9, {0x03}}),
    CaseName<PackingCase>);

TEST(GlyphBitmap, TheInkBoxFollowsEveryChange) {
  GlyphBitmap bitmap(40, 50, PixelDepth::Four);
  EXPECT_TRUE(bitmap.Ink().Empty());
  EXPECT_EQ(bitmap.InkColumns(), 0);
  bitmap.SetLevel(3, 7, 1);
  bitmap.SetLevel(35, 44, 15);
  // The right and bottom edges are one past the last ink: ink at (35, 44) gives 36 and 45.
  EXPECT_EQ(bitmap.Ink(), (InkBox{3, 7, 36, 45}));
  // Columns and rows are counted from the bitmap's own edge, not from the box: 36, though the box
  // is only 33 wide.
  EXPECT_EQ(bitmap.InkColumns(), 36);
  EXPECT_EQ(bitmap.InkRows(), 45);
  bitmap.SetLevel(35, 44, 0);
  // Erasing the far pixel must shrink the box back to the one at (3, 7), so merely growing the box
  // on each write would not be enough.
  EXPECT_EQ(bitmap.Ink(), (InkBox{3, 7, 4, 8}));
  bitmap.Clear();
  EXPECT_FALSE(bitmap.HasInk());
  EXPECT_EQ(bitmap.Ink(), InkBox{});
}

TEST(GlyphBitmap, SidesReachTwoHundredFiftyFiveAndPixelsOutsideAreNotThere) {
  GlyphBitmap big(300, 255, PixelDepth::Eight);
  EXPECT_EQ(big.Width(), 255);
  EXPECT_EQ(big.Height(), 255);
  EXPECT_EQ(big.BytesPerRow(), 255);
  big.SetLevel(254, 254, 255);
  // Index 255 is one past the last column, so this write and the next one at -1 are dropped and
  // leave the ink box alone.
  big.SetLevel(255, 0, 255);
  big.SetLevel(-1, 3, 255);
  EXPECT_EQ(big.Ink(), (InkBox{254, 254, 255, 255}));
  EXPECT_EQ(big.Level(255, 254), 0);
  // Rows are rounded up to whole bytes: 255 bits need 32 bytes, 510 bits need 64.
  EXPECT_EQ(GlyphBitmap(255, 1, PixelDepth::One).BytesPerRow(), 32);
  EXPECT_EQ(GlyphBitmap(255, 1, PixelDepth::Two).BytesPerRow(), 64);
}

TEST(GlyphBitmap, ResizingKeepsTheTopLeftAndCutsTheRest) {
  GlyphBitmap bitmap(8, 8, PixelDepth::Two);
  bitmap.SetLevel(1, 1, 3);
  bitmap.SetLevel(7, 7, 2);
  const GlyphBitmap smaller = bitmap.Resized(5, 5);
  EXPECT_EQ(smaller.Level(1, 1), 3);
  EXPECT_EQ(smaller.Ink(), (InkBox{1, 1, 2, 2}));
  const GlyphBitmap larger = smaller.Resized(100, 120);
  EXPECT_EQ(larger.Width(), 100);
  EXPECT_EQ(larger.Level(1, 1), 3);
  EXPECT_EQ(larger.Ink(), (InkBox{1, 1, 2, 2}));
}

// Every level of a depth, converted up and back down, is the level it was.
TEST(GlyphBitmapDepth, UpAndDownAgainGivesThePixelsBack) {
  for (const PixelDepth from : {PixelDepth::One, PixelDepth::Two, PixelDepth::Four}) {
    // One pixel for each level, so pixel x holds level x and the last pixel holds full ink.
    GlyphBitmap bitmap(MaxLevelOf(from) + 1, 1, from);
    for (int level = 0; level <= bitmap.MaxLevel(); ++level) bitmap.SetLevel(level, 0, level);
    for (const PixelDepth to : {PixelDepth::Two, PixelDepth::Four, PixelDepth::Eight}) {
      if (MaxLevelOf(to) <= MaxLevelOf(from)) continue;
      const GlyphBitmap up = bitmap.ConvertedTo(to);
      EXPECT_EQ(up.Level(bitmap.Width() - 1, 0), up.MaxLevel()) << "full ink stays full";
      EXPECT_EQ(up.ConvertedTo(from), bitmap) << BitCountOf(from) << " -> " << BitCountOf(to);
    }
  }
}

struct LevelCase {
  std::string Name;
  PixelDepth From;
  PixelDepth To;
  // Decides what becomes ink at one bit, and counts on the scale of 0 to 255: four-bit 7 stands
  // for 7 * 17 = 119 and 8 for 136, so 128 falls between them and 8 is the first to become ink. A
  // level equal to the threshold is ink.
  int Threshold;
  std::vector<int> Levels;    // from 0 up, one pixel each
  std::vector<int> Expected;  // the same pixels at the new depth
};

class GlyphBitmapLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(GlyphBitmapLevels, ConvertAsStated) {
  const LevelCase& c = GetParam();
  GlyphBitmap bitmap(static_cast<int>(c.Levels.size()), 1, c.From);
  for (std::size_t i = 0; i < c.Levels.size(); ++i)
    bitmap.SetLevel(static_cast<int>(i), 0, c.Levels[i]);
  const GlyphBitmap converted = bitmap.ConvertedTo(c.To, c.Threshold);
  std::vector<int> levels;
  for (int x = 0; x < converted.Width(); ++x) levels.push_back(converted.Level(x, 0));
  EXPECT_EQ(levels, c.Expected);
}

// Going up multiplies by the ratio of the top levels, 255 / 3 = 85 from two bits to eight. Going
// down takes the nearest level: from eight bits to four, 25 / 17 is 1.47 and gives 1, 26 / 17 is
// 1.53 and gives 2; from four to two a step is 5, so 12 gives 2 and 13 gives 3.
INSTANTIATE_TEST_SUITE_P(
    Rules, GlyphBitmapLevels,
    ::testing::Values(
        LevelCase{"TwoBitsSpreadOverEight",
                  PixelDepth::Two,
                  PixelDepth::Eight,
                  128,
                  {0, 1, 2, 3},
                  {0, 85, 170, 255}},
        LevelCase{"OneBitSpreadOverFour", PixelDepth::One, PixelDepth::Four, 128, {0, 1}, {0, 15}},
        // 8 to 4 bits: 17 a step, halves rounded up.
        LevelCase{"EightToFourNearest",
                  PixelDepth::Eight,
                  PixelDepth::Four,
                  128,
                  {0, 8, 9, 17, 25, 26, 254, 255},
                  {0, 0, 1, 1, 1, 2, 15, 15}},
        LevelCase{"FourToTwoNearest",
                  PixelDepth::Four,
                  PixelDepth::Two,
                  128,
                  {0, 2, 3, 7, 8, 12, 13, 15},
                  {0, 0, 1, 1, 2, 2, 3, 3}},
        LevelCase{
            "FourToOneAtHalf", PixelDepth::Four, PixelDepth::One, 128, {0, 7, 8, 15}, {0, 0, 1, 1}},
        LevelCase{"EightToOneAtAThresholdOfTheUsers",
                  PixelDepth::Eight,
                  PixelDepth::One,
                  200,
                  {0, 199, 200, 255},
                  {0, 0, 1, 1}},
        LevelCase{
            "TwoToOneLowThreshold", PixelDepth::Two, PixelDepth::One, 1, {0, 1, 3}, {0, 1, 1}}),
    CaseName<LevelCase>);

TEST(GlyphBitmapRecord, TheCellOfARecordComesAndGoesWithItsInkMeasured) {
  GlyphRecord record;
  record.Pixels.fill(kPaper);
  record.Pixel(0, 0) = kInk;
  record.Pixel(5, 9) = kInk;
  record.Pixel(20, 20) = kInk;  // outside a 6 x 10 cell
  record.Width = 255;           // a stale size, as a file may hold one
  record.Height = 0;
  // The cell comes from the arguments, so the stale Width and Height play no part and the ink at
  // (20, 20) is left behind.
  const GlyphBitmap bitmap = BitmapOf(record, 6, 10);
  EXPECT_EQ(bitmap.Width(), 6);
  EXPECT_EQ(bitmap.Height(), 10);
  EXPECT_EQ(bitmap.Ink(), (InkBox{0, 0, 6, 10}));

  // The new record's sizes are measured from the ink, one past (5, 9), and its marker is set
  // although the test gave the first record none.
  const GlyphRecord back = RecordOf(bitmap);
  EXPECT_EQ(back.Width, 6);
  EXPECT_EQ(back.Height, 10);
  EXPECT_TRUE(back.IsInk(5, 9));
  EXPECT_FALSE(back.IsInk(20, 20));
  EXPECT_EQ(back.MarkerValue(), kImportMarker);

  const GlyphBits bits = BitsOf(bitmap);
  EXPECT_EQ(bits.Width, 6);
  EXPECT_EQ(bits.Height, 10);
  EXPECT_EQ(BitmapOf(bits, 6, 10), bitmap);
}

TEST(GlyphBitmapRecord, AnyLevelOfInkIsInkInTheRecord) {
  GlyphBitmap bitmap(4, 4, PixelDepth::Four);
  // Level 1 of 15 would be paper in a one-bit conversion at 128, but a record takes any level
  // above 0 as ink. The sizes are again one past the ink at (2, 3).
  bitmap.SetLevel(2, 3, 1);
  const GlyphRecord record = RecordOf(bitmap);
  EXPECT_TRUE(record.IsInk(2, 3));
  EXPECT_EQ(record.Width, 3);
  EXPECT_EQ(record.Height, 4);
}

TEST(GlyphBitmapDepth, DepthsByTheirBits) {
  EXPECT_EQ(PixelDepthOf(4), PixelDepth::Four);
  EXPECT_EQ(PixelDepthOf(8), PixelDepth::Eight);
  EXPECT_FALSE(PixelDepthOf(3).has_value());
  EXPECT_FALSE(PixelDepthOf(16).has_value());
}

}  // namespace
}  // namespace tobrin
