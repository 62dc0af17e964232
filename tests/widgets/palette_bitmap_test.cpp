/*
 * Checks the 8-bit bitmap: its palette, the clipping of its drawing calls, resizing, access to
 * rows, copying from a surface and text. Most tests draw on a small bitmap and compare every
 * pixel, so a stray write inside it shows as well as a missing one. Shapes are compared as rows of
 * characters through PictureOf. Text is first drawn at the origin, and that drawing, shifted, is
 * what the other places must show.
 */
#include "platform/widgets/palette_bitmap.h"

#include <gtest/gtest.h>

#include <QFont>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

using Picture = std::vector<std::string>;

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWhite = 255;

// '#' for black, '.' for white, '?' for anything else.
Picture PictureOf(const PaletteBitmap& bitmap) {
  Picture picture;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      const std::uint8_t index = bitmap.Row(y)[x];
      row += index == kBlack ? '#' : index == kWhite ? '.' : '?';
    }
    picture.push_back(row);
  }
  return picture;
}

TEST(PaletteBitmapPalette, HoldsTheColoursTheProgramDrawsWith) {
  EXPECT_EQ(PaletteBitmap::ColourOf(0), qRgb(0, 0, 0));
  EXPECT_EQ(PaletteBitmap::ColourOf(255), qRgb(255, 255, 255));
  // The mask drops the alpha byte, so only the colour itself is compared.
  EXPECT_NE(PaletteBitmap::ColourOf(1) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(PaletteBitmap::IndexOf(qRgb(0, 0, 0)), 0);
  EXPECT_EQ(PaletteBitmap::IndexOf(qRgb(255, 255, 255)), 255);
  // Going to an index and back must return the same colour, which proves these greys and the red
  // are exact palette entries without fixing their indexes.
  for (QRgb colour : {qRgb(0xDF, 0xDF, 0xDF), qRgb(0x7F, 0x7F, 0x7F), qRgb(0xFF, 0, 0)})
    EXPECT_EQ(PaletteBitmap::ColourOf(PaletteBitmap::IndexOf(colour)), colour)
        << std::hex << colour;
  // A colour that is not in the palette maps to its nearest entry.
  EXPECT_EQ(PaletteBitmap::IndexOf(qRgb(254, 255, 253)), 255);
  // Small differences in two channels still land on black, just as the near white above lands on
  // 255.
  EXPECT_EQ(PaletteBitmap::IndexOf(qRgb(3, 0, 2)), 0);

  // The image must carry the same 256 colours that ColourOf reports, or an index would look
  // different once shown.
  const PaletteBitmap bitmap(4, 4);
  ASSERT_EQ(bitmap.Image().format(), QImage::Format_Indexed8);
  ASSERT_EQ(bitmap.Image().colorCount(), 256);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(bitmap.Image().color(i), PaletteBitmap::ColourOf(static_cast<std::uint8_t>(i))) << i;
}

struct DrawCase {
  const char* name;
  void (*draw)(PaletteBitmap&);
  Picture expected;  // on a 6 by 5 white bitmap
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class PaletteBitmapDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PaletteBitmapDrawing, ExcludesRightAndBottomEdgesAndClips) {
  // Nothing is filled first: the expected pictures rely on a new bitmap being white.
  PaletteBitmap bitmap(6, 5);
  GetParam().draw(bitmap);
  EXPECT_EQ(PictureOf(bitmap), GetParam().expected);
}

// Right and bottom are exclusive: FillRect(1, 1, 3, 3) blackens columns 1 and 2 of rows 1 and 2.
// Clipping must not move an edge: RectOutline(3, 2, 8, 8) has its right and bottom sides at 7,
// outside the bitmap, so only the top and left sides appear.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteBitmapDrawing,
    ::testing::Values(DrawCase{"FillRect",
                               [](PaletteBitmap& b) { b.FillRect(1, 1, 3, 3, kBlack); },
                               {"......", ".##...", ".##...", "......", "......"}},
                      DrawCase{"FillRectClipped",
                               [](PaletteBitmap& b) { b.FillRect(-2, 3, 9, 9, kBlack); },
                               {"......", "......", "......", "######", "######"}},
                      DrawCase{"FillRectEmpty",
                               [](PaletteBitmap& b) { b.FillRect(3, 1, 3, 4, kBlack); },
                               {"......", "......", "......", "......", "......"}},
                      DrawCase{"RectOutline",
                               [](PaletteBitmap& b) { b.RectOutline(1, 1, 5, 4, kBlack); },
                               {"......", ".####.", ".#..#.", ".####.", "......"}},
                      DrawCase{"RectOutlineClipped",
                               [](PaletteBitmap& b) { b.RectOutline(3, 2, 8, 8, kBlack); },
                               {"......", "......", "...###", "...#..", "...#.."}},
                      DrawCase{"RectOutlineOneColumn",
                               [](PaletteBitmap& b) { b.RectOutline(2, 0, 3, 5, kBlack); },
                               {"..#...", "..#...", "..#...", "..#...", "..#..."}},
                      DrawCase{"SetPixelCornerAndOutside",
                               [](PaletteBitmap& b) {
                                 // The last pixel inside; the two calls after it lie just past the
                                 // right and left edges and must change nothing.
                                 b.SetPixel(5, 4, kBlack);
                                 b.SetPixel(6, 0, kBlack);
                                 b.SetPixel(-1, 2, kBlack);
                               },
                               {"......", "......", "......", "......", ".....#"}},
                      DrawCase{"WhiteRectOverBlack",
                               [](PaletteBitmap& b) {
                                 b.FillRect(0, 0, 6, 5, kBlack);
                                 // Bottom 4 is exclusive, so row 4 keeps the black from the first
                                 // fill.
                                 b.FillRect(0, 0, 6, 4, kWhite);
                               },
                               {"......", "......", "......", "......", "######"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PaletteBitmapSize, SameSizeKeepsContentsNewSizeStartsWhite) {
  PaletteBitmap bitmap(8, 8);
  // A marker that is neither black nor white: it survives a resize to the same size and would show
  // if the new size kept old contents.
  bitmap.Row(3)[5] = 42;
  bitmap.SetSize(8, 8);
  EXPECT_EQ(bitmap.Pixel(5, 3), 42);
  EXPECT_EQ(bitmap.Image().pixelIndex(5, 3), 42);

  // One more row is enough to count as a new size, and the whole bitmap must then be white,
  // including the place of the marker.
  bitmap.SetSize(8, 9);
  EXPECT_EQ(bitmap.Height(), 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(bitmap.Pixel(x, y), kWhite) << x << "," << y;
}

TEST(PaletteBitmapSize, RowWritesShowInTheImage) {
  PaletteBitmap bitmap(3, 2);
  // Written through the row pointer and read through the image, so both must share the same
  // pixels.
  bitmap.Row(1)[2] = kBlack;
  EXPECT_EQ(bitmap.Image().pixel(2, 1), qRgb(0, 0, 0));
  EXPECT_EQ(bitmap.Image().pixel(1, 1), qRgb(255, 255, 255));
  // Rows outside the bitmap give null, so a caller that computes a row number has to check before
  // it writes.
  EXPECT_EQ(bitmap.Row(2), nullptr);
  EXPECT_EQ(bitmap.Row(-1), nullptr);
}

// A surface of the drawing core lands at the same place; a bitmap row is padded to four
// bytes and a surface row is not, so a copy with the wrong stride shows as shifted rows.
TEST(PaletteBitmapCopy, TakesTheOverlapOfASurfaceAndKeepsTheRest) {
  struct Case {
    int surfaceWidth, surfaceHeight;
  };
  // One surface is wider and shorter than the 5 by 4 bitmap, one narrower and taller, and one the
  // same size.
  for (const Case c : {Case{7, 2}, Case{3, 6}, Case{5, 4}}) {
    draw::Surface surface(c.surfaceWidth, c.surfaceHeight);
    for (int y = 0; y < c.surfaceHeight; ++y) {
      for (int x = 0; x < c.surfaceWidth; ++x) {
        // Unique for each place and never 0: rows are at most 7 wide, so row 0 holds 1 to 7 and
        // row 1 starts at 11. A copied pixel can thus not be taken for the black background.
        surface.Row(y)[x] = static_cast<std::uint8_t>(10 * y + x + 1);
      }
    }
    PaletteBitmap bitmap(5, 4);
    bitmap.FillRect(0, 0, 5, 4, kBlack);
    bitmap.CopyFrom(surface);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        const bool copied = x < c.surfaceWidth && y < c.surfaceHeight;
        EXPECT_EQ(bitmap.Pixel(x, y), copied ? surface.Pixel(x, y) : kBlack)
            << c.surfaceWidth << "x" << c.surfaceHeight << " at " << x << ", " << y;
      }
    }
  }
}

// Text is drawn at (x, y) with the top of its line box at y; what falls outside is cut off.
class PaletteBitmapText : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  // Three different indexes let each pixel tell whether it is text, text background or outside the
  // box.
  static constexpr std::uint8_t kUntouched = 7, kText = 0, kBackground = 200;
  static constexpr int kWidth = 100, kHeight = 30;

  static QFont Font() {
    QFont font("DejaVu Sans");
    // A size in pixels keeps the text the same at any screen resolution.
    font.setPixelSize(14);
    return font;
  }

  // Collects the places of text pixels as a set, which can be shifted and compared whatever order
  // they were found in.
  static std::set<std::pair<int, int>> InkOf(const PaletteBitmap& bitmap) {
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (bitmap.Pixel(x, y) == kText) ink.insert({x, y});
    return ink;
  }

  void SetUp() override { testing::EnsureApplication(); }
};

TEST_P(PaletteBitmapText, LandsAtItsPlaceAndIsClipped) {
  const QString text = "FONT";
  // Drawn at the origin, where the checks below make sure the box's height fits, to serve as the
  // pattern for the other places.
  PaletteBitmap reference(kWidth, kHeight);
  reference.FillRect(0, 0, kWidth, kHeight, kUntouched);
  reference.DrawText(0, 0, text, Font(), kText, kBackground);
  const auto referenceInk = InkOf(reference);
  ASSERT_FALSE(referenceInk.empty());
  // The box that was written: TextWidth wide, from the top row down.
  int boxWidth = 0, boxHeight = 0;
  while (boxWidth < kWidth && reference.Pixel(boxWidth, 0) != kUntouched) ++boxWidth;
  while (boxHeight < kHeight && reference.Pixel(0, boxHeight) != kUntouched) ++boxHeight;
  // The width was measured along the top row, up to the first pixel that still holds kUntouched.
  EXPECT_EQ(boxWidth, PaletteBitmap::TextWidth(text, Font()));
  ASSERT_GT(boxHeight, 0);
  // A box as high as the bitmap might have been cut off, and its measured height would then be too
  // small for the checks below.
  ASSERT_LT(boxHeight, kHeight);

  const auto [x, y] = GetParam();
  PaletteBitmap bitmap(kWidth, kHeight);
  bitmap.FillRect(0, 0, kWidth, kHeight, kUntouched);
  bitmap.DrawText(x, y, text, Font(), kText, kBackground);

  // Shifts the reference ink and drops what leaves the bitmap: at (-7, -4) a pixel from (10, 6) is
  // expected at (3, 2), while one from (5, 6) would fall at column -2 and is left out.
  std::set<std::pair<int, int>> expectedInk;
  for (const auto& [inkX, inkY] : referenceInk)
    if (inkX + x >= 0 && inkX + x < kWidth && inkY + y >= 0 && inkY + y < kHeight)
      expectedInk.insert({inkX + x, inkY + y});
  EXPECT_EQ(InkOf(bitmap), expectedInk);
  for (int py = 0; py < kHeight; ++py)
    for (int px = 0; px < kWidth; ++px) {
      const bool inBox = px >= x && px < x + boxWidth && py >= y && py < y + boxHeight;
      const std::uint8_t index = bitmap.Pixel(px, py);
      // Inside the box only the two given indexes may appear, so blended edge pixels fail; outside
      // it nothing may be written.
      if (inBox)
        ASSERT_TRUE(index == kText || index == kBackground) << px << "," << py;
      else
        ASSERT_EQ(index, kUntouched) << px << "," << py;
    }
}

// The origin, a place inside, one cut at the top and left, and one where only 20 columns and 10
// rows remain to the right and below.
INSTANTIATE_TEST_SUITE_P(Places, PaletteBitmapText,
                         ::testing::Values(std::pair{0, 0}, std::pair{10, 5}, std::pair{-7, -4},
                                           std::pair{80, 20}));

}  // namespace
}  // namespace tobrin
