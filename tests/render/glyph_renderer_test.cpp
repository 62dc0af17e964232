/*
 * Checks the glyph renderer against fonts installed on the machine: listing and substituting
 * families, opening at a size, drawing codes and code points, and the real or synthetic bold,
 * oblique and line styles. Most tests build a FontChoice, open a renderer from it and draw into a
 * GlyphSurface, where 0 is ink and 255 is white. Expected results come mostly from comparing two
 * drawings, such as plain against styled, rather than from stored pictures. The synthetic style
 * tests instead match the regular face once, change one field of a copy and open that copy
 * directly.
 */
#include "platform/text_render/glyph_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "font/code_pages.h"
#include "platform/text_render/font_matcher.h"
#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

using testing::InkCount;
using testing::LowestInkRow;
using testing::MakeFontChoice;
using testing::OpenOrFail;
using testing::Picture;
using testing::RowHasInk;

TEST(FontFamilies, ListedSortedOnceEachWithTheTestFonts) {
  const std::vector<std::string> families = ListFontFamilies();
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  // A set drops duplicates, so equal sizes mean that no family is listed twice.
  EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size());
  for (const char* family : {"DejaVu Sans", "Liberation Mono"}) {
    EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;
  }
}

TEST(FontFamilies, SubstituteIsAnInstalledFamily) {
  const std::vector<std::string> families = ListFontFamilies();
  const std::string substitute = SubstituteFamily("MS Sans Serif");
  EXPECT_NE(std::find(families.begin(), families.end(), substitute), families.end()) << substitute;
  // A family that is installed stands for itself, and the lookup below ignores case but returns
  // the installed spelling.
  EXPECT_EQ(SubstituteFamily("DejaVu Sans"), "DejaVu Sans");
  EXPECT_EQ(InstalledFamily("dejavu SANS"), "DejaVu Sans");
}

TEST(OpenFont, UnknownFamilyFailsNamingIt) {
  std::string error;
  EXPECT_EQ(GlyphRenderer::Open(MakeFontChoice("Tobrin No Such Face", 12), &error), nullptr);
  EXPECT_NE(error.find("Tobrin No Such Face"), std::string::npos) << error;
}

TEST(OpenFont, SizeOutsideTheLimitsFails) {
  // Zero and a negative size lie below the range, and the third value is the first one above it.
  for (int points : {0, -3, kMaxPointSize + 1}) {
    std::string error;
    EXPECT_EQ(GlyphRenderer::Open(MakeFontChoice("DejaVu Sans", points), &error), nullptr)
        << points;
    EXPECT_FALSE(error.empty());
  }
}

TEST(EmPixels, PointsAtNinetySixDotsPerInch) {
  // Points times 96 / 72, rounded to the nearest pixel: 8 points give 10.67 and round up, 10
  // points give 13.33 and round down.
  EXPECT_EQ(EmPixels(8), 11);  // 10.67
  EXPECT_EQ(EmPixels(12), 16);
  EXPECT_EQ(EmPixels(10), 13);  // 13.33
  EXPECT_EQ(EmPixels(24), 32);
}

TEST(DrawCode, OnlyBlackAndWhiteAndRedrawnFromWhite) {
  auto renderer = OpenOrFail(MakeFontChoice("DejaVu Sans", 12));
  ASSERT_TRUE(renderer);
  GlyphSurface surface;
  // 7 is neither ink nor white, so a pixel that drawing leaves untouched fails the black-and-white
  // check below.
  surface.Pixels.fill(7);
  renderer->DrawCode(' ', surface);
  EXPECT_EQ(InkCount(surface), 0) << Picture(surface);
  renderer->DrawCode('W', surface);
  EXPECT_TRUE(std::all_of(surface.Pixels.begin(), surface.Pixels.end(),
                          [](std::uint8_t p) { return p == 0 || p == 255; }));
  EXPECT_GT(InkCount(surface), 20) << Picture(surface);
}

// 'A' stands on the baseline; its top-left sits near the cell's top-left.
TEST(DrawCode, CellTopLeftAtOrigin) {
  auto renderer = OpenOrFail(MakeFontChoice("DejaVu Sans", 12));
  ASSERT_TRUE(renderer);
  GlyphSurface a;
  renderer->DrawCode('A', a);
  // DejaVu Sans ascends 1901 of 2048 units: the baseline lies at row 15 of a 16-pixel em.
  EXPECT_EQ(LowestInkRow(a), 14) << Picture(a);
  // With the lowest ink in row 14, a top in row 3 makes the letter 12 rows tall. A shift by one
  // row either way fails one of these checks.
  EXPECT_TRUE(RowHasInk(a, 3)) << Picture(a);
  EXPECT_FALSE(RowHasInk(a, 2)) << Picture(a);
}

TEST(DrawCode, CyrillicScriptDrawsCyrillicLetters) {
  FontChoice choice = MakeFontChoice("DejaVu Sans", 12);
  choice.Charset = 204;
  auto cyrillic = OpenOrFail(choice);
  auto western = OpenOrFail(MakeFontChoice("DejaVu Sans", 12));
  ASSERT_TRUE(cyrillic && western);
  GlyphSurface byCode, direct;
  // These 64 codes follow the order of U+0410 to U+044F, so the offset from 0xC0 carries over:
  // 0xC6 is 6 past the start and gives U+0416, Zhe.
  for (int code = 0xC0; code <= 0xFF; ++code) {
    cyrillic->DrawCode(static_cast<std::uint8_t>(code), byCode);
    cyrillic->DrawCodePoint(0x0410 + (code - 0xC0), direct);
    EXPECT_EQ(byCode.Pixels, direct.Pixels) << "code " << code << "\n" << Picture(byCode);
  }
  // Zhe and AE differ, so the script really changed what is drawn.
  GlyphSurface ae;
  western->DrawCode(0xC6, ae);
  cyrillic->DrawCode(0xC6, byCode);
  EXPECT_NE(ae.Pixels, byCode.Pixels);
}

TEST(DrawCode, SymbolScriptWithoutSymbolTableDrawsWestern) {
  FontChoice symbol = MakeFontChoice("DejaVu Sans", 10);
  symbol.Charset = kSymbolCharset;
  auto bySymbol = OpenOrFail(symbol);
  auto byWestern = OpenOrFail(MakeFontChoice("DejaVu Sans", 10));
  ASSERT_TRUE(bySymbol && byWestern);
  GlyphSurface a, b;
  for (int code = 0; code < 256; ++code) {
    bySymbol->DrawCode(static_cast<std::uint8_t>(code), a);
    byWestern->DrawCode(static_cast<std::uint8_t>(code), b);
    // Stops at the first code that differs, since a wrong fallback table would otherwise report
    // nearly the same failure many times.
    ASSERT_EQ(a.Pixels, b.Pixels) << "code " << code;
  }
}

// A character the font lacks is an empty glyph: the font's missing-glyph box is no character,
// and another font's glyph is not put in its place. A character it has draws.
TEST(DrawCode, MissingCharacterIsEmpty) {
  auto renderer = OpenOrFail(MakeFontChoice("DejaVu Sans", 12));
  ASSERT_TRUE(renderer);
  GlyphSurface missing, thai, control, letter;
  renderer->DrawCodePoint(0x10FFFD, missing);
  renderer->DrawCodePoint(0x0E01, thai);  // DejaVu Sans has no Thai
  renderer->DrawCode(0x01, control);
  renderer->DrawCode('A', letter);
  EXPECT_EQ(InkCount(missing), 0) << Picture(missing);
  EXPECT_EQ(InkCount(thai), 0) << Picture(thai);
  EXPECT_EQ(InkCount(control), 0) << Picture(control);
  EXPECT_GT(InkCount(letter), 0) << Picture(letter);
}

// Sums the ink of codes 33 to 126, the visible ASCII characters without the space. One surface
// serves for all of them because each draw replaces the whole picture. The total evens out single
// glyphs that gain little from a heavier style.
int InkOverPrintable(GlyphRenderer& renderer) {
  GlyphSurface surface;
  int ink = 0;
  for (int code = 33; code < 127; ++code) {
    renderer.DrawCode(static_cast<std::uint8_t>(code), surface);
    ink += InkCount(surface);
  }
  return ink;
}

TEST(DrawCode, BoldHasMoreInk) {
  for (const char* family : {"DejaVu Sans", "Liberation Mono"}) {
    FontChoice bold = MakeFontChoice(family, 12);
    bold.Bold = true;
    auto regular = OpenOrFail(MakeFontChoice(family, 12));
    auto heavy = OpenOrFail(bold);
    ASSERT_TRUE(regular && heavy);
    // Bold must exceed the regular ink by more than a tenth. Multiplying before dividing keeps the
    // integer arithmetic close: 3005 gives 3305, whereas dividing first would give 3300.
    EXPECT_GT(InkOverPrintable(*heavy), InkOverPrintable(*regular) * 11 / 10) << family;
  }
}

// The ink a style adds to a glyph: rows that are ink in `styled` but not in `plain`.
std::vector<int> AddedRows(const GlyphSurface& plain, const GlyphSurface& styled, int* right) {
  // Rows are collected from top to bottom, so front() is the highest added row and back() the
  // lowest. If the style adds nothing, the list is empty and right stays -1.
  std::vector<int> rows;
  *right = -1;
  for (int y = 0; y < GlyphSurface::kSide; ++y) {
    bool added = false;
    for (int x = 0; x < GlyphSurface::kSide; ++x) {
      // Ink that the plain glyph already has is not counted, so where a line crosses a stem only
      // the pixels beside the stem are added.
      if (styled.Row(y)[x] == 0 && plain.Row(y)[x] != 0) {
        added = true;
        *right = std::max(*right, x);
      }
    }
    if (added) rows.push_back(y);
  }
  return rows;
}

// One line style per case: the test sets StrikeOut to the opposite of Underline, so exactly one of
// them is on.
struct LineCase {
  bool Underline;
  const char* Name;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Name; }

class StyleLine : public ::testing::TestWithParam<LineCase> {};

// Underline and strike-out are whole rows of ink from column 0 across the advance: below the
// baseline for the underline, inside the letter's height for the strike-out. A space gets
// the line alone.
TEST_P(StyleLine, DrawnAcrossTheAdvance) {
  FontChoice styled = MakeFontChoice("DejaVu Sans", 12);
  styled.Underline = GetParam().Underline;
  styled.StrikeOut = !GetParam().Underline;
  auto plainRenderer = OpenOrFail(MakeFontChoice("DejaVu Sans", 12));
  auto styledRenderer = OpenOrFail(styled);
  ASSERT_TRUE(plainRenderer && styledRenderer);

  GlyphSurface plain, lined;
  for (std::uint8_t code : {std::uint8_t{'H'}, std::uint8_t{' '}, std::uint8_t{'M'}}) {
    plainRenderer->DrawCode(code, plain);
    styledRenderer->DrawCode(code, lined);
    int right = -1;
    const std::vector<int> rows = AddedRows(plain, lined, &right);
    // Must be fatal, because front() and back() below need at least one row.
    ASSERT_FALSE(rows.empty()) << "code " << int(code) << "\n" << Picture(lined);
    for (int y : rows) {
      // Looks at the styled picture rather than the added pixels, so columns where the letter
      // itself is ink count as part of the unbroken line.
      for (int x = 0; x <= right; ++x) EXPECT_EQ(lined.Row(y)[x], 0) << x << "," << y;
    }
    GlyphSurface h;
    plainRenderer->DrawCode('H', h);
    // H has no descender, so its lowest ink is the row just above the baseline. It comes from the
    // plain renderer, because an underline would move the lowest ink down.
    const int baseline = LowestInkRow(h);
    if (GetParam().Underline) {
      EXPECT_GT(rows.front(), baseline) << Picture(lined);
    } else {
      EXPECT_LT(rows.back(), baseline) << Picture(lined);
      // The stems of H are ink from its top to its bottom, so ink three rows above the line means
      // the line starts at least three rows below the letter's top.
      EXPECT_TRUE(RowHasInk(h, rows.front() - 3)) << Picture(lined);
    }
    if (code == ' ') {
      EXPECT_GE(right, 3) << "a space is about 5 pixels wide at 16 pixels per em";
    } else {
      // The line reaches at least the letter's own right edge.
      int letterRight = -1;
      for (int y = 0; y < GlyphSurface::kSide; ++y)
        for (int x = 0; x < GlyphSurface::kSide; ++x)
          if (plain.Row(y)[x] == 0) letterRight = std::max(letterRight, x);
      // In a strike-out row the right stem of H is already ink and so is not counted as added. To
      // pass, the line must continue beyond the stem.
      EXPECT_GE(right, letterRight) << Picture(lined);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, StyleLine,
                         ::testing::Values(LineCase{true, "Underline"},
                                           LineCase{false, "StrikeOut"}),
                         [](const auto& test) { return std::string(test.param.Name); });

// Synthetic styles are drawn from the regular face when fontconfig asks for them.
class SyntheticStyle : public ::testing::Test {
 protected:
  // Finds the regular face that the tests alter. A failed assertion here keeps the test body from
  // running. The face must start without emboldening or a transform, or a difference between two
  // drawings could not be put down to the one field a test changes.
  void SetUp() override {
    std::string error;
    const auto regular = MatchFont(MakeFontChoice("DejaVu Sans", 12), &error);
    ASSERT_TRUE(regular) << error;
    face_ = *regular;
    ASSERT_FALSE(face_.Embolden);
    ASSERT_FALSE(face_.HasTransform());
  }
  // Opens the given match as it stands, without matching again, so an altered field reaches the
  // renderer. The check is not fatal because fatal assertions need a function returning void;
  // callers must test the pointer themselves.
  std::unique_ptr<GlyphRenderer> Open(const MatchedFont& font) {
    std::string error;
    auto renderer = GlyphRenderer::OpenMatched(font, MakeFontChoice("DejaVu Sans", 12), &error);
    EXPECT_NE(renderer, nullptr) << error;
    return renderer;
  }
  MatchedFont face_;
};

TEST_F(SyntheticStyle, EmboldenThickensEveryStroke) {
  MatchedFont bold = face_;
  bold.Embolden = true;
  auto regular = Open(face_);
  auto emboldened = Open(bold);
  ASSERT_TRUE(regular && emboldened);
  GlyphSurface thin, thick;
  // The letter l is a plain vertical stem, so its extra ink is added stroke thickness.
  regular->DrawCode('l', thin);
  emboldened->DrawCode('l', thick);
  EXPECT_GT(InkCount(thick), InkCount(thin)) << Picture(thick);
  EXPECT_GT(InkOverPrintable(*emboldened), InkOverPrintable(*regular) * 11 / 10);
}

// Gives -1 for a row without ink, so callers pass rows known to hold some.
int LeftmostInkColumn(const GlyphSurface& surface, int y) {
  for (int x = 0; x < GlyphSurface::kSide; ++x)
    if (surface.Row(y)[x] == 0) return x;
  return -1;
}

TEST_F(SyntheticStyle, ObliqueLeansTheGlyphRight) {
  MatchedFont oblique = face_;
  // Shears x by 0.2 of the height: over a stem about 12 rows tall the top moves about 2.4 columns
  // right of the bottom, hence the limit of 2 below.
  oblique.Xy = 0.2;
  auto slanted = Open(oblique);
  auto upright = Open(face_);
  ASSERT_TRUE(slanted && upright);
  GlyphSurface straight, leaning;
  upright->DrawCode('l', straight);
  slanted->DrawCode('l', leaning);
  const int bottom = LowestInkRow(straight);
  // The search for the top row ends only because the upright glyph has ink.
  int top = 0;
  while (!RowHasInk(straight, top)) ++top;
  // The upright stem starts in the same column at both ends, so the offset measured in the slanted
  // one comes from the shear alone.
  EXPECT_EQ(LeftmostInkColumn(straight, top), LeftmostInkColumn(straight, bottom));
  EXPECT_GE(LeftmostInkColumn(leaning, top) - LeftmostInkColumn(leaning, bottom), 2)
      << Picture(leaning);
}

// fontconfig either has a face of the style or asks for the synthetic one; the match passes
// that request on. Only the families installed here are checked.
TEST(MatchFont, StyleWithoutItsOwnFaceIsSynthesised) {
  for (const char* family : {"DejaVu Sans", "Liberation Mono", "Droid Sans Fallback"}) {
    if (!InstalledFamily(family)) continue;
    std::string error;
    FontChoice choice = MakeFontChoice(family, 12);
    const auto regular = MatchFont(choice, &error);
    choice.Bold = true;
    const auto bold = MatchFont(choice, &error);
    // Bold is cleared before Italic is set, so each request differs from the regular one in a
    // single style.
    choice.Bold = false;
    choice.Italic = true;
    const auto italic = MatchFont(choice, &error);
    ASSERT_TRUE(regular && bold && italic) << error;
    // One file can hold several faces, so a different index also counts as a face of its own.
    const bool boldFace = bold->File != regular->File || bold->Index != regular->Index;
    // Unequal booleans mean exactly one holds: either the style has its own face and is not
    // emboldened, or the regular face is reused and is. Doing both would thicken a bold face
    // twice, and doing neither would lose the style.
    EXPECT_NE(boldFace, bold->Embolden) << family;
    const bool italicFace = italic->File != regular->File || italic->Index != regular->Index;
    EXPECT_NE(italicFace, italic->HasTransform()) << family;
    if (!italicFace) {
      // A positive value leans the glyph to the right, as the oblique test above draws it.
      EXPECT_GT(italic->Xy, 0) << family;
    }
  }
}

}  // namespace
}  // namespace tobrin
