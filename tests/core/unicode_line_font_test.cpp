// A line of text in a Unicode font as the code-page text line draws it: the characters the line
// uses at codes from 32 on, control characters as themselves, missing ones as boxes, and no
// more than a line font holds.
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

  FontDocument doc;
  EncodedText text;
  EXPECT_EQ(MakeUnicodeLineFont(font, U"\u0416A\nA?\u20AC\u0416", doc, text), 0);
  EXPECT_EQ(text.Codes, (std::vector<int>{32, 33, 10, 33, kNotInCodePage, 34, 32}));
  EXPECT_EQ(text.Missing, U"?");
  EXPECT_EQ(BitsOf(doc.Glyph(32)), *font.Find(U'\u0416'));
  EXPECT_EQ(BitsOf(doc.Glyph(33)), *font.Find(U'A'));
  EXPECT_EQ(BitsOf(doc.Glyph(34)), *font.Find(U'\u20AC'));
  EXPECT_EQ(doc.Params.CellWidth, 7);
  EXPECT_EQ(doc.Params.CellHeight, 9);
  EXPECT_EQ(doc.Settings, font.Settings);

  // A second line starts afresh.
  EXPECT_EQ(MakeUnicodeLineFont(font, U"\u20AC", doc, text), 0);
  EXPECT_EQ(text.Codes, (std::vector<int>{32}));
  EXPECT_TRUE(text.Missing.empty());
}

TEST(UnicodeLineFont, CharactersBeyondWhatALineFontHoldsAreBoxes) {
  UnicodeFont font;
  std::u32string line;
  for (char32_t code = 0x4E00; code < 0x4E00 + 230; ++code) {
    font.Set(code, Mark(0, 0));
    line += code;
  }
  FontDocument doc;
  EncodedText text;
  EXPECT_EQ(MakeUnicodeLineFont(font, line, doc, text), 6);
  ASSERT_EQ(text.Codes.size(), 230u);
  EXPECT_EQ(text.Codes[223], kLastExportedCode);
  for (std::size_t i = 224; i < 230; ++i) EXPECT_EQ(text.Codes[i], kNotInCodePage);
  EXPECT_EQ(text.Missing.size(), 6u);
}

}  // namespace
}  // namespace tobrin
