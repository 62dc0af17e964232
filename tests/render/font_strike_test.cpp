// Bitmap families, drawn from our own BDF files: the strike nearest to the size chosen, the
// file that holds the script's characters, and the size an import records and reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main_futil/import_core/font_import.h"
#include "font/code_pages.h"
#include "platform/text_render/font_matcher.h"
#include "platform/text_render/glyph_renderer.h"
#include "tests/support/bitmap_font_fixture.h"
#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

using testing::kStrikeFamily;
using testing::StrikePicture;
using testing::StrikeScript;

const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new testing::BitmapFontEnvironment);

constexpr int kCyrillicCharset = 204;

FontChoice StrikeChoice(int points, int charset = kWesternCharset) {
  FontChoice choice = testing::MakeFontChoice(kStrikeFamily, points);
  choice.Charset = charset;
  return choice;
}

// The ink of a surface cut to its bounding box, one text line a row as StrikePicture draws.
std::vector<std::string> InkPicture(const GlyphSurface& surface) {
  int left = GlyphSurface::kSide, right = -1, top = GlyphSurface::kSide, bottom = -1;
  for (int y = 0; y < GlyphSurface::kSide; ++y) {
    for (int x = 0; x < GlyphSurface::kSide; ++x) {
      if (surface.Row(y)[x] != 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  std::vector<std::string> rows;
  for (int y = top; y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += surface.Row(y)[x] == 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Drawn(GlyphRenderer& renderer, std::uint8_t code) {
  GlyphSurface surface;
  renderer.DrawCode(code, surface);
  return InkPicture(surface);
}

TEST(StrikeFixture, EveryGlyphShowsItsStrikeAndFile) {
  for (int pixels : testing::kStrikePixels) {
    EXPECT_NE(StrikePicture(pixels, StrikeScript::Western, U'A'),
              StrikePicture(pixels, StrikeScript::Cyrillic, U'A'));
    EXPECT_NE(StrikePicture(pixels, StrikeScript::Western, U'A'),
              StrikePicture(pixels, StrikeScript::Western, U'B'));
  }
  EXPECT_TRUE(InstalledFamily(kStrikeFamily)) << "fontconfig does not list the test fonts";
}

struct StrikeCase {
  int points;
  int strikePixels;  // of the strike drawn: 10, 16 or 24
  int drawnPoints;   // what the import records
};
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.points << " points"; }

class StrikeSizeTest : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(StrikeSizeTest, NearestStrikeIsDrawnAndItsSizeRecorded) {
  const StrikeCase& c = GetParam();
  const FontChoice choice = StrikeChoice(c.points);
  const auto renderer = testing::OpenOrFail(choice);
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->StrikePixels(), c.strikePixels);
  for (char32_t character : {U'A', U'B'}) {
    EXPECT_EQ(Drawn(*renderer, static_cast<std::uint8_t>(character)),
              StrikePicture(c.strikePixels, StrikeScript::Western, character))
        << static_cast<char>(character);
  }
  EXPECT_EQ(DrawnPointSize(choice, *renderer), c.drawnPoints);

  auto doc = std::make_unique<FontDocument>();
  std::string error;
  const std::optional<std::string> name = ImportFont(*doc, choice, &error);
  ASSERT_TRUE(name) << error;
  EXPECT_EQ(doc->Params.FontSize, c.drawnPoints);
  // The glyphs fill the cell's height from row 0 to the baseline.
  const int cellHeight = testing::StrikeAscent(c.strikePixels);
  EXPECT_EQ(*name, "GUI_FontTobrin_Strikes_" + std::to_string(cellHeight) + "_0.c");

  const std::optional<std::string> note = SizeNote(choice, c.drawnPoints);
  if (c.drawnPoints == c.points) {
    EXPECT_EQ(note, std::nullopt);
  } else {
    EXPECT_EQ(note, "Note: Tobrin Strikes has no " + std::to_string(c.points) +
                        "-point size; imported " + std::to_string(c.drawnPoints) + " points.");
  }
}

INSTANTIATE_TEST_SUITE_P(
    BitmapFamily, StrikeSizeTest,
    ::testing::Values(StrikeCase{12, 16, 12},  // 16 px: a strike of its own
                      StrikeCase{18, 24, 18},  // 24 px
                      StrikeCase{8, 10, 8},    // 11 px: the 10-pixel strike stands for 8 points
                      StrikeCase{7, 10, 8},    // 9 px
                      StrikeCase{1, 10, 8},    // 1 px: the smallest strike
                      StrikeCase{14, 16, 12},  // 19 px
                      StrikeCase{15, 16, 12},  // 20 px: as far from 16 as from 24, the smaller
                      StrikeCase{17, 24, 18},  // 23 px
                      StrikeCase{36, 24, 18},  // 48 px: the largest strike
                      StrikeCase{500, 24, 18}),
    [](const auto& test) { return std::to_string(test.param.points) + "pt"; });

struct ScriptCase {
  const char* name;
  int charset;
  std::uint8_t code;
  StrikeScript file;   // the file that must draw it
  char32_t character;  // the character that file draws for it
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class StrikeScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// Each script is drawn from the file that holds its characters, at every size.
TEST_P(StrikeScriptTest, FileHoldingTheScriptDrawsIt) {
  const ScriptCase& c = GetParam();
  for (int points : {8, 12, 18}) {
    SCOPED_TRACE(std::to_string(points) + " points");
    const auto renderer = testing::OpenOrFail(StrikeChoice(points, c.charset));
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->StrikePixels());
    EXPECT_EQ(Drawn(*renderer, c.code),
              StrikePicture(*renderer->StrikePixels(), c.file, c.character));
  }
}

INSTANTIATE_TEST_SUITE_P(
    BitmapFamily, StrikeScriptTest,
    ::testing::Values(
        ScriptCase{"WesternA", kWesternCharset, 'A', StrikeScript::Western, U'A'},
        ScriptCase{"WesternAGrave", kWesternCharset, 0xC0, StrikeScript::Western, U'\u00C0'},
        ScriptCase{"CyrillicA", kCyrillicCharset, 'A', StrikeScript::Cyrillic, U'A'},
        ScriptCase{"CyrillicA0410", kCyrillicCharset, 0xC0, StrikeScript::Cyrillic, U'\u0410'},
        ScriptCase{"CyrillicBe0411", kCyrillicCharset, 0xC1, StrikeScript::Cyrillic, U'\u0411'}),
    [](const auto& test) { return std::string(test.param.name); });

// Scalable faces take any size, so nothing changes for them: no strike, the size chosen
// recorded, no note. And the script does not trade a face's style away: DejaVu Sans Oblique
// lacks Arabic letters the upright face has, yet italic Arabic stays oblique.
TEST(ScalableFamily, DrawnAtTheSizeChosenInItsOwnStyle) {
  for (int points : {6, 7, 10, 24}) {
    const FontChoice choice = testing::MakeFontChoice("DejaVu Sans", points);
    const auto renderer = testing::OpenOrFail(choice);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->StrikePixels(), std::nullopt);
    EXPECT_EQ(DrawnPointSize(choice, *renderer), points);
    EXPECT_EQ(SizeNote(choice, points), std::nullopt);
  }
  FontChoice italicArabic = testing::MakeFontChoice("DejaVu Sans", 10);
  italicArabic.Italic = true;
  italicArabic.Charset = 178;
  std::string error;
  const std::optional<MatchedFont> font = MatchFont(italicArabic, &error);
  ASSERT_TRUE(font) << error;
  EXPECT_TRUE(font->File.ends_with("DejaVuSans-Oblique.ttf")) << font->File;
  EXPECT_FALSE(font->HasTransform());
}

TEST(SizeNote, SaysOnePointInTheSingular) {
  EXPECT_EQ(SizeNote(testing::MakeFontChoice("Fixed", 2), 1),
            "Note: Fixed has no 2-point size; imported 1 point.");
}

TEST(PointsOfPixels, NearestWholePointsHalvesUp) {
  struct Case {
    int pixels, points;
  };
  for (const Case c : {Case{16, 12}, Case{12, 9}, Case{13, 10}, Case{14, 11}, Case{10, 8},
                       Case{1, 1}, Case{0, kMinPointSize}, Case{1000, kMaxPointSize}}) {
    EXPECT_EQ(PointsOfPixels(c.pixels), c.points) << c.pixels << " pixels";
  }
  for (int points = kMinPointSize; points <= kMaxPointSize; ++points) {
    ASSERT_EQ(PointsOfPixels(EmPixels(points)), points) << points;
  }
}

}  // namespace
}  // namespace tobrin
