// The Adafruit GFX header, compiled as C and as C++ against declarations of our own and read
// back by a decoder written from gfxfont.h: each glyph's bits, packed row after row from a
// byte's top bit, placed by its offsets from the pen on the baseline.

#include <gtest/gtest.h>

#include <string>

#include "export/c_array_text.h"
#include "export/gfx_font_writer.h"
#include "tests/support/export_check.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

// The types gfxfont.h declares, and PROGMEM as a desktop build leaves it.
constexpr const char* kGfxDeclarations = R"(#include <stdint.h>
#define PROGMEM
typedef struct {
  uint16_t bitmapOffset;
  uint8_t width;
  uint8_t height;
  uint8_t xAdvance;
  int8_t xOffset;
  int8_t yOffset;
} GFXglyph;
typedef struct {
  uint8_t *bitmap;
  GFXglyph *glyph;
  uint16_t first;
  uint16_t last;
  uint8_t yAdvance;
} GFXfont;
)";

// Prints the GFXfont it reaches through the font record: "font first last yAdvance",
// "bitmap" with every byte, "glyph" with each entry's six fields.
constexpr const char* kDump = R"(#include <stdio.h>
#include "gfx.h"
#include "font.h"
int main(void) {
  const GFXfont *f = &font;
  unsigned i;
  printf("font %u %u %u\n", (unsigned)f->first, (unsigned)f->last, (unsigned)f->yAdvance);
  printf("bitmap");
  for (i = 0; i < sizeof fontBitmaps; ++i) printf(" %u", (unsigned)f->bitmap[i]);
  printf("\n");
  for (i = 0; i <= (unsigned)(f->last - f->first); ++i) {
    const GFXglyph *g = &f->glyph[i];
    printf("glyph %u %u %u %u %d %d\n", (unsigned)g->bitmapOffset, (unsigned)g->width,
           (unsigned)g->height, (unsigned)g->xAdvance, (int)g->xOffset, (int)g->yOffset);
  }
  return 0;
}
)";

struct GfxReadBack {
  int First = 0, Last = 0, YAdvance = 0;
  DecodedFont Glyphs;
};

// Draws each glyph as the library does: bits from bitmapOffset on, a new byte every eight,
// the top bit first; pixel (xOffset + x, yOffset + y) from the cursor.
GfxReadBack Decode(const CompiledDump& dump) {
  GfxReadBack font;
  const std::vector<long long> header = dump.First("font");
  font.First = static_cast<int>(header.at(0));
  font.Last = static_cast<int>(header.at(1));
  font.YAdvance = static_cast<int>(header.at(2));
  const std::vector<long long> bitmap = dump.First("bitmap");
  char32_t code = static_cast<char32_t>(font.First);
  for (auto [row, end] = dump.Rows.equal_range("glyph"); row != end; ++row, ++code) {
    const std::vector<long long>& g = row->second;
    std::size_t at = static_cast<std::size_t>(g[0]);
    DecodedGlyph glyph;
    glyph.Advance = static_cast<int>(g[3]);
    unsigned bits = 0;
    for (int y = 0, bit = 0; y < g[2]; ++y) {
      for (int x = 0; x < g[1]; ++x, ++bit) {
        if (bit % 8 == 0) bits = static_cast<unsigned>(bitmap.at(at++));
        if (bits & 0x80u)
          glyph.Ink.insert({static_cast<int>(g[4]) + x, static_cast<int>(g[5]) + y});
        bits <<= 1;
      }
    }
    // An empty entry stands for a code the font lacks.
    if (glyph.Advance != 0 || !glyph.Ink.empty()) font.Glyphs.emplace(code, glyph);
  }
  return font;
}

GfxReadBack CompileAndDecode(const std::string& header, long long romBytes) {
  TempDir dir;
  EXPECT_EQ(Check32BitSize(dir.Path(), {{"gfx.h", kGfxDeclarations}, {"font.h", header}},
                           "#include \"gfx.h\"\n#include \"font.h\"",
                           "sizeof fontBitmaps + sizeof fontGlyphs", romBytes),
            "");
  const CompiledDump dump = CompileAndDump(
      dir.Path(), {{"gfx.h", kGfxDeclarations}, {"font.h", header}, {"dump.c", kDump}},
      StrictCFlags());
  EXPECT_TRUE(dump.Ok) << dump.Diagnostics;
  // Arduino sketches are C++: the header must compile there as well.
  WriteFile(dir / "sketch.cpp", "#include \"gfx.h\"\n#include \"font.h\"\n");
  EXPECT_EQ(
      CxxCompileProblems(dir.Path(), "sketch.cpp", {"-std=c++11", "-Wall", "-Wextra", "-Werror"}),
      "");
  return dump.Ok ? Decode(dump) : GfxReadBack{};
}

const std::u32string kLine = U"Mij, gq! {x}";

class GfxCodePageTest : public ::testing::TestWithParam<int> {};

TEST_P(GfxCodePageTest, EveryByteCodeComesBackAsTheDocumentDrewIt) {
  const auto doc = CodePageFixture(GetParam());
  const ExportResult result = ExportAs(*doc, "gfx", "font.h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const GfxReadBack font = CompileAndDecode(result.Bytes, result.RomBytes);
  EXPECT_EQ(font.First, 0x20);
  EXPECT_EQ(font.Last, 0xFF);
  EXPECT_EQ(font.YAdvance, kFixtureCellHeight);
  const DecodedFont expected = ExpectedByteCodes(*doc);
  for (const auto& [code, glyph] : expected) {
    SCOPED_TRACE(static_cast<int>(code));
    ASSERT_TRUE(font.Glyphs.contains(code));
    EXPECT_EQ(font.Glyphs.at(code), glyph);
  }
  // Bytes in the font's own code page: Cyrillic 0xC0..0xFF are letters there.
  const std::u32string bytes = kLine + U"\xC0\xE9\xFF";
  EXPECT_EQ(DrawLine(font.Glyphs, bytes), PreviewLine(*doc, bytes));
}

INSTANTIATE_TEST_SUITE_P(WesternAndCyrillic, GfxCodePageTest, ::testing::Values(0, 204));

TEST(GfxFontTest, HeaderNamesTheCodePageTheStringsMustUse) {
  const auto doc = CodePageFixture(204);
  EXPECT_NE(ExportAs(*doc, "gfx", "font.h").Bytes.find("Windows-1251 (Cyrillic)"),
            std::string::npos);
}

TEST(GfxFontTest, UnicodeRangeComesBackWithItsGaps) {
  const ExportFont font = SelectChars(UnicodeFixture(), std::vector<CharRange>{{0x391, 0x44F}});
  const ExportResult result = BuildGfxFont(font, "font.h", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const GfxReadBack back = CompileAndDecode(result.Bytes, result.RomBytes);
  EXPECT_EQ(back.First, 0x391);
  EXPECT_EQ(back.Last, 0x44F);
  DecodedFont expected = ExpectedOf(font);
  // Glyphs without ink and a zero advance cannot be told from gaps; the fixture has none.
  EXPECT_EQ(back.Glyphs, expected);
  EXPECT_FALSE(back.Glyphs.contains(0x3A2));
}

TEST(GfxFontTest, FarApartCharactersAreRefusedWithTheRangeTheyWouldTake) {
  const ExportResult result = BuildGfxFont(UnicodeFixture(), "font.h", "");
  ASSERT_FALSE(result.Ok());
  EXPECT_TRUE(result.Bytes.empty());
  EXPECT_NE(result.Refusal.find("0x0020-0x20AC"), std::string::npos) << result.Refusal;
  EXPECT_NE(result.Refusal.find("--chars"), std::string::npos) << result.Refusal;
}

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

}  // namespace
}  // namespace tobrin
