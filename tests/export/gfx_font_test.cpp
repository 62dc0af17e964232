// The Adafruit GFX header, compiled as C and as C++ against declarations of our own, and drawn
// by a display that follows the library's write() and drawChar() (tests/support/gfx_display.h):
// every byte of a code-page font, UTF-8 texts turned into bytes by the header's own
// fontFromUtf8(), the rows the cursor puts the letters on, and the header included from
// several files of one program.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "export/c_array_text.h"
#include "export/gfx_byte_codes.h"
#include "export/gfx_font_writer.h"
#include "font/code_page_encoding.h"
#include "tests/support/export_check.h"
#include "tests/support/gfx_display.h"
#include "tests/support/link_check.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

// The library's own converter puts the cursor on the lowest row of the letters that stand on
// the baseline (yOffset = 1 - FreeType's bitmap_top): a pixel y rows below the cursor lies
// y - 1 rows below the baseline (the fixtures count the rows above the baseline from -1 up).
constexpr int kCursorRowFromBaseline = -1;

PixelSet Shifted(const PixelSet& pixels, int dx, int dy) {
  PixelSet moved;
  for (const auto& [x, y] : pixels) moved.insert({x + dx, y + dy});
  return moved;
}

// Where the display lights the pixels of ink given from the baseline, the cursor at (0, 0).
PixelSet OnDisplay(const PixelSet& fromBaseline) {
  return Shifted(fromBaseline, 0, -kCursorRowFromBaseline);
}

struct Compiled {
  CompiledDump Dump;
  GfxFontDump Font;
};

// The header compiled with the dump program (as C, with every warning an error), checked to be
// `romBytes` on a 32-bit target and to compile as C++ (Arduino sketches are C++).
Compiled CompileAndRead(const std::string& header, long long romBytes,
                        const std::vector<std::string>& texts = {},
                        const std::vector<char32_t>& codePoints = {}) {
  TempDir dir;
  EXPECT_EQ(Check32BitSize(dir.Path(), {{"gfx.h", kGfxDeclarations}, {"font.h", header}},
                           "#include \"gfx.h\"\n#include \"font.h\"",
                           "sizeof fontBitmaps + sizeof fontGlyphs", romBytes),
            "");
  Compiled compiled;
  compiled.Dump = CompileAndDump(dir.Path(),
                                 {{"gfx.h", kGfxDeclarations},
                                  {"font.h", header},
                                  {"dump.c", GfxDumpProgram(texts, codePoints)}},
                                 StrictCFlags());
  EXPECT_TRUE(compiled.Dump.Ok) << compiled.Dump.Diagnostics;
  WriteFile(dir / "sketch.cpp", "#include \"gfx.h\"\n#include \"font.h\"\n");
  EXPECT_EQ(
      CxxCompileProblems(dir.Path(), "sketch.cpp", {"-std=c++11", "-Wall", "-Wextra", "-Werror"}),
      "");
  compiled.Font = ReadGfxDump(compiled.Dump);
  return compiled;
}

// Each byte written on its own from the cursor (0, 0): its ink from the baseline and how far
// it moved the cursor; bytes that draw nothing and do not move are left out.
DecodedFont DrawEachByte(const GfxFontDump& font) {
  DecodedFont drawn;
  for (unsigned byte = 1; byte <= 0xFF; ++byte) {
    if (byte == '\n' || byte == '\r') continue;
    GfxDisplay display(font);
    display.Write(static_cast<std::uint8_t>(byte));
    if (display.Ink().empty() && display.CursorX() == 0) continue;
    drawn[byte] = {Shifted(display.Ink(), 0, kCursorRowFromBaseline), display.CursorX()};
  }
  return drawn;
}

// The ink of a text from the font's own glyphs, line under line a line height apart, a
// character the font lacks left out.
PixelSet ExpectedText(const ExportFont& font, std::u32string_view text) {
  const DecodedFont glyphs = ExpectedOf(font);
  PixelSet ink;
  int line = 0;
  std::u32string_view rest = text;
  while (true) {
    const std::size_t end = rest.find(U'\n');
    const std::u32string_view part = rest.substr(0, end);
    const PixelSet drawn = DrawLine(glyphs, std::u32string(part));
    ink.merge(Shifted(drawn, 0, line * font.CellHeight));
    if (end == std::u32string_view::npos) break;
    rest = rest.substr(end + 1);
    ++line;
  }
  return ink;
}

std::string Utf8(std::u32string_view text) {
  std::string utf8;
  for (char32_t c : text) utf8 += Utf8Of(c);
  return utf8;
}

// A Unicode font of the given characters, each with a glyph of the fixture's.
ExportFont FontOf(const std::vector<char32_t>& codes) {
  ExportFont font = UnicodeFixture();
  const std::vector<ExportChar> glyphs = font.Chars;
  font.Chars.clear();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const ExportChar& from = glyphs[(i * 7 + 1) % glyphs.size()];
    font.Chars.push_back({codes[i], 0, from.Glyph, from.Advance});
  }
  return font;
}

std::vector<char32_t> Codes(std::initializer_list<CharRange> ranges) {
  std::vector<char32_t> codes;
  for (const CharRange& range : ranges)
    for (char32_t c = range.First; c <= range.Last; ++c) codes.push_back(c);
  return codes;
}

class GfxCodePageTest : public ::testing::TestWithParam<int> {};

TEST_P(GfxCodePageTest, EveryByteCodeDrawsAsTheDocumentDrewIt) {
  const auto doc = CodePageFixture(GetParam());
  const ExportResult result = ExportAs(*doc, "gfx", "font.h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const GfxFontDump font = CompileAndRead(result.Bytes, result.RomBytes).Font;
  EXPECT_EQ(font.First, 0x20u);
  EXPECT_EQ(font.Last, 0xFFu);
  EXPECT_EQ(font.YAdvance, static_cast<unsigned>(kFixtureCellHeight));
  const DecodedFont drawn = DrawEachByte(font);
  for (const auto& [code, glyph] : ExpectedByteCodes(*doc)) {
    SCOPED_TRACE(static_cast<int>(code));
    if (glyph.Ink.empty() && glyph.Advance == 0) continue;
    ASSERT_TRUE(drawn.contains(code));
    EXPECT_EQ(drawn.at(code), glyph);
  }
  // Bytes in the font's own code page: Cyrillic 0xC0..0xFF are letters there.
  const std::u32string bytes = U"Mij, gq! {x}\xC0\xE9\xFF";
  std::vector<std::uint8_t> written(bytes.begin(), bytes.end());
  GfxDisplay display(font);
  display.Print(written);
  EXPECT_EQ(display.Ink(), OnDisplay(PreviewLine(*doc, bytes)));
}

INSTANTIATE_TEST_SUITE_P(WesternAndCyrillic, GfxCodePageTest, ::testing::Values(0, 204));

TEST(GfxFontTest, HeaderNamesTheCodePageTheStringsMustUse) {
  const auto doc = CodePageFixture(204);
  EXPECT_NE(ExportAs(*doc, "gfx", "font.h").Bytes.find("Windows-1251 (Cyrillic)"),
            std::string::npos);
}

// setCursor(x, y) and a letter that stands on the baseline: its lowest row is the cursor's
// row, as with the fonts of the library's converter; a descender goes below it.
TEST(GfxFontTest, TheCursorRowIsTheLowestRowOfTheLettersOnTheBaseline) {
  ExportFont font = FontOf({'H', 'g'});
  GlyphBits h, g;
  for (int y = 2; y < kFixtureAscent; ++y) h.SetInk(1, y, true), h.SetInk(5, y, true);
  for (int y = 4; y < kFixtureAscent + 2; ++y) g.SetInk(3, y, true);
  font.Chars[0].Glyph = h;
  font.Chars[1].Glyph = g;
  const ExportResult result = BuildGfxFont(font, "font.h", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const GfxFontDump compiled = CompileAndRead(result.Bytes, result.RomBytes).Font;
  const auto lowestRow = [](const PixelSet& ink) {
    return std::max_element(ink.begin(), ink.end(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->second;
  };
  for (const auto& [byte, bottom] : {std::pair{'H', 20}, std::pair{'g', 22}}) {
    GfxDisplay display(compiled);
    display.SetCursor(7, 20);
    display.Write(static_cast<std::uint8_t>(byte));
    ASSERT_FALSE(display.Ink().empty()) << byte;
    EXPECT_EQ(lowestRow(display.Ink()), bottom) << byte;
  }
}

struct TextCase {
  std::string Name;
  std::vector<char32_t> Chars;  // the font's characters
  std::u32string Text;          // what the product's string says
  std::string Utf8;             // its bytes, when they are not the text's UTF-8
  std::u32string Drawn;         // what must show, when it is not the text
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.Name; }

class GfxUtf8Test : public ::testing::TestWithParam<TextCase> {};

// The string goes through the header's fontFromUtf8() and its bytes through write(); what
// shows is the text in the font's glyphs, on the rows of the converter's fonts.
TEST_P(GfxUtf8Test, AUtf8StringDrawsAsTyped) {
  const TextCase& c = GetParam();
  const ExportFont font = FontOf(c.Chars);
  const ExportResult result = BuildGfxFont(font, "font.h", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const std::string utf8 = c.Utf8.empty() ? Utf8(c.Text) : c.Utf8;
  const Compiled compiled = CompileAndRead(result.Bytes, result.RomBytes, {utf8});
  const std::vector<std::uint8_t> bytes = DumpedText(compiled.Dump, 0);
  GfxDisplay display(compiled.Font);
  display.Print(bytes);
  EXPECT_EQ(display.Ink(), OnDisplay(ExpectedText(font, c.Drawn.empty() ? c.Text : c.Drawn)));
  EXPECT_FALSE(display.Ink().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GfxUtf8Test,
    ::testing::Values(
        TextCase{"LatinOne", Codes({{0x20, 0x7E}, {0xA0, 0xFF}}), U"Humidité 45 °C", {}, {}},
        // Reached past 0xFF: ü, ß and é were lost, as the library reads first and last as
        // bytes.
        TextCase{"LatinAndExtendedA",
                 Codes({{0x20, 0x7E}, {0xDF, 0xFC}, {0x100, 0x17F}}),
                 U"Humidité, Größe, Łódź",
                 {},
                 {}},
        TextCase{"LatinAndCyrillic",
                 Codes({{0x20, 0x7E}, {0x400, 0x45F}}),
                 U"Влажность 45%, Humidity",
                 {},
                 {}},
        // 0x370..0x45F drew nothing at all: its first byte 0x70 lies above its last, 0x5F.
        TextCase{"GreekAndCyrillic", Codes({{0x370, 0x45F}}), U"ΑΒΓ αβγ Жж", {}, {}},
        // A font from U+0400 on drew only when the firmware wrote the low bytes of the code
        // points.
        TextCase{"CyrillicFrom0x400", Codes({{0x400, 0x45F}}), U"ЀЖЯяџ", {}, {}},
        TextCase{"FarApart", {'A', 'B', 0x20AC, 0x2103}, U"A€B℃", {}, {}},
        TextCase{"TwoLines", Codes({{0x20, 0x7E}, {0xE9, 0xE9}}), U"Temp 21\nHumidité", {}, {}},
        // Characters the font lacks are left out; a carriage return is ignored.
        TextCase{"MissingCharacters", Codes({{0x41, 0x5A}}), U"AB€C\rD", {}, U"ABCD"},
        // A byte out of place and a sequence cut short are left out.
        TextCase{"BrokenUtf8", Codes({{0x20, 0x7E}}), U"", "H\xE9llo\x80!\xE2\x82", U"Hllo!"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return test.param.Name; });

// As many characters as there are bytes to draw them by: every byte but 0x00, 0x0A and 0x0D
// has one, and each draws its own glyph.
TEST(GfxFontTest, EveryUsableByteCarriesACharacter) {
  const std::vector<char32_t> codes = Codes({{0x400, 0x400 + kGfxByteCapacity - 1}});
  const ExportFont font = FontOf(codes);
  const ExportResult result = BuildGfxFont(font, "font.h", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const std::u32string text(codes.begin(), codes.end());
  const Compiled compiled = CompileAndRead(result.Bytes, result.RomBytes, {Utf8(text)}, codes);
  std::vector<std::uint8_t> bytes = DumpedText(compiled.Dump, 0);
  ASSERT_EQ(bytes.size(), codes.size());
  GfxDisplay display(compiled.Font);
  display.Print(bytes);
  EXPECT_EQ(display.Ink(), OnDisplay(ExpectedText(font, text)));
  std::sort(bytes.begin(), bytes.end());
  EXPECT_EQ(std::adjacent_find(bytes.begin(), bytes.end()), bytes.end());
  EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(),
                          [](std::uint8_t b) { return b == 0 || b == '\n' || b == '\r'; }),
            0);
  std::size_t byteRows = 0;
  for (auto [row, end] = compiled.Dump.Rows.equal_range("byte"); row != end; ++row, ++byteRows)
    EXPECT_NE(row->second.at(1), 0) << row->second.at(0);
  EXPECT_EQ(byteRows, codes.size());
}

TEST(GfxFontTest, HeaderListsTheBytesOfTheCharacters) {
  const ExportFont font = FontOf(Codes({{0x20, 0x7E}, {0xE9, 0xE9}, {0x400, 0x45F}}));
  const std::string header = BuildGfxFont(font, "font.h", "").Bytes;
  EXPECT_NE(header.find(" * U+0020-U+007E = 0x20-0x7E\n"
                        " * U+00E9 = 0xE9\n"
                        " * U+0400-U+045F = 0x80-0xDF\n"),
            std::string::npos)
      << header;
}

// No glyph may take a byte that write() handles itself: a font's U+000A and U+000D are left
// out with a note, and a new line in a string still starts a new line.
TEST(GfxFontTest, LineControlsOfAFontAreLeftOutWithANote) {
  ExportFont font = FontOf({0x0A, 0x0D, 'A', 'B'});
  const ExportResult result = BuildGfxFont(font, "font.h", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  EXPECT_NE(result.Bytes.find("U+000A is left out: the library takes 0x0A as a new line"),
            std::string::npos);
  EXPECT_NE(result.Bytes.find("U+000D is left out"), std::string::npos);
  const Compiled compiled = CompileAndRead(result.Bytes, result.RomBytes, {"AB\nBA"}, {0x0A});
  EXPECT_EQ(compiled.Font.First, static_cast<unsigned>('A'));
  EXPECT_EQ(compiled.Dump.First("byte"), (std::vector<long long>{0x0A, 0}));
  GfxDisplay display(compiled.Font);
  display.Print(DumpedText(compiled.Dump, 0));
  std::erase_if(font.Chars, [](const ExportChar& c) { return c.Code < 0x20; });
  EXPECT_EQ(display.Ink(), OnDisplay(ExpectedText(font, U"AB\nBA")));
}

struct RefusalCase {
  std::string Name;
  std::vector<char32_t> Chars;
  std::string Count;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

std::vector<char32_t> FixtureCodes() {
  std::vector<char32_t> codes;
  for (const ExportChar& c : UnicodeFixture().Chars) codes.push_back(c.Code);
  return codes;
}

class GfxRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GfxRefusalTest, MoreCharactersThanBytesAreRefusedWithTheReason) {
  const ExportResult result = BuildGfxFont(FontOf(GetParam().Chars), "font.h", "");
  ASSERT_FALSE(result.Ok());
  EXPECT_TRUE(result.Bytes.empty());
  EXPECT_NE(result.Refusal.find("at most 253 characters"), std::string::npos) << result.Refusal;
  EXPECT_NE(result.Refusal.find("this one has " + GetParam().Count), std::string::npos)
      << result.Refusal;
  EXPECT_NE(result.Refusal.find("--chars"), std::string::npos) << result.Refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, GfxRefusalTest,
    ::testing::Values(RefusalCase{"OneTooMany", Codes({{0x400, 0x400 + kGfxByteCapacity}}), "254"},
                      RefusalCase{"LatinToExtendedA", Codes({{0x20, 0x17F}}), "352"},
                      RefusalCase{"CyrillicBlock", Codes({{0x400, 0x4FF}}), "256"},
                      RefusalCase{"TheWholeFixture", FixtureCodes(), "344"}),
    [](const ::testing::TestParamInfo<RefusalCase>& test) { return test.param.Name; });

// Names from the output name that would be a keyword, a reserved name or the library's own
// are changed, so the header still compiles.
TEST(GfxFontTest, OutputNamesThatWouldClashStillCompile) {
  const auto doc = CodePageFixture(0);
  for (const std::string name :
       {"int.h", "GFXfont.h", "PROGMEM.h", "main.h", "3d font.h", "_Bool.h"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteFile(dir / "gfx.h", kGfxDeclarations);
    WriteFile(dir / "out.h", ExportAs(*doc, "gfx", name).Bytes);
    WriteFile(dir / "use.c", "#include \"gfx.h\"\n#include \"out.h\"\n");
    EXPECT_EQ(CCompileProblems(dir.Path(), "use.c", StrictCFlags()), "");
  }
}

struct UnitsCase {
  std::string Name;
  Language Lang;
  bool Unicode;
};
void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.Name; }

class GfxTwoUnitsTest : public ::testing::TestWithParam<UnitsCase> {};

// Two files of one program draw with the font and a third only includes it: they compile
// with every warning an error and link, as the fonts of the library's converter do in C++.
TEST_P(GfxTwoUnitsTest, TheHeaderLinksFromSeveralFiles) {
  const UnitsCase& c = GetParam();
  const auto doc = CodePageFixture(0);
  const ExportResult result =
      c.Unicode ? BuildGfxFont(FontOf(Codes({{0x20, 0x7E}, {0x400, 0x45F}})), "font.h", "")
                : ExportAs(*doc, "gfx", "font.h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const std::string ext = c.Lang == Language::C ? ".c" : ".cpp";
  const std::string use =
      c.Unicode ? "  char line[16];\n  return fontFromUtf8(line, sizeof line, \"\\320\\226\")[0] +"
                : "  return";
  TempDir dir;
  WriteFile(dir / "gfx.h", kGfxDeclarations);
  WriteFile(dir / "font.h", result.Bytes);
  WriteFile(dir / ("main" + ext),
            "#include \"gfx.h\"\n#include \"font.h\"\nint other(void);\n"
            "int main(void) {\n" +
                use + " font.yAdvance + other();\n}\n");
  WriteFile(dir / ("other" + ext), "#include \"gfx.h\"\n#include \"font.h\"\nint other(void) {\n" +
                                       use + " fontGlyphs[1].xAdvance + fontBitmaps[0];\n}\n");
  WriteFile(dir / ("none" + ext), "#include \"gfx.h\"\n#include \"font.h\"\n");
  const std::vector<std::string> flags =
      c.Lang == Language::C ? StrictCFlags()
                            : std::vector<std::string>{"-std=c++11", "-Wall", "-Wextra", "-Werror"};
  EXPECT_EQ(LinkProblems(dir.Path(), {"main" + ext, "other" + ext, "none" + ext}, c.Lang, flags),
            "");
}

INSTANTIATE_TEST_SUITE_P(Languages, GfxTwoUnitsTest,
                         ::testing::Values(UnitsCase{"CodePageInC", Language::C, false},
                                           UnitsCase{"CodePageInCxx", Language::Cxx, false},
                                           UnitsCase{"UnicodeInC", Language::C, true},
                                           UnitsCase{"UnicodeInCxx", Language::Cxx, true}),
                         [](const ::testing::TestParamInfo<UnitsCase>& test) {
                           return test.param.Name;
                         });

}  // namespace
}  // namespace tobrin
