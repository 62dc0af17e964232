// Where the renderer puts a glyph in the 32 x 32 surface: the font-wide baseline moves only
// where the font's own ascent would lose ink, and ink left of column 0 is moved right. Exact
// cases come from BDF fonts of our own, opened as files; the installed DejaVu Sans shows the
// accents that were cut.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "import/font_import.h"
#include "platform/text_render/font_matcher.h"
#include "platform/text_render/glyph_renderer.h"
#include "tests/support/render_test_support.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

// One glyph of a crafted BDF font: a frame of the given size (so every edge is ink) placed
// by its BDF offsets, x from the origin and y from the baseline up to the frame's bottom.
struct CraftedGlyph {
  char Code;
  int Width, Height, XOffset, YOffset;
};

std::string BdfOf(int ascent, int descent, const std::vector<CraftedGlyph>& glyphs) {
  std::string text =
      "STARTFONT 2.1\nFONT -Tobrin-Tobrin Placed-Medium-R-Normal--16-160-75-75-P-80"
      "-ISO8859-1\nSIZE 16 75 75\nFONTBOUNDINGBOX 32 40 -4 -8\n";
  text += "STARTPROPERTIES 4\nPIXEL_SIZE 16\nFONT_ASCENT " + std::to_string(ascent) +
          "\nFONT_DESCENT " + std::to_string(descent) + "\nSPACING \"P\"\nENDPROPERTIES\nCHARS " +
          std::to_string(glyphs.size()) + "\n";
  for (const CraftedGlyph& g : glyphs) {
    const int code = static_cast<unsigned char>(g.Code);
    text += "STARTCHAR c" + std::to_string(code) + "\nENCODING " + std::to_string(code) +
            "\nSWIDTH 500 0\nDWIDTH " + std::to_string(g.Width) + " 0\nBBX " +
            std::to_string(g.Width) + " " + std::to_string(g.Height) + " " +
            std::to_string(g.XOffset) + " " + std::to_string(g.YOffset) + "\nBITMAP\n";
    for (int y = 0; y < g.Height; ++y) {
      std::uint32_t bits = 0;
      for (int x = 0; x < g.Width; ++x) {
        const bool ink = x == 0 || y == 0 || x == g.Width - 1 || y == g.Height - 1;
        if (ink) bits |= 0x80000000u >> x;
      }
      char hex[9];
      std::snprintf(hex, sizeof hex, "%08X", bits);
      text += std::string(hex, static_cast<std::size_t>((g.Width + 7) / 8 * 2)) + "\n";
    }
    text += "ENDCHAR\n";
  }
  return text + "ENDFONT\n";
}

// Where a frame glyph is expected: its top-left ink pixel, and whether rows of it are lost.
struct Placed {
  char Code;
  int X, Y;
  bool Cut = false;
};

struct PlacementCase {
  const char* Name;
  int Ascent, Descent;
  std::vector<CraftedGlyph> Glyphs;
  std::vector<Placed> Expected;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.Name; }

// The top-left ink pixel of a surface and the number of ink pixels.
struct DrawnFrame {
  int X = -1, Y = -1, Ink = 0;
};
DrawnFrame FrameOf(const GlyphSurface& surface) {
  DrawnFrame frame;
  for (int y = GlyphSurface::kSide - 1; y >= 0; --y)
    for (int x = GlyphSurface::kSide - 1; x >= 0; --x)
      if (surface.Row(y)[x] == 0) {
        frame.Y = y;
        frame.X = frame.X < 0 ? x : std::min(frame.X, x);
        ++frame.Ink;
      }
  return frame;
}

int FrameInk(const CraftedGlyph& g) {
  return g.Width == 1 || g.Height == 1 ? g.Width * g.Height : 2 * (g.Width + g.Height) - 4;
}

class GlyphPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(GlyphPlacement, KeepsEveryPixelThatFits) {
  const PlacementCase& c = GetParam();
  const testing::TempDir dir;
  const std::filesystem::path file = dir / "placed.bdf";
  std::ofstream(file) << BdfOf(c.Ascent, c.Descent, c.Glyphs);
  MatchedFont font;
  font.File = file.string();
  std::string error;
  auto renderer =
      GlyphRenderer::OpenMatched(font, testing::MakeFontChoice("Tobrin Placed", 12), &error);
  ASSERT_TRUE(renderer) << error;
  for (const Placed& expected : c.Expected) {
    SCOPED_TRACE(std::string("glyph ") + expected.Code);
    GlyphSurface surface;
    renderer->DrawCode(static_cast<std::uint8_t>(expected.Code), surface);
    const DrawnFrame drawn = FrameOf(surface);
    EXPECT_EQ(drawn.X, expected.X) << testing::Picture(surface);
    EXPECT_EQ(drawn.Y, expected.Y) << testing::Picture(surface);
    for (const CraftedGlyph& g : c.Glyphs) {
      if (g.Code == expected.Code && !expected.Cut) {
        EXPECT_EQ(drawn.Ink, FrameInk(g)) << "ink lost\n" << testing::Picture(surface);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphPlacement,
    ::testing::Values(
        // Nothing is cut: the baseline stays at the font's ascent, 12.
        PlacementCase{"FitsKeepsTheBaseline",
                      12,
                      3,
                      {{'A', 6, 10, 0, 0}, {'g', 5, 9, 1, -3}},
                      {{'A', 0, 2}, {'g', 1, 6}}},
        // An accent rises 3 rows above the ascent: everything moves down by 3.
        PlacementCase{"RisingGlyphLowersTheBaseline",
                      12,
                      3,
                      {{'A', 6, 10, 0, 0}, {'\xC0', 6, 15, 0, 0}, {'g', 5, 9, 1, -3}},
                      {{'A', 0, 5}, {'\xC0', 0, 0}, {'g', 1, 9}}},
        // The same, but the tail reaches 10 below the baseline: lowered only by the 2 rows
        // that keep the tail inside.
        PlacementCase{"LoweredOnlyWhileTheTailFits",
                      20,
                      4,
                      {{'A', 6, 20, 0, 0}, {'\xC0', 6, 23, 0, 0}, {'g', 5, 16, 1, -10}},
                      {{'A', 0, 2}, {'\xC0', 0, 0, true}, {'g', 1, 16}}},
        // An ascent of 40 above glyphs at most 8 high: nothing would show; raised to 8.
        PlacementCase{"AscentFarAboveTheGlyphsIsRaised",
                      40,
                      2,
                      {{'A', 6, 8, 0, 0}, {'g', 5, 7, 0, -2}},
                      {{'A', 0, 0}, {'g', 0, 3}}},
        // Ink that falls off the bottom because the ascent lies above the glyphs: raised to
        // the highest glyph top, 9.
        PlacementCase{"InkOffTheBottomRaisesTheBaseline",
                      28,
                      6,
                      {{'A', 6, 9, 0, 0}, {'g', 5, 8, 0, -6}},
                      {{'A', 0, 0}, {'g', 0, 7}}},
        // A negative bearing starts at column 0; a positive one stays where it is.
        PlacementCase{"InkLeftOfColumnZeroMovesRight",
                      12,
                      3,
                      {{'j', 4, 12, -2, -3}, {'i', 2, 9, 1, 0}},
                      {{'j', 0, 3}, {'i', 1, 3}}}),
    [](const auto& test) { return std::string(test.param.Name); });

std::unique_ptr<FontDocument> Imported(const char* family, int points, int charset) {
  FontChoice choice = testing::MakeFontChoice(family, points);
  choice.Charset = charset;
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  EXPECT_TRUE(ImportFont(*doc, choice, &error)) << error;
  return doc;
}

bool SamePicture(const GlyphRecord& a, const GlyphRecord& b) {
  return std::memcmp(a.Pixels.data(), b.Pixels.data(), a.Pixels.size()) == 0;
}

struct DistinctCase {
  const char* Family;
  int Points;
  int Charset;
  std::vector<int> Codes;  // letters that differ only in their accents
};
void PrintTo(const DistinctCase& c, std::ostream* os) { *os << c.Family << " " << c.Points; }

class AccentedLetters : public ::testing::TestWithParam<DistinctCase> {};

// The accents were cut at the top of the cell, so each accented letter came out as its base.
TEST_P(AccentedLetters, StayDistinct) {
  const DistinctCase& c = GetParam();
  const auto doc = Imported(c.Family, c.Points, c.Charset);
  for (std::size_t i = 0; i < c.Codes.size(); ++i) {
    for (std::size_t j = i + 1; j < c.Codes.size(); ++j) {
      EXPECT_FALSE(SamePicture(doc->Glyph(c.Codes[i]), doc->Glyph(c.Codes[j])))
          << std::hex << c.Codes[i] << " and " << c.Codes[j];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    DejaVuSans, AccentedLetters,
    ::testing::Values(
        // A, then À Á Â Ã Ä (Windows-1252); at 7 points FreeType's hinting draws the grave
        // and the acute of À and Á as the same two-pixel stroke, so only Á stands for both.
        DistinctCase{"DejaVu Sans", 7, 0, {0x41, 0xC1, 0xC2, 0xC3, 0xC4}},
        DistinctCase{"DejaVu Sans", 7, 0, {0x41, 0xC0, 0xC2, 0xC3, 0xC4}},
        DistinctCase{"DejaVu Sans", 24, 0, {0x41, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4}},
        // И and Й (Windows-1251).
        DistinctCase{"DejaVu Sans", 7, 204, {0xC8, 0xC9}},
        DistinctCase{"DejaVu Sans", 24, 204, {0xC8, 0xC9}}));

}  // namespace
}  // namespace tobrin
