// Fixed-pitch faces imported and exported: the settings record the face's own advance and
// baseline, and the compiled character-info table gives every character, the space included,
// that advance. A proportional face keeps the width-plus-one rule.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/c_source_writer.h"
#include "import/font_import.h"
#include "platform/text_render/font_matcher.h"
#include "tests/support/bitmap_font_fixture.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/render_test_support.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::CFontReadBack;
using testing::MakeFontChoice;

const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new testing::BitmapFontEnvironment);

// The advance of "M" as FreeType gives it for the face fontconfig matches, loaded the way the
// import draws (hinted for monochrome), asked of FreeType here without the renderer.
int OwnAdvance(const FontChoice& choice) {
  std::string error;
  const std::optional<MatchedFont> matched = MatchFont(choice, &error);
  EXPECT_TRUE(matched) << error;
  if (!matched) return -1;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int advance = -1;
  if (FT_Init_FreeType(&library) == 0 &&
      FT_New_Face(library, matched->File.c_str(), matched->Index, &face) == 0 &&
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(EmPixels(choice.PointSize))) == 0 &&
      FT_Load_Char(face, 'M', FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) == 0) {
    advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  }
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
  return advance;
}

// The row just below the lowest ink of "H": where letters stand.
int RowBelowH(const FontDocument& doc) {
  const GlyphRecord& h = doc.Glyph('H');
  for (int y = kGlyphSide - 1; y >= 0; --y) {
    for (int x = 0; x < kGlyphSide; ++x) {
      if (h.IsInk(x, y)) return y + 1;
    }
  }
  return -1;
}

struct Imported {
  std::unique_ptr<FontDocument> Doc = std::make_unique<FontDocument>();
  CFontReadBack Font;
};

Imported ImportAndExport(const FontChoice& choice) {
  Imported result;
  std::string error;
  EXPECT_TRUE(ImportFont(*result.Doc, choice, &error)) << choice.Family << ": " << error;
  const testing::TempDir dir;
  EXPECT_EQ(WriteCSource(*result.Doc, dir / "font.c", "font.c", 0x3F0A), WriteResult::Written);
  result.Font = testing::CompileAndReadBack(dir / "font.c");
  return result;
}

class FixedPitchFace : public ::testing::TestWithParam<FontChoice> {};

TEST_P(FixedPitchFace, EveryCharacterAdvancesByTheFacesOwnAdvance) {
  const int advance = OwnAdvance(GetParam());
  ASSERT_GT(advance, 0);
  const Imported imported = ImportAndExport(GetParam());
  const FontSettings& settings = imported.Doc->Settings;
  EXPECT_EQ(settings.Pitch, Spacing::Fixed);
  EXPECT_EQ(settings.FixedAdvance, advance);
  EXPECT_EQ(settings.BaselineRow, RowBelowH(*imported.Doc));

  ASSERT_TRUE(imported.Font.Ok()) << imported.Font.Diagnostics;
  ASSERT_EQ(imported.Font.Glyphs.size(), 224u);
  for (const auto& [code, bits] : imported.Font.Glyphs) {
    EXPECT_EQ(bits.XDist, advance) << "code " << code;
  }
  EXPECT_EQ(imported.Font.Glyphs.at(' ').XDist, imported.Font.Glyphs.at('n').XDist);
}

// Named after family, size and style, e.g. DejaVuSansMono12Bold.
std::string ChoiceName(const FontChoice& choice) {
  std::string name;
  for (char c : choice.Family) {
    if (c != ' ') name += c;
  }
  return name + std::to_string(choice.PointSize) + (choice.Bold ? "Bold" : "") +
         (choice.Italic ? "Italic" : "");
}

INSTANTIATE_TEST_SUITE_P(Installed, FixedPitchFace,
                         ::testing::Values(MakeFontChoice("DejaVu Sans Mono", 8),
                                           MakeFontChoice("DejaVu Sans Mono", 12),
                                           MakeFontChoice("DejaVu Sans Mono", 12, true),
                                           MakeFontChoice("Liberation Mono", 10),
                                           MakeFontChoice("Liberation Mono", 14, false, true)),
                         [](const auto& test) { return ChoiceName(test.param); });

// Our own BDF family declares SPACING "C" and advances every glyph by half the strike.
class CharCellStrike : public ::testing::TestWithParam<int> {};

TEST_P(CharCellStrike, TakesTheBitmapFontsSpacingAndBaseline) {
  const int pixels = GetParam();
  const Imported imported =
      ImportAndExport(MakeFontChoice(testing::kStrikeFamily, PointsOfPixels(pixels)));
  const FontSettings& settings = imported.Doc->Settings;
  EXPECT_EQ(settings.Pitch, Spacing::Fixed);
  EXPECT_EQ(settings.FixedAdvance, testing::StrikeWidth(pixels));
  EXPECT_EQ(settings.BaselineRow, testing::StrikeAscent(pixels));

  ASSERT_TRUE(imported.Font.Ok()) << imported.Font.Diagnostics;
  EXPECT_EQ(imported.Font.Glyphs.at('A').XDist, testing::StrikeWidth(pixels));
  EXPECT_EQ(imported.Font.Glyphs.at(' ').XDist, imported.Font.Glyphs.at('A').XDist);
}

INSTANTIATE_TEST_SUITE_P(Strikes, CharCellStrike, ::testing::ValuesIn(testing::kStrikePixels));

TEST(ProportionalFace, KeepsTheWidthPlusOneRuleAndRecordsOnlyTheBaseline) {
  const Imported imported = ImportAndExport(MakeFontChoice("DejaVu Sans", 10));
  const FontSettings& settings = imported.Doc->Settings;
  EXPECT_FALSE(settings.Pitch);
  EXPECT_FALSE(settings.FixedAdvance);
  EXPECT_EQ(settings.BaselineRow, RowBelowH(*imported.Doc));

  ASSERT_TRUE(imported.Font.Ok()) << imported.Font.Diagnostics;
  const int space = std::max(1, imported.Doc->Params.CellWidth / 3);
  for (const auto& [code, bits] : imported.Font.Glyphs) {
    const int width = imported.Doc->Glyph(code).Width;
    EXPECT_EQ(bits.XDist, width > 0 ? width + 1 : space) << "code " << code;
  }
  EXPECT_NE(imported.Font.Glyphs.at('i').XDist, imported.Font.Glyphs.at('W').XDist);
}

TEST(FaceSettings, OnlyAFixedPitchFaceGetsFixedPitch) {
  EXPECT_TRUE(SettingsOfFace({}).Empty());
  EXPECT_EQ(SettingsOfFace({12, std::nullopt}), (FontSettings{.BaselineRow = 12}));
  EXPECT_EQ(SettingsOfFace({12, 7}),
            (FontSettings{.BaselineRow = 12, .Pitch = Spacing::Fixed, .FixedAdvance = 7}));
  // A baseline outside the block is not recorded; a huge advance is kept to the largest.
  EXPECT_EQ(SettingsOfFace({40, 300}),
            (FontSettings{.Pitch = Spacing::Fixed, .FixedAdvance = kMaxAdvance}));
}

}  // namespace
}  // namespace tobrin
