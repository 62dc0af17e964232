// The same glyphs held once as a code-page font and once as a Unicode font (Convert) go out
// alike in every format: the same glyph, advance and offsets at the same character. The
// formats numbered by Unicode write the same bytes; the C source is compiled and read back
// both ways; the formats that number a code-page font by its bytes hold, at each byte, what
// the Unicode font holds at the byte's character.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/export_font.h"
#include "export/file_formats.h"
#include "font/exported_glyphs.h"
#include "import/unicode_import.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/export_check.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unicode_c_engine.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

struct Fonts {
  std::unique_ptr<FontDocument> CodePage;
  std::unique_ptr<UnicodeFont> Unicode = std::make_unique<UnicodeFont>();
};

Fonts FontsOf(int charset) {
  Fonts fonts;
  fonts.CodePage = CodePageFixture(charset);
  ConvertToUnicodeFont(*fonts.CodePage, *fonts.Unicode);
  return fonts;
}

struct SameCase {
  std::string Format;
  int Charset;
};
void PrintTo(const SameCase& c, std::ostream* os) { *os << c.Format << " " << c.Charset; }
std::string NameOf(const ::testing::TestParamInfo<SameCase>& test) {
  return test.param.Format + std::to_string(test.param.Charset);
}

class UnicodeNumberedTest : public ::testing::TestWithParam<SameCase> {};

TEST_P(UnicodeNumberedTest, WritesTheSameBytesForBothKinds) {
  const Fonts fonts = FontsOf(GetParam().Charset);
  const FileFormat* format = FindFileFormat(GetParam().Format);
  ASSERT_NE(format, nullptr);
  const ExportResult codePage = ExportAs(*fonts.CodePage, format->Id, "font", {}, nullptr);
  const ExportResult unicode =
      ExportAs(*fonts.CodePage, format->Id, "font", {}, fonts.Unicode.get());
  ASSERT_TRUE(codePage.Ok()) << codePage.Refusal;
  ASSERT_TRUE(unicode.Ok()) << unicode.Refusal;
  EXPECT_EQ(codePage.RomBytes, unicode.RomBytes);
  EXPECT_TRUE(codePage.Bytes == unicode.Bytes) << format->Name << " differs";
}

INSTANTIATE_TEST_SUITE_P(Formats, UnicodeNumberedTest,
                         ::testing::Values(SameCase{"bdf", 0}, SameCase{"bdf", 204},
                                           SameCase{"u8g2", 0}, SameCase{"u8g2", 204},
                                           SameCase{"lvgl", 0}, SameCase{"lvgl", 161}),
                         NameOf);

class ByteNumberedTest : public ::testing::TestWithParam<int> {};

// GFX and the raw bitmaps read a code-page font by its bytes: the byte's glyph and advance
// are the Unicode font's at the byte's character.
TEST_P(ByteNumberedTest, HoldsAtEachByteWhatTheUnicodeFontHoldsAtItsCharacter) {
  const Fonts fonts = FontsOf(GetParam());
  const ExportFont bytes = ExportFontOf(*fonts.CodePage, CharNumbering::ByteCodes);
  const ExportFont unicode = ExportFontOf(*fonts.Unicode);
  const std::vector<CodeCharacter> characters = UnicodeCharactersOf(*fonts.CodePage);
  ASSERT_EQ(characters.size(), unicode.Chars.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const ExportChar& u = unicode.Chars[i];
    ASSERT_EQ(u.Code, characters[i].Character);
    const ExportChar& b = bytes.Chars[static_cast<std::size_t>(characters[i].Code - 32)];
    ASSERT_EQ(b.SourceCode, characters[i].Code);
    EXPECT_EQ(b.Glyph, u.Glyph) << "code " << b.SourceCode;
    EXPECT_EQ(b.Advance, u.Advance) << "code " << b.SourceCode;
  }
  EXPECT_EQ(bytes.CellWidth, unicode.CellWidth);
  EXPECT_EQ(bytes.CellHeight, unicode.CellHeight);
  EXPECT_EQ(bytes.Ascent, unicode.Ascent);
}

// The C source of each kind, compiled and drawn as the library finds the glyphs: by byte in
// the 224-glyph table, by character through the chain of the Unicode tables.
TEST_P(ByteNumberedTest, CompiledCSourceDrawsTheSameGlyphsAtTheSameCharacters) {
  const Fonts fonts = FontsOf(GetParam());
  const FileFormat* c = FindFileFormat("c");
  ASSERT_NE(c, nullptr);
  const TempDir dir;
  WriteFile(dir / "bytes.c", ExportAs(*fonts.CodePage, c->Id, "font", {}, nullptr).Bytes);
  WriteFile(dir / "unicode.c",
            ExportAs(*fonts.CodePage, c->Id, "font", {}, fonts.Unicode.get()).Bytes);
  const CFontReadBack bytes = CompileAndReadBack(dir / "bytes.c");
  ASSERT_TRUE(bytes.Ok()) << bytes.Diagnostics;
  const std::vector<CodeCharacter> characters = UnicodeCharactersOf(*fonts.CodePage);
  std::vector<char32_t> asked;
  for (const CodeCharacter& ch : characters) asked.push_back(ch.Character);
  const UnicodeCFont unicode = DrawThroughChain(dir / "unicode.c", asked);
  ASSERT_TRUE(unicode.Ok) << unicode.Diagnostics;
  EXPECT_TRUE(unicode.Missing.empty());
  EXPECT_EQ(unicode.YSize, bytes.YSize);
  for (const CodeCharacter& ch : characters) {
    const CGlyphBits& b = bytes.Glyphs.at(ch.Code);
    const CGlyphBits& u = unicode.Glyphs.at(ch.Character);
    EXPECT_EQ(b.XSize, u.XSize) << "code " << ch.Code;
    EXPECT_EQ(b.XDist, u.XDist) << "code " << ch.Code;
    EXPECT_EQ(b.Rows, u.Rows) << "code " << ch.Code;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ByteNumberedTest, ::testing::Values(0, 204));

}  // namespace
}  // namespace tobrin
