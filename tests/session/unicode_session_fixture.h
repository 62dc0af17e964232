#pragma once

// A session on a small Unicode font opened from its file as the user would: a few characters
// of several blocks, each a pattern of ink that differs from character to character, with
// empty rows above and below the ink so that Trim has work.

#include <array>
#include <random>
#include <string>
#include <vector>

#include "font/unicode_font_file.h"
#include "tests/session/session_fixture.h"

namespace tobrin::testing {

inline constexpr std::array<char32_t, 6> kPatternChars{0x0041, 0x00E9, 0x03A9,
                                                       0x0416, 0x20AC, 0x2192};

inline UnicodeFont PatternUnicodeFont(unsigned seed, int cellWidth, int cellHeight) {
  std::mt19937 random(seed);
  UnicodeFont font;
  font.Params.CellWidth = cellWidth;
  font.Params.CellHeight = cellHeight;
  font.Params.FontSize = 12;
  StoreText(font.FontName, "Pattern");
  for (const char32_t code : kPatternChars) {
    GlyphBits glyph;
    for (int x = 0; x < cellWidth; ++x) {
      for (int y = 2; y < cellHeight - 2; ++y) glyph.SetInk(x, y, random() % 3 == 0);
    }
    MeasureGlyph(font, glyph);
    font.Set(code, glyph);
  }
  return font;
}

class UnicodeSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    UnicodeFont source = PatternUnicodeFont(11, kWidth, kHeight);
    ASSERT_EQ(WriteUnicodeFontFile(source, UnicodeFile(), "GUI_FontPattern_U.c"),
              WriteResult::Written);
    ASSERT_EQ(OpenDocument(session, UnicodeFile()), ReadResult::Read);
    changes.clear();
  }

  std::filesystem::path UnicodeFile() const { return dir / "unicode.tbrn"; }
  std::vector<std::byte> UnicodeBytes() const {
    return SerializeUnicodeFontFile(session.Unicode());
  }
  // The file bytes of whichever font the session holds.
  std::vector<std::byte> FontBytes() const {
    return session.HoldsUnicode() ? UnicodeBytes() : Bytes();
  }
  // The selected glyph as the font holds it: the editor's record has the same ink and sizes.
  bool SelectedGlyphIsTheFonts() const {
    const GlyphBits* held = session.Unicode().Find(session.SelectedChar());
    return held != nullptr && BitsOf(session.SelectedGlyph()) == *held;
  }
};

}  // namespace tobrin::testing
