// What an import draws of a face beyond the glyphs themselves: characters the face lacks stay
// empty, a "fixed" face of several advances keeps each glyph's width, a size in pixels is
// FreeType's pixel size, and a font file is opened once however often its face is drawn.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "export/export_font.h"
#include "font/char_list.h"
#include "import/font_import.h"
#include "import/unicode_import.h"
#include "platform/text_render/font_file_bytes.h"
#include "platform/text_render/font_matcher.h"
#include "tests/support/font_choices.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

bool HasInk(const GlyphRecord& record) {
  for (int x = 0; x < kGlyphSide; ++x)
    for (int y = 0; y < kGlyphSide; ++y)
      if (record.IsInk(x, y)) return true;
  return false;
}

// Western codes whose character Liberation Sans lacks were drawn as its missing-glyph box.
TEST(MissingCharacters, AreEmptyGlyphsOfACodePageImport) {
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  ASSERT_TRUE(ImportFont(*doc, testing::MakeFontChoice("Liberation Sans", 9), &error)) << error;
  for (const int code : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_FALSE(HasInk(doc->Glyph(code))) << "code " << code;
  }
  EXPECT_TRUE(HasInk(doc->Glyph('A')));
  EXPECT_TRUE(HasInk(doc->Glyph(0x80)));  // the euro sign, which the face has
  // Nothing of them goes out as a private-use character.
  UnicodeFont converted;
  ConvertToUnicodeFont(*doc, converted);
  for (const UnicodeChar& c : converted.Chars())
    EXPECT_LT(c.Code, 0xE000u) << CodePointName(c.Code);
  for (const ExportChar& c : ExportFontOf(*doc, CharNumbering::UnicodeCodePoints).Chars) {
    EXPECT_LT(c.Code, 0xE000u) << CodePointName(c.Code);
  }
}

// FreeType's advance of each character of the face the choice matches, at its pixel size.
std::vector<int> FreeTypeAdvances(const FontChoice& choice, const std::vector<char32_t>& codes) {
  std::string error;
  const std::optional<MatchedFont> matched = MatchFont(choice, &error);
  EXPECT_TRUE(matched) << error;
  std::vector<int> advances;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (matched && FT_Init_FreeType(&library) == 0 &&
      FT_New_Face(library, matched->File.c_str(), matched->Index, &face) == 0 &&
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(RequestedPixels(choice))) == 0) {
    for (char32_t code : codes) {
      FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO);
      advances.push_back(static_cast<int>((face->glyph->advance.x + 32) >> 6));
    }
  }
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
  return advances;
}

// Unifont calls itself fixed-width, yet its CJK glyphs advance 16 pixels and its Latin ones
// 8: in what every export reads (the u8g2, GFX and C writers take ExportFont's advances) each
// moves on by its own width and the face's gap, so none runs into the next.
TEST(FixedFaceOfSeveralAdvances, KeepsEachGlyphsOwnAdvance) {
  const FontChoice choice = testing::MakeFontChoice("Unifont", 12);
  const auto renderer = testing::OpenOrFail(choice);
  ASSERT_TRUE(renderer);
  std::string error;
  const std::optional<CharSet> chosen =
      ParseCharList("Basic Latin,U+4E00-U+4E0F", UnicodeBlocks(), &error);
  ASSERT_TRUE(chosen) << error;
  UnicodeFont font;
  ImportDrawnUnicodeFont(font, choice, *renderer, chosen->Codes(), nullptr);
  EXPECT_NE(font.Settings.Pitch, Spacing::Fixed);
  const ExportFont exported = ExportFontOf(font);
  std::vector<char32_t> codes;
  for (const ExportChar& c : exported.Chars) codes.push_back(c.Code);
  const std::vector<int> own = FreeTypeAdvances(choice, codes);
  ASSERT_EQ(own.size(), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const ExportChar& c = exported.Chars[i];
    EXPECT_GE(c.Advance, c.Glyph.DrawnColumns()) << CodePointName(c.Code);
    // Width plus the gap: never more than a column past the face's advance; a wide glyph
    // within a column of it (a narrow one, such as "!", moves on by its own ink and gap).
    EXPECT_LE(c.Advance, own[i] + 1) << CodePointName(c.Code) << " " << own[i];
    if (own[i] == 16) {
      EXPECT_GE(c.Advance, 15) << CodePointName(c.Code);
    }
    if (c.Code == 0x4E00 || c.Code == ' ') {
      EXPECT_EQ(c.Advance, own[i]) << CodePointName(c.Code);
    }
  }
}

// A face of one advance stays fixed-pitch at that advance, with or without a list.
TEST(FixedFaceOfOneAdvance, StaysFixedPitch) {
  const FontChoice choice = testing::MakeFontChoice("DejaVu Sans Mono", 12);
  const auto renderer = testing::OpenOrFail(choice);
  ASSERT_TRUE(renderer);
  UnicodeFont font;
  const std::vector<char32_t> codes = {'A', 'W', 'i', 0x416};
  ImportDrawnUnicodeFont(font, choice, *renderer, codes, nullptr);
  EXPECT_EQ(font.Settings.Pitch, Spacing::Fixed);
  EXPECT_EQ(font.Settings.FixedAdvance, FreeTypeAdvances(choice, {'A'}).at(0));
}

// The rows and columns of a picture that hold ink, one line a row.
std::string TrimmedInk(const std::vector<std::string>& rows) {
  std::size_t top = rows.size(), bottom = 0, left = std::string::npos, right = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::size_t first = rows[r].find('#');
    if (first == std::string::npos) continue;
    top = std::min(top, r);
    bottom = r;
    left = std::min(left, first);
    right = std::max(right, rows[r].rfind('#'));
  }
  std::string text;
  for (std::size_t r = top; r <= bottom && r < rows.size(); ++r) {
    text += rows[r].substr(left, right - left + 1) + '\n';
  }
  return text;
}

// The ink box of FreeType's own monochrome rendering of a character at a pixel size, row by
// row, '#' for ink.
std::string FreeTypeInk(const std::string& file, int pixels, char32_t code) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<std::string> rows;
  if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0 &&
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0 &&
      FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      std::string row;
      for (unsigned c = 0; c < bitmap.width; ++c) {
        row += (bitmap.buffer[r * static_cast<unsigned>(bitmap.pitch) + c / 8] >> (7 - c % 8)) & 1
                   ? '#'
                   : '.';
      }
      rows.push_back(row);
    }
  }
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
  return TrimmedInk(rows);
}

std::string RecordInk(const GlyphRecord& record) {
  std::vector<std::string> rows;
  for (int y = 0; y < kGlyphSide; ++y) {
    std::string row;
    for (int x = 0; x < kGlyphSide; ++x) row += record.IsInk(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return TrimmedInk(rows);
}

class PixelSize : public ::testing::TestWithParam<int> {};

// A size in pixels draws FreeType's glyphs at that pixel size (sizes no whole point size
// gives among them) and records it.
TEST_P(PixelSize, DrawsFreeTypesGlyphsAtThatPixelSize) {
  const std::string file = testing::InstalledFontFile("DejaVu Sans", "Book");
  ASSERT_FALSE(file.empty());
  FontChoice request = testing::MakeFontChoice("", PointsOfPixels(GetParam()));
  request.PixelSize = GetParam();
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  ASSERT_TRUE(ImportFaceOfFile(*doc, file, 0, request, &error)) << error;
  for (const char32_t code : {U'A', U'g', U'W', U'@'}) {
    EXPECT_EQ(RecordInk(doc->Glyph(static_cast<int>(code))), FreeTypeInk(file, GetParam(), code))
        << static_cast<char>(code);
  }
  EXPECT_EQ(doc->Settings.PixelSize, GetParam());
  EXPECT_EQ(doc->Params.FontSize, PointsOfPixels(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelSize, ::testing::Values(14, 19, 25),
                         [](const auto& test) { return "px" + std::to_string(test.param); });

// Choosing the face, drawing the 256 codes and looking for a size that fits (which draws the
// face at many smaller sizes) read the file once.
TEST(FontFile, IsOpenedOnceByAnImport) {
  const std::string file = testing::InstalledFontFile("DejaVu Sans", "Book");
  ASSERT_FALSE(file.empty());
  for (const int points : {16, 48}) {
    const int before = FontFileOpenCount();
    auto doc = std::make_unique<FontDocument>();
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(
        ImportFaceOfFile(*doc, file, 0, testing::MakeFontChoice("", points), &error, &notes))
        << error;
    EXPECT_EQ(FontFileOpenCount() - before, 1) << points << " points";
    EXPECT_EQ(notes.empty(), points == 16);
  }
}

}  // namespace
}  // namespace tobrin
