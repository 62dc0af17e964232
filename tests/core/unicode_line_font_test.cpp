// A line of text in a Unicode font as the text line draws it: the characters the line uses at
// codes from 32 on, control characters as themselves, missing ones as boxes, as many different
// characters as the line holds.
#include "font/unicode_line_font.h"

#include <gtest/gtest.h>

#include "font/exported_codes.h"
#include "font/glyph_bits.h"

namespace tobrin {
namespace {

GlyphBits Mark(int x, int y) {
  GlyphBits bits;
  bits.SetInk(x, y, true);
  bits.Width = static_cast<std::uint8_t>(x + 1);
  bits.Height = static_cast<std::uint8_t>(y + 1);
  return bits;
}

TEST(UnicodeLineFont, NumbersTheLineCharactersInOrderOfFirstUse) {
  UnicodeFont font;
  font.Params.CellWidth = 7;
  font.Params.CellHeight = 9;
  font.Settings.Gap = 2;
  font.Set(U'A', Mark(1, 2));
  font.Set(U'\u0416', Mark(3, 4));
  font.Set(U'\u20AC', Mark(5, 6));

  const UnicodeLine line = MakeUnicodeLine(font, U"\u0416A\nA?\u20AC\u0416");
  EXPECT_EQ(line.Text.Codes, (std::vector<int>{32, 33, 10, 33, kNotInCodePage, 34, 32}));
  EXPECT_EQ(line.Text.Missing, U"?");
  ASSERT_EQ(line.Glyphs.size(), 3u);
  EXPECT_EQ(line.Glyphs[0], *font.Find(U'\u0416'));
  EXPECT_EQ(line.Glyphs[1], *font.Find(U'A'));
  EXPECT_EQ(line.Glyphs[2], *font.Find(U'\u20AC'));

  // A second line starts afresh.
  const UnicodeLine second = MakeUnicodeLine(font, U"\u20AC");
  EXPECT_EQ(second.Text.Codes, (std::vector<int>{32}));
  EXPECT_TRUE(second.Text.Missing.empty());
}

// More different characters than a code page has: every one of them is drawn.
TEST(UnicodeLineFont, TakesEveryDifferentCharacterOfTheLine) {
  UnicodeFont font;
  std::u32string text;
  for (char32_t code = 0x4E00; code < 0x4E00 + 1000; ++code) {
    font.Set(code, Mark(static_cast<int>(code % 5), 0));
    text += code;
  }
  const UnicodeLine line = MakeUnicodeLine(font, text);
  ASSERT_EQ(line.Text.Codes.size(), 1000u);
  ASSERT_EQ(line.Glyphs.size(), 1000u);
  for (std::size_t i = 0; i < 1000; ++i) {
    EXPECT_EQ(line.Text.Codes[i], kFirstExportedCode + static_cast<int>(i));
    EXPECT_EQ(line.Glyphs[i], *font.Find(static_cast<char32_t>(0x4E00 + i)));
  }
  EXPECT_TRUE(line.Text.Missing.empty());
}

}  // namespace
}  // namespace tobrin
