// The u8g2 font, compiled as C and read back by a decoder written from u8g2's description of
// its format: the 23-byte header, glyphs found as the library finds them (through the 'A' and
// 'a' starts, and through the jump table from 256 on), and each glyph's run-length bit stream
// drawn from the pen on the baseline.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "export/c_array_text.h"
#include "export/u8g2_font_writer.h"
#include "font/code_page_encoding.h"
#include "tests/support/export_check.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

constexpr const char* kDump = R"(#include <stdio.h>
#include "font.c"
int main(void) {
  size_t i;
  printf("bytes");
  for (i = 0; i < sizeof font; ++i) printf(" %u", (unsigned)font[i]);
  printf("\n");
  return 0;
}
)";

class U8g2Reader {
 public:
  explicit U8g2Reader(std::vector<std::uint8_t> bytes) : font_(std::move(bytes)) {}

  int Byte(std::size_t at) const { return font_.at(at); }
  int Signed(std::size_t at) const { return static_cast<std::int8_t>(font_.at(at)); }
  unsigned Word(std::size_t at) const { return font_.at(at) << 8 | font_.at(at + 1); }

  // Where the glyph's bit stream starts, found as the library looks for it.
  std::optional<std::size_t> Find(char32_t code) const {
    std::size_t p = kHeader;
    if (code <= 255) {
      if (code >= 'a') {
        p += Word(19);
      } else if (code >= 'A') {
        p += Word(17);
      }
      for (;;) {
        if (Byte(p + 1) == 0) return std::nullopt;
        if (static_cast<char32_t>(Byte(p)) == code) return p + 2;
        p += static_cast<std::size_t>(Byte(p + 1));
      }
    }
    p += Word(21);
    std::size_t table = p;
    unsigned last = 0;
    do {
      p += Word(table);
      last = Word(table + 2);
      table += 4;
    } while (last < code);
    for (;;) {
      const unsigned e = Word(p);
      if (e == 0) return std::nullopt;
      if (e == code) return p + 3;
      p += static_cast<std::size_t>(Byte(p + 2));
    }
  }

  DecodedGlyph Decode(std::size_t at) const {
    bitAt_ = at * 8;
    const unsigned width = Bits(Byte(4)), height = Bits(Byte(5));
    const int x = SignedBits(Byte(6)), y = SignedBits(Byte(7));
    DecodedGlyph glyph;
    glyph.Advance = SignedBits(Byte(8));
    if (width == 0) return glyph;
    // Runs of paper and ink fill the box row by row, wrapping at its right edge.
    unsigned lx = 0, ly = 0;
    auto run = [&](unsigned length, bool ink) {
      for (unsigned i = 0; i < length; ++i) {
        if (ink)
          glyph.Ink.insert(
              {x + static_cast<int>(lx), static_cast<int>(ly) - static_cast<int>(height) - y});
        if (++lx == width) lx = 0, ++ly;
      }
    };
    for (int guard = 0; ly < height && guard < 100000; ++guard) {
      const unsigned paper = Bits(Byte(2)), ink = Bits(Byte(3));
      do {
        run(paper, false);
        run(ink, true);
      } while (Bits(1) != 0);
    }
    return glyph;
  }

 private:
  static constexpr std::size_t kHeader = 23;
  unsigned Bits(int count) const {
    unsigned value = 0;
    for (int i = 0; i < count; ++i, ++bitAt_)
      value |= static_cast<unsigned>(font_.at(bitAt_ / 8) >> (bitAt_ % 8) & 1u) << i;
    return value;
  }
  int SignedBits(int count) const { return static_cast<int>(Bits(count)) - (1 << (count - 1)); }

  std::vector<std::uint8_t> font_;
  mutable std::size_t bitAt_ = 0;
};

U8g2Reader CompileAndRead(const std::string& source, long long romBytes) {
  TempDir dir;
  EXPECT_EQ(Check32BitSize(dir.Path(), {{"font.c", source}}, "#include \"font.c\"", "sizeof font",
                           romBytes),
            "");
  const CompiledDump dump =
      CompileAndDump(dir.Path(), {{"font.c", source}, {"dump.c", kDump}}, StrictCFlags());
  EXPECT_TRUE(dump.Ok) << dump.Diagnostics;
  std::vector<std::uint8_t> bytes;
  for (long long b : dump.First("bytes")) bytes.push_back(static_cast<std::uint8_t>(b));
  return U8g2Reader(bytes);
}

// Every expected character is found and drawn as expected; nothing else is found.
void ExpectFont(const U8g2Reader& font, const DecodedFont& expected) {
  for (const auto& [code, glyph] : expected) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    const std::optional<std::size_t> at = font.Find(code);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(font.Decode(*at), glyph);
  }
  for (char32_t absent : {U'\x21', U'\x1FF', U'\x20AD', U'\xFFFE'}) {
    if (!expected.contains(absent)) {
      EXPECT_FALSE(font.Find(absent)) << static_cast<unsigned>(absent);
    }
  }
}

DecodedFont Found(const U8g2Reader& font, std::u32string_view text) {
  DecodedFont found;
  for (char32_t c : text)
    if (const auto at = font.Find(c)) found.emplace(c, font.Decode(*at));
  return found;
}

class U8g2CodePageTest : public ::testing::TestWithParam<int> {};

TEST_P(U8g2CodePageTest, EveryCharacterComesBackAtItsUnicodeCodePoint) {
  const auto doc = CodePageFixture(GetParam());
  const ExportResult result = ExportAs(*doc, "u8g2", "font.c");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const U8g2Reader font = CompileAndRead(result.Bytes, result.RomBytes);
  const DecodedFont expected = ExpectedUnicode(*doc);
  ExpectFont(font, expected);

  // The header's box is the union of the glyphs' ink, from the pen on the baseline.
  int left = 99, right = -99, top = 99, bottom = -99;
  for (const auto& [code, glyph] : expected) {
    for (const auto& [x, y] : glyph.Ink) {
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(font.Byte(9), right - left + 1);
  EXPECT_EQ(font.Byte(10), bottom - top + 1);
  EXPECT_EQ(font.Signed(11), left);
  EXPECT_EQ(font.Signed(12), -bottom - 1);

  // A UTF-8 line draws as the preview draws the same characters' bytes.
  const std::u32string text =
      GetParam() == 204 ? U"Mij, \x0416\x0430\x0440 \x044F!" : U"Mij, gq! \x00E9\x00FF";
  std::u32string bytes;
  for (char32_t c : text) bytes += static_cast<char32_t>(UnicodeToCodePage(GetParam(), c));
  EXPECT_EQ(DrawLine(Found(font, text), text), PreviewLine(*doc, bytes));
}

INSTANTIATE_TEST_SUITE_P(WesternAndCyrillic, U8g2CodePageTest, ::testing::Values(0, 204));

TEST(U8g2FontTest, UnicodeFontComesBackWhole) {
  const ExportFont font = UnicodeFixture();
  const ExportResult result = BuildU8g2Font(font, "font.c", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  ExpectFont(CompileAndRead(result.Bytes, result.RomBytes), ExpectedOf(font));
}

TEST(U8g2FontTest, ManyWideCharactersAreFoundThroughSeveralJumps) {
  ExportFont font = UnicodeFixture();
  font.Chars.clear();
  for (char32_t code = 0x100; code < 0x100 + 4 * kU8g2GlyphsPerJump + 37; ++code) {
    GlyphBits bits;
    bits.SetInk(static_cast<int>(code % 7), static_cast<int>(code % 11), true);
    bits.SetInk(static_cast<int>(code % 5), 12, true);
    font.Chars.push_back({code, 0, bits, 8});
  }
  const ExportResult result = BuildU8g2Font(font, "font.c", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const U8g2Reader back = CompileAndRead(result.Bytes, result.RomBytes);
  ExpectFont(back, ExpectedOf(font));
  EXPECT_EQ(back.Word(23 + back.Word(21) + 4 * 3 + 2), 0xFFFFu);  // four entries, the last open
}

TEST(U8g2FontTest, RunLengthWidthsAreTheSmallestChoice) {
  const auto doc = CodePageFixture(0);
  const ExportFont font = ExportFontOf(*doc, CharNumbering::UnicodeCodePoints);
  const ExportResult result = ExportAs(*doc, "u8g2", "font.c");
  std::size_t smallest = SIZE_MAX;
  for (int zero = 1; zero <= 8; ++zero)
    for (int one = 1; one <= 8; ++one)
      if (const auto bytes = U8g2FontBytes(font, zero, one); !bytes.empty())
        smallest = std::min(smallest, bytes.size());
  EXPECT_EQ(result.RomBytes, static_cast<std::int64_t>(smallest));
  // Wider runs than needed cost bytes: the widest choice is not the smallest here.
  EXPECT_LT(smallest, U8g2FontBytes(font, 8, 8).size());
}

// Fonts for the counted sizes: runs longer than the narrow widths hold (32 x 32 boxes of
// mostly paper), records that outgrow their length byte at some widths (noise), and enough
// characters past 255 for several jump blocks.
ExportFont SparseBlocksFont() {
  ExportFont font = UnicodeFixture();
  font.CellWidth = font.CellHeight = 32;
  font.Ascent = 26;
  font.Chars.clear();
  for (char32_t code = 0x41; code < 0x41 + 40; ++code) {
    GlyphBits bits;
    for (int i = 0; i < 6; ++i)
      bits.SetInk(static_cast<int>((code * 7 + i * 13) % 32), static_cast<int>(code * i % 32),
                  true);
    bits.SetInk(0, 0, true);
    for (int x = 0; x < static_cast<int>(code % 32); ++x)
      bits.SetInk(x, 31, true);  // a long ink run
    bits.SetInk(31, 30, true);
    bits.Width = bits.Height = 32;
    font.Chars.push_back({code, 0, bits, 33});
  }
  return font;
}

ExportFont NoiseFont() {
  ExportFont font = SparseBlocksFont();
  unsigned seed = 12345;
  for (ExportChar& c : font.Chars) {
    for (int x = 0; x < 32; ++x) {
      for (int y = 0; y < 32; ++y) {
        seed = seed * 1103515245u + 12345u;
        c.Glyph.SetInk(x, y, (seed >> 16) % 2 != 0);
      }
    }
  }
  return font;
}

ExportFont ManyWideFont() {
  ExportFont font = UnicodeFixture();
  for (char32_t code = 0x4E00; code < 0x4E00 + 3 * kU8g2GlyphsPerJump + 11; ++code)
    font.Chars.push_back({code, 0, font.Chars[code % 90].Glyph, 9});
  return font;
}

struct SizeCase {
  const char* Name;
  ExportFont (*Font)();
};

class U8g2CountedSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The export counts each choice of run-length widths instead of writing it; the count must be
// the written font's size, and nothing where the writer gives nothing.
TEST_P(U8g2CountedSizeTest, EveryWidthChoiceCountsTheBytesItWrites) {
  const ExportFont font = GetParam().Font();
  const std::array<std::size_t, 64> sizes = U8g2FontSizes(font);
  for (int zero = 1; zero <= 8; ++zero) {
    for (int one = 1; one <= 8; ++one) {
      EXPECT_EQ(sizes[(zero - 1) * 8 + one - 1], U8g2FontBytes(font, zero, one).size())
          << zero << " and " << one << " bits";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, U8g2CountedSizeTest,
    ::testing::Values(SizeCase{"CodePage",
                               [] {
                                 const auto doc = CodePageFixture(204);
                                 return ExportFontOf(*doc, CharNumbering::UnicodeCodePoints);
                               }},
                      SizeCase{"Unicode", UnicodeFixture}, SizeCase{"LongRuns", SparseBlocksFont},
                      SizeCase{"Noise", NoiseFont}, SizeCase{"ManyJumps", ManyWideFont}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.Name); });

// So the noise case above counts a choice the writer refuses too.
TEST(U8g2FontTest, NoiseOutgrowsItsRecordsWithTheWidestRuns) {
  EXPECT_TRUE(U8g2FontBytes(NoiseFont(), 8, 8).empty());
  EXPECT_TRUE(BuildU8g2Font(NoiseFont(), "font.c", "").Ok());
}

// Compiled on its own, without u8g2's header, the array must lie where the library reads it:
// in flash on AVR, where u8g2 reads fonts with pgm_read_byte (the test's avr/pgmspace.h makes
// PROGMEM a section of that name, as avr-libc's does); with the library's own section macro
// defined, that one places it.
struct SectionCase {
  const char* Name;
  std::vector<std::string> Flags;
  const char* Section;
};

class U8g2SectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(U8g2SectionTest, TheArrayLiesWhereTheLibraryReadsIt) {
  const auto doc = CodePageFixture(0);
  const ExportResult result = ExportAs(*doc, "u8g2", "font.c");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  TempDir dir;
  std::filesystem::create_directories(dir / "avr");
  WriteFile(dir / "avr" / "pgmspace.h",
            "#define PROGMEM __attribute__((__section__(\".progmem.data\")))\n");
  WriteFile(dir / "font.c", result.Bytes);
  std::vector<std::string> flags = StrictCFlags();
  flags.insert(flags.end(), GetParam().Flags.begin(), GetParam().Flags.end());
  EXPECT_EQ(SectionOfSymbol(dir.Path(), "font.c", flags, "font"), GetParam().Section);
}

INSTANTIATE_TEST_SUITE_P(Targets, U8g2SectionTest,
                         ::testing::Values(SectionCase{"Avr", {"-D__AVR__"}, ".progmem.data"},
                                           SectionCase{"Host", {}, ".rodata"},
                                           SectionCase{"AvrWithTheLibrarysMacro",
                                                       {"-D__AVR__",
                                                        "-DU8G2_FONT_SECTION(name)=__attribute__(("
                                                        "section(\".progmem.\" name)))"},
                                                       ".progmem.font"}),
                         [](const ::testing::TestParamInfo<SectionCase>& param) {
                           return std::string(param.param.Name);
                         });

TEST(U8g2FontTest, CharactersBeyondSixteenBitsAreRefused) {
  ExportFont font = UnicodeFixture();
  font.Chars.push_back({0x1F600, 0, {}, 4});
  const ExportResult result = BuildU8g2Font(font, "font.c", "");
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.Refusal.find("U+1F600"), std::string::npos) << result.Refusal;
}

TEST(U8g2FontTest, OutputNamesThatWouldClashStillCompile) {
  const auto doc = CodePageFixture(0);
  for (const std::string name : {"int.c", "u8g2_SetFont.c", "main.c", "3d font.c", "_Bool.c"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteFile(dir / "out.c", ExportAs(*doc, "u8g2", name).Bytes);
    WriteFile(dir / "use.c",
              "#include <stdint.h>\nvoid u8g2_SetFont(void *u8g2, const uint8_t *font);\n"
              "#include \"out.c\"\n");
    EXPECT_EQ(CCompileProblems(dir.Path(), "use.c", StrictCFlags()), "");
  }
}

}  // namespace
}  // namespace tobrin
