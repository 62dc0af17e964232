// The generated file compiled by a real C compiler and read back through the tables the way
// the graphics library walks them.

#include "tests/support/c_roundtrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "export/c_source_writer.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::CFontReadBack;
using testing::CompileAndReadBack;
using testing::ExpectedRows;
using testing::TempDir;

struct RoundTripCase {
  std::string fontName;
  std::string outputName;
  std::string fontIdentifier;
  int cellWidth;
  int cellHeight;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.outputName << " / " << c.fontName;
}

// Widths 0..32 over the codes, ink scattered over the whole 32 x 32 block (also beyond Width
// and below the cell), and paper written as 255, 1 or 254.
std::unique_ptr<FontDocument> VariedFont(const RoundTripCase& c) {
  auto doc = std::make_unique<FontDocument>();
  StoreText(doc->FontName, c.fontName);
  doc->Params.FontSize = 11;
  doc->Params.CellWidth = c.cellWidth;
  doc->Params.CellHeight = c.cellHeight;
  std::uint32_t seed = 12345;
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& glyph = doc->Glyph(code);
    for (std::uint8_t& pixel : glyph.Pixels) {
      seed = seed * 1103515245u + 12345u;
      const std::uint32_t r = (seed >> 16) % 8;
      pixel = r < 3 ? kInk : r == 3 ? 1 : r == 4 ? 254 : kPaper;
    }
    glyph.Width = static_cast<std::uint8_t>(code * 7 % 33);
    glyph.Height = static_cast<std::uint8_t>(c.cellHeight);
  }
  return doc;
}

class CRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CRoundTripTest, CompiledTablesGiveBackEveryGlyph) {
  const RoundTripCase& c = GetParam();
  auto doc = VariedFont(c);
  const TempDir dir;
  ASSERT_EQ(WriteCSource(*doc, dir / "font.c", c.outputName, 0x3F0A), WriteResult::Written);

  testing::CRoundTripOptions options;
  options.CompilerFlags = {"-std=c99",         "-Wall",           "-Wextra", "-Werror",
                           "-pedantic-errors", "-Wbidi-chars=any"};
  const CFontReadBack font = CompileAndReadBack(dir / "font.c", options);
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;

  EXPECT_EQ(font.FontIdentifier, c.fontIdentifier);
  EXPECT_EQ(font.YSize, c.cellHeight);
  EXPECT_EQ(font.YDist, c.cellHeight);
  EXPECT_EQ(font.XMag, 1);
  EXPECT_EQ(font.YMag, 1);
  EXPECT_EQ(font.RangeCount, 1);
  EXPECT_EQ(font.First, 32);
  EXPECT_EQ(font.Last, 255);
  ASSERT_EQ(font.Glyphs.size(), 224u);
  for (const auto& [code, bits] : font.Glyphs) {
    // What goes out is the ink inside the cell, measured: the stored Width is not read.
    GlyphRecord glyph = doc->Glyph(code);
    for (int x = c.cellWidth; x < kGlyphSide; ++x)
      for (int y = 0; y < kGlyphSide; ++y) glyph.Pixel(x, y) = kPaper;
    MeasureGlyph(*doc, glyph);
    const int columns = ByteWidthBits(glyph.Width);
    EXPECT_EQ(bits.XSize, glyph.Width) << "code " << code;
    EXPECT_EQ(bits.XDist, GlyphAdvance(*doc, glyph)) << "code " << code;
    EXPECT_EQ(bits.BytesPerLine, columns / 8) << "code " << code;
    EXPECT_EQ(bits.Rows, ExpectedRows(glyph, columns, c.cellHeight)) << "code " << code;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, CRoundTripTest,
    ::testing::Values(
        RoundTripCase{"Demo Font.v2", "font.old.c", "font_old", 20, 13},
        RoundTripCase{"x*/y/*z", "9 lives*/.c", "_9_lives__", 32, 32},
        RoundTripCase{"Tiny", "tiny", "tiny", 5, 7},
        // Bidirectional controls in names, which compilers reject in comments.
        RoundTripCase{"A\u202ERTL\u202C \u2066iso\u2069", "font\u2067x.c", "font___x", 8, 8},
        RoundTripCase{"\u202A\u202B\u202D\u2068\u200E\u200F\u061C", "b.c", "b", 6, 9}));

}  // namespace
}  // namespace tobrin
