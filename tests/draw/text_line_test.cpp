// Laying out and drawing a line of text with the document's glyphs: the pen moves as the
// exported font tells the library, codes the C file lacks are skipped, characters outside the
// code page become hollow boxes, and the picture marks the display, the overflow and the
// baseline.
#include "draw/text_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/draw/draw_test_support.h"

namespace tobrin::draw {
namespace {

using testing::GlyphOf;
using testing::Picture;
using testing::PictureOf;

constexpr int kBox = -1;

// A 4 x 3 cell font: 'A' two columns wide, 'B' three, the space empty, code 7 with ink (a
// control the C file leaves out).
std::unique_ptr<FontDocument> SmallFont() {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.CellWidth = 4;
  doc->Params.CellHeight = 3;
  for (GlyphRecord& record : doc->Glyphs) record = GlyphOf({});
  doc->Glyph('A') = GlyphOf({"##", "#.", "##"});
  doc->Glyph('B') = GlyphOf({"#.#", ".#.", "#.#"});
  doc->Glyph(7) = GlyphOf({"#"});
  for (GlyphRecord& record : doc->Glyphs) MeasureGlyph(*doc, record);
  return doc;
}

AdvanceRule Proportional(int gap, int space) {
  return {.Pitch = Spacing::Proportional, .FixedAdvance = 1, .Gap = gap, .SpaceAdvance = space};
}
AdvanceRule Fixed(int advance) {
  return {.Pitch = Spacing::Fixed, .FixedAdvance = advance, .Gap = 1, .SpaceAdvance = 1};
}

struct LayoutCase {
  const char* Name;
  std::vector<int> Codes;
  AdvanceRule Rule;
  std::vector<PlacedGlyph> Glyphs;
  int Width, Advance, Height;
  std::vector<int> LineWidths = {};  // checked when given
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, PlacesEachGlyphWhereThePenStands) {
  const LayoutCase& c = GetParam();
  const auto doc = SmallFont();
  const TextLayout layout = LayOutText(*doc, c.Codes, c.Rule);
  EXPECT_EQ(layout.Glyphs, c.Glyphs);
  EXPECT_EQ(layout.Width, c.Width);
  EXPECT_EQ(layout.Advance, c.Advance);
  EXPECT_EQ(layout.Height, c.Height);
  if (!c.LineWidths.empty()) {
    EXPECT_EQ(layout.LineWidths, c.LineWidths);
  }
}

// Box: half the 4-column cell is 2, at least 3 columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutTest,
    ::testing::Values(LayoutCase{"WidthPlusGap",
                                 {'A', 'B', 'A'},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3}, {'B', 3, 3, 3}, {'A', 7, 2, 3}},
                                 9,
                                 10,
                                 3},
                      LayoutCase{"SpaceAdvance",
                                 {'A', ' ', 'B'},
                                 Proportional(2, 5),
                                 {{'A', 0, 2, 3}, {' ', 4, 0, 3}, {'B', 9, 3, 3}},
                                 12,
                                 14,
                                 3},
                      LayoutCase{"FixedPitch",
                                 {'B', 'A', ' ', 'A'},
                                 Fixed(4),
                                 {{'B', 0, 3, 3}, {'A', 4, 2, 3}, {' ', 8, 0, 3}, {'A', 12, 2, 3}},
                                 14,
                                 16,
                                 3},
                      LayoutCase{"ControlsSkipped",
                                 {7, 'A', 0, 31, 'A'},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3}, {'A', 3, 2, 3}},
                                 5,
                                 6,
                                 3},
                      LayoutCase{"BoxProportional",
                                 {'A', kBox, 'A'},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3}, {kBox, 3, 3, 3}, {'A', 7, 2, 3}},
                                 9,
                                 10,
                                 3},
                      LayoutCase{"BoxFixedWithinAdvance",
                                 {kBox, 'A'},
                                 Fixed(2),
                                 {{kBox, 0, 2, 3}, {'A', 2, 2, 3}},
                                 4,
                                 4,
                                 3},
                      LayoutCase{"OnlySpaces",
                                 {' ', ' '},
                                 Proportional(1, 2),
                                 {{' ', 0, 0, 3}, {' ', 2, 0, 3}},
                                 0,
                                 4,
                                 0},
                      LayoutCase{"Empty", {}, Proportional(1, 2), {}, 0, 0, 0, {0}},
                      // A line break starts the next line at the left, one cell height lower.
                      LayoutCase{"TwoLinesTheFirstWider",
                                 {'A', 'B', '\n', 'B'},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3, 0}, {'B', 3, 3, 3, 0}, {'B', 0, 3, 3, 3}},
                                 6,
                                 7,
                                 6,
                                 {6, 3}},
                      LayoutCase{"TwoLinesTheSecondWider",
                                 {'A', '\n', 'B', 'A'},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3, 0}, {'B', 0, 3, 3, 3}, {'A', 4, 2, 3, 3}},
                                 6,
                                 7,
                                 6,
                                 {2, 6}},
                      LayoutCase{"AnEmptyLineKeepsItsPlace",
                                 {'A', '\n', '\n', 'A'},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3, 0}, {'A', 0, 2, 3, 6}},
                                 2,
                                 3,
                                 9,
                                 {2, 0, 2}},
                      LayoutCase{"TrailingBreakAddsNoHeight",
                                 {'A', '\n', ' '},
                                 Proportional(1, 2),
                                 {{'A', 0, 2, 3, 0}, {' ', 0, 0, 3, 3}},
                                 2,
                                 3,
                                 3,
                                 {2, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& test) { return test.param.Name; });

TEST(TextPreviewTest, DrawsInkInsideTheDisplayAndMarksTheOverflow) {
  const auto doc = SmallFont();
  const std::vector<int> codes = {'A', 'B'};
  const TextPreview preview =
      RenderTextPreview(*doc, codes, Proportional(1, 2), {.DisplayWidth = 5, .DisplayHeight = 4});
  EXPECT_TRUE(preview.Overflows);  // 'B' ends at column 6
  // '=' the border, 'p' pale outside paper, 'r' ink beyond the display.
  const Picture expected = {
      "========",  //
      "=##.#.r=",  //
      "=#...#p=",  //
      "=##.#.r=",  //
      "=.....p=",  //
      "========",
  };
  Picture actual = PictureOf(preview.Picture);
  for (std::string& row : actual) {
    for (char& c : row) {
      if (c == '?') c = 'p';
    }
  }
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(preview.Picture.Pixel(6, 4), IndexOf(kOutsidePaper));
}

TEST(TextPreviewTest, FitsExactlyWithoutOverflow) {
  const auto doc = SmallFont();
  const std::vector<int> codes = {'A', 'B', ' '};  // covered columns 0..5, pen ends at 8
  const TextLayout layout = LayOutText(*doc, codes, Proportional(1, 2));
  EXPECT_FALSE(Overflows(layout, {.DisplayWidth = 6, .DisplayHeight = 3}));
  EXPECT_TRUE(Overflows(layout, {.DisplayWidth = 5, .DisplayHeight = 3}));
  EXPECT_TRUE(Overflows(layout, {.DisplayWidth = 6, .DisplayHeight = 2}));
}

TEST(TextPreviewTest, ZoomsEachDevicePixelIntoABlockWithGridAndBaseline) {
  auto doc = SmallFont();
  doc->Settings.BaselineRow = 2;
  const std::vector<int> codes = {'A', kBox};
  const PreviewOptions options{
      .DisplayWidth = 6, .DisplayHeight = 3, .Zoom = 3, .Grid = true, .Baseline = true};
  const Surface picture = RenderTextPreview(*doc, codes, Proportional(1, 2), options).Picture;
  ASSERT_EQ(picture.Width(), 2 + 6 * 3);
  ASSERT_EQ(picture.Height(), 2 + 3 * 3);
  const std::uint8_t baseline = IndexOf(kBaselineColour);
  const std::uint8_t box = IndexOf(kBoxColour);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) {
      const GlyphRecord& a = doc->Glyph('A');
      const bool ink = x < 2 && a.IsInk(x, y);
      const bool boxEdge = x >= 3 && x <= 5 && (x != 4 || y != 1);
      const int left = ScreenOf(x, options);
      const int top = ScreenOf(y, options);
      SCOPED_TRACE(::testing::Message() << "device pixel " << x << "," << y);
      // The block's inner 2 x 2: ink, box or paper; the baseline on row 1's bottom line.
      const std::uint8_t inner = picture.Pixel(left + 1, top + 1);
      EXPECT_EQ(inner, ink ? kInk : boxEdge ? box : kPaper);
      EXPECT_EQ(picture.Pixel(left + 2, top + 2), ink || boxEdge ? inner
                                                  : y == 1       ? baseline
                                                                 : kPaper);
      // The grid crosses paper only.
      EXPECT_EQ(picture.Pixel(left, top), ink ? kInk : boxEdge ? box : kLightGreyIndex);
    }
  }
}

// Two lines, one cell height apart, each with its baseline mark; the second line reaches below
// a display four rows high, and what lies below it is red on pale red.
TEST(TextPreviewTest, DrawsLineUnderLineWithABaselineEach) {
  auto doc = SmallFont();
  doc->Settings.BaselineRow = 2;
  const std::vector<int> codes = {'A', '\n', 'B'};
  const PreviewOptions options{.DisplayWidth = 4, .DisplayHeight = 4};
  const TextPreview preview = RenderTextPreview(*doc, codes, Proportional(1, 2), options);
  EXPECT_TRUE(preview.Overflows);
  const auto charOf = [](std::uint8_t index) {
    if (index == IndexOf(kBaselineColour)) return 'b';
    if (index == IndexOf(kOutsidePaper)) return 'o';
    if (index == IndexOf(kOutsideInk)) return 'R';
    return testing::CharOf(index);
  };
  Picture picture;
  for (int y = 0; y < preview.Picture.Height(); ++y) {
    std::string row;
    for (int x = 0; x < preview.Picture.Width(); ++x) row += charOf(preview.Picture.Pixel(x, y));
    picture.push_back(row);
  }
  EXPECT_EQ(
      picture,
      (Picture{"======", "=##..=", "=#bbb=", "=##..=", "=#.#.=", "=bRbb=", "=RoRo=", "======"}));
}

TEST(TextPreviewTest, BaselineIsLeftOutWhenTheDocumentHasNoneOrItIsSwitchedOff) {
  auto doc = SmallFont();
  const std::vector<int> codes = {'A'};
  const PreviewOptions options{.DisplayWidth = 3, .DisplayHeight = 3};
  constexpr std::uint8_t kBaseline = IndexOf(kBaselineColour);
  const auto countBaseline = [&](const Surface& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) count += picture.Pixel(x, y) == kBaseline ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(countBaseline(RenderTextPreview(*doc, codes, Proportional(1, 2), options).Picture), 0);
  doc->Settings.BaselineRow = 3;
  // Row 2 of 'A' is "##." : its paper pixel and the display's third column.
  EXPECT_EQ(countBaseline(RenderTextPreview(*doc, codes, Proportional(1, 2), options).Picture), 1);
  PreviewOptions off = options;
  off.Baseline = false;
  EXPECT_EQ(countBaseline(RenderTextPreview(*doc, codes, Proportional(1, 2), off).Picture), 0);
}

struct PartCase {
  const char* Name;
  PreviewOptions Options;
  PictureRect Part;  // as asked for, maybe reaching beyond the picture
};

class TextPreviewPartTest : public ::testing::TestWithParam<PartCase> {};

// A part of the picture holds the whole picture's pixels under it, pixel for pixel: borders,
// ink beyond the display, boxes, the grid and the baselines of two lines included, whether the
// part starts in the middle of a zoomed block or reaches beyond the picture.
TEST_P(TextPreviewPartTest, HoldsTheWholePicturesPixelsUnderIt) {
  const PartCase& c = GetParam();
  auto doc = SmallFont();
  doc->Settings.BaselineRow = 2;
  const std::vector<int> codes = {'A', kBox, 'B', '\n', 'B', 'A', ' ', 'A'};
  const TextLayout layout = LayOutText(*doc, codes, Proportional(1, 2));
  const Surface whole = DrawTextPreview(*doc, layout, c.Options);
  const PictureRect bounds = PictureBounds(layout, c.Options);
  ASSERT_EQ(bounds, (PictureRect{0, 0, whole.Width(), whole.Height()}));

  const Surface part = DrawTextPreviewPart(*doc, layout, c.Options, c.Part);
  const int left = std::clamp(c.Part.Left, 0, whole.Width());
  const int top = std::clamp(c.Part.Top, 0, whole.Height());
  const int right = std::clamp(c.Part.Left + c.Part.Width, left, whole.Width());
  const int bottom = std::clamp(c.Part.Top + c.Part.Height, top, whole.Height());
  ASSERT_GT(right - left, 0) << "each case shows some of the picture";
  ASSERT_EQ(part.Width(), right - left);
  ASSERT_EQ(part.Height(), bottom - top);
  for (int y = 0; y < part.Height(); ++y) {
    for (int x = 0; x < part.Width(); ++x) {
      ASSERT_EQ(part.Pixel(x, y), whole.Pixel(left + x, top + y))
          << "picture pixel " << left + x << "," << top + y;
    }
  }
}

constexpr PreviewOptions kZoom3Grid{
    .DisplayWidth = 6, .DisplayHeight = 4, .Zoom = 3, .Grid = true, .Baseline = true};
constexpr PreviewOptions kZoom8{.DisplayWidth = 9, .DisplayHeight = 5, .Zoom = 8};

INSTANTIATE_TEST_SUITE_P(
    Parts, TextPreviewPartTest,
    ::testing::Values(PartCase{"Whole", kZoom3Grid, {0, 0, 100, 100}},
                      PartCase{"InsideFromTheMiddleOfABlock", kZoom3Grid, {5, 4, 11, 9}},
                      PartCase{"AcrossTheLeftAndTopBorder", kZoom8, {0, 0, 17, 10}},
                      PartCase{"AcrossTheRightAndBottomBorder", kZoom8, {60, 30, 40, 40}},
                      PartCase{"BeyondThePictureOnAllSides", kZoom3Grid, {-7, -3, 200, 100}},
                      PartCase{"OneColumnOfTheBorder", kZoom8, {0, 0, 1, 30}},
                      PartCase{"OneScreenRowOfTheSecondLine", kZoom3Grid, {0, 16, 40, 1}}),
    [](const ::testing::TestParamInfo<PartCase>& test) { return test.param.Name; });

// The largest display at the largest zoom is a picture of 32,770 pixels a side; a part of it
// takes the part's memory and shows the border, the display's paper and what lies beyond.
TEST(TextPreviewPartTest, APartOfTheLargestPictureTakesOnlyThePartsMemory) {
  const auto doc = SmallFont();
  const std::vector<int> codes = {'A'};
  const TextLayout layout = LayOutText(*doc, codes, Proportional(1, 2));
  const PreviewOptions options{
      .DisplayWidth = kMaxDisplaySide, .DisplayHeight = kMaxDisplaySide, .Zoom = kMaxZoom};
  const PictureRect bounds = PictureBounds(layout, options);
  EXPECT_EQ(bounds.Width, 2 + 4096 * 8);
  EXPECT_EQ(bounds.Height, 2 + 4096 * 8);
  const Surface corner = DrawTextPreviewPart(*doc, layout, options, {0, 0, 640, 480});
  ASSERT_EQ(corner.Width(), 640);
  ASSERT_EQ(corner.Height(), 480);
  EXPECT_EQ(corner.Pixel(0, 0), IndexOf(kBorderColour));
  EXPECT_EQ(corner.Pixel(ScreenOf(0, options), ScreenOf(0, options)), kInk);  // 'A' at (0, 0)
  EXPECT_EQ(corner.Pixel(ScreenOf(1, options), ScreenOf(1, options)), kPaper);
  const Surface end = DrawTextPreviewPart(*doc, layout, options,
                                          {bounds.Width - 300, bounds.Height - 200, 640, 480});
  ASSERT_EQ(end.Width(), 300);
  ASSERT_EQ(end.Height(), 200);
  EXPECT_EQ(end.Pixel(298, 198), kPaper);  // the display's last device pixel
  EXPECT_EQ(end.Pixel(299, 100), IndexOf(kBorderColour));
  EXPECT_EQ(end.Pixel(100, 199), IndexOf(kBorderColour));
}

}  // namespace
}  // namespace tobrin::draw

namespace tobrin::draw {
namespace {

// A line font of more glyphs than a code page has: every code from 32 on draws its own glyph,
// at its own pen position, and none is a box.
TEST(LineFontTest, DrawsEveryGlyphOfALineOfManyCharacters) {
  FontDocument header;
  header.Params.CellWidth = 3;
  header.Params.CellHeight = 4;
  std::vector<GlyphBits> glyphs(400);
  std::vector<int> codes;
  for (int i = 0; i < 400; ++i) {
    glyphs[static_cast<std::size_t>(i)].SetInk(i % 3, i % 4, true);
    codes.push_back(32 + i);
  }
  const LineFont font(header, glyphs);
  const AdvanceRule rule{.Pitch = Spacing::Fixed, .FixedAdvance = 3, .Gap = 1, .SpaceAdvance = 1};
  const TextPreview preview =
      RenderTextPreview(font, codes, rule, {.DisplayWidth = 1200, .DisplayHeight = 4});
  ASSERT_EQ(preview.Layout.Glyphs.size(), 400u);
  for (int i = 0; i < 400; ++i) {
    const PlacedGlyph& placed = preview.Layout.Glyphs[static_cast<std::size_t>(i)];
    EXPECT_FALSE(placed.Box()) << i;
    EXPECT_EQ(placed.X, 3 * i);
    EXPECT_EQ(placed.Columns, i % 3 + 1);
    // The glyph's one ink pixel, and only it, in its three columns.
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 4; ++y) {
        const bool ink = x == i % 3 && y == i % 4;
        EXPECT_EQ(preview.Picture.Pixel(ScreenOf(3 * i + x, {}), ScreenOf(y, {})) == kInk, ink)
            << "glyph " << i << " at " << x << ", " << y;
      }
    }
  }
  EXPECT_FALSE(font.Draws(32 + 400));
  EXPECT_FALSE(font.Draws(31));
}

}  // namespace
}  // namespace tobrin::draw
