// Bitmap families, drawn from our own BDF files: the strike nearest to the size chosen, the
// file that holds the script's characters, and the size an import records and reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "font/code_pages.h"
#include "import/font_import.h"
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

  // The strike's own size is recorded too, and the note says what was taken instead.
  EXPECT_EQ(doc->Settings.PixelSize, c.strikePixels);
  const std::optional<std::string> note = SizeNote(choice, *renderer);
  if (c.drawnPoints == c.points) {
    EXPECT_EQ(note, std::nullopt);
  } else {
    EXPECT_EQ(note, "Note: Tobrin Strikes has no " + std::to_string(c.points) + "-point (" +
                        std::to_string(EmPixels(c.points)) +
                        "-pixel) size; imported its nearest strike, " +
                        std::to_string(c.strikePixels) + " pixels (" +
                        std::to_string(c.drawnPoints) + " points).");
  }
  // The strike chosen by its pixels is drawn as such, whatever points it stands for.
  FontChoice byPixels = choice;
  byPixels.PixelSize = c.strikePixels;
  const auto exact = testing::OpenOrFail(byPixels);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->StrikePixels(), c.strikePixels);
  EXPECT_EQ(SizeNote(byPixels, *exact), std::nullopt);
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
    EXPECT_EQ(SizeNote(choice, *renderer), std::nullopt);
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

// A renderer that drew a given strike, having passed over another for the script.
class StrikeRenderer final : public GlyphRenderer {
 public:
  StrikeRenderer(int strike, std::optional<int> skipped) : strike_(strike), skipped_(skipped) {}
  void DrawCode(std::uint8_t, GlyphSurface&) override {}
  void DrawCodePoint(char32_t, GlyphSurface&) override {}
  std::optional<int> StrikePixels() const override { return strike_; }
  std::optional<int> SkippedStrikePixels() const override { return skipped_; }

 private:
  int strike_;
  std::optional<int> skipped_;
};

struct NoteCase {
  const char* name;
  int points;
  std::optional<int> pixels;  // the strike chosen by its pixels
  int charset;
  int strike;                  // drawn
  std::optional<int> skipped;  // passed over for the script
  std::optional<std::string> note;
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class SizeNoteTest : public ::testing::TestWithParam<NoteCase> {};

// The note says what was drawn and why: the nearest strike, or the nearest that holds the
// script's characters when a nearer one lacks them; a strike that is not nearer is no reason.
TEST_P(SizeNoteTest, SaysWhatWasTakenAndWhy) {
  const NoteCase& c = GetParam();
  FontChoice choice = testing::MakeFontChoice("Fixed", c.points);
  choice.PixelSize = c.pixels;
  choice.Charset = c.charset;
  EXPECT_EQ(SizeNote(choice, StrikeRenderer(c.strike, c.skipped)), c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, SizeNoteTest,
    ::testing::Values(
        NoteCase{"SameSize", 12, std::nullopt, 0, 16, std::nullopt, std::nullopt},
        NoteCase{"StrikeOfTheSamePoints", 8, std::nullopt, 0, 10, std::nullopt, std::nullopt},
        NoteCase{"SamePointsButANearerStrikeLacksTheScript", 8, std::nullopt, 204, 10, 11,
                 "Note: Fixed's 11-pixel strike lacks Cyrillic characters; imported the nearest "
                 "strike that has them, 10 pixels (8 points)."},
        NoteCase{"NearestStrike", 12, std::nullopt, 0, 15, std::nullopt,
                 "Note: Fixed has no 12-point (16-pixel) size; imported its nearest strike, 15 "
                 "pixels (11 points)."},
        NoteCase{"OnePoint", 2, std::nullopt, 0, 1, std::nullopt,
                 "Note: Fixed has no 2-point (3-pixel) size; imported its nearest strike, 1 "
                 "pixel (1 point)."},
        NoteCase{"NearerStrikeLacksTheScript", 12, std::nullopt, 204, 15, 16,
                 "Note: Fixed's 16-pixel strike lacks Cyrillic characters; imported the nearest "
                 "strike that has them, 15 pixels (11 points)."},
        NoteCase{"SkippedStrikeNoNearer", 12, std::nullopt, 204, 15, 13,
                 "Note: Fixed has no 12-point (16-pixel) size; imported its nearest strike, 15 "
                 "pixels (11 points)."},
        NoteCase{"ChosenByPixels", 11, 14, 0, 13, std::nullopt,
                 "Note: Fixed has no 14-pixel size; imported its nearest strike, 13 pixels (10 "
                 "points)."},
        NoteCase{"ChosenByPixelsDrawn", 11, 14, 0, 14, std::nullopt, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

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
