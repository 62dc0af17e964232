/*
 * Checks how a byte of a charset is turned into a Unicode character, and the list of scripts that
 * names the charsets. One parameterised test compares CodePageToUnicode with an expected character
 * and is fed by three tables: known characters, bytes without a character of their own, and
 * charsets read as Western. A plain test then walks Scripts() and looks each entry up again
 * through FindScript, so list and lookup must agree.
 */
#include "font/code_pages.h"

#include <gtest/gtest.h>

#include <set>

namespace tobrin {
namespace {

struct Mapping {
  int Charset;
  std::uint8_t Code;
  char32_t Expected;
};
// GoogleTest calls this to print a row. The cast to int makes the byte appear as a number and not
// as a character.
void PrintTo(const Mapping& m, std::ostream* os) {
  *os << "charset " << m.Charset << " code " << int(m.Code);
}

class CodePageMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(CodePageMapping, ByteReadsAsTheCodePagesCharacter) {
  const Mapping& m = GetParam();
  EXPECT_EQ(CodePageToUnicode(m.Charset, m.Code), m.Expected)
      << "charset " << m.Charset << " code " << int(m.Code);
}

// The same byte can differ by charset: 0x80 is U+20AC in charset 0 and U+00C7 in 255.
INSTANTIATE_TEST_SUITE_P(KnownCharacters, CodePageMapping,
                         ::testing::Values(Mapping{0, 'A', U'A'}, Mapping{0, 0x00, 0x0000},
                                           Mapping{0, 0x80, 0x20AC}, Mapping{0, 0xC6, 0x00C6},
                                           Mapping{238, 0x8A, 0x0160}, Mapping{204, 0xC0, 0x0410},
                                           Mapping{204, 0xFF, 0x044F}, Mapping{161, 0xC1, 0x0391},
                                           Mapping{162, 0xD0, 0x011E}, Mapping{177, 0xE0, 0x05D0},
                                           Mapping{178, 0xC7, 0x0627}, Mapping{186, 0xC0, 0x0104},
                                           Mapping{163, 0xD2, 0x0309}, Mapping{222, 0xA1, 0x0E01},
                                           Mapping{255, 0xB0, 0x2591}, Mapping{255, 0x80, 0x00C7}));

// Bytes a code page leaves undefined stand for the control character of the same number.
INSTANTIATE_TEST_SUITE_P(UndefinedBytes, CodePageMapping,
                         ::testing::Values(Mapping{0, 0x81, 0x0081}, Mapping{0, 0x9D, 0x009D},
                                           Mapping{204, 0x98, 0x0098}, Mapping{161, 0xAA, 0x00AA},
                                           Mapping{177, 0xFF, 0x00FF}, Mapping{222, 0xDB, 0x00DB}));

// Symbol and numbers the import does not know read the byte as Western.
INSTANTIATE_TEST_SUITE_P(WesternFallback, CodePageMapping,
                         ::testing::Values(Mapping{kSymbolCharset, 0x80, 0x20AC},
                                           Mapping{kSymbolCharset, 'a', U'a'},
                                           Mapping{77, 0x80, 0x20AC}, Mapping{1, 0xC6, 0x00C6}));

TEST(Scripts, ListEveryScriptOnceWithWesternFirst) {
  const auto scripts = Scripts();
  ASSERT_FALSE(scripts.empty());
  EXPECT_EQ(scripts.front().Charset, kWesternCharset);
  EXPECT_STREQ(scripts.front().Name, "Western");
  std::set<int> charsets;
  for (const Script& script : scripts) {
    // insert() reports false for a charset already seen, which catches a script listed twice.
    EXPECT_TRUE(charsets.insert(script.Charset).second) << script.Name;
    ASSERT_EQ(FindScript(script.Charset), &*FindScript(script.Charset));
    EXPECT_STREQ(FindScript(script.Charset)->Name, script.Name);
  }
  EXPECT_EQ(charsets, (std::set<int>{0, 2, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255}));
  // Charset 1 has no script, though the fallback rows above still read its bytes as Western.
  EXPECT_EQ(FindScript(1), nullptr);
}

}  // namespace
}  // namespace tobrin
