// The u8g2 font, compiled as C and read back by a decoder written from u8g2's description of
// its format: the 23-byte header, glyphs found as the library finds them (through the 'A' and
// 'a' starts, and through the jump table from 256 on), and each glyph's run-length bit stream
// drawn from the pen on the baseline.

#include <gtest/gtest.h>

#include <algorithm>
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
