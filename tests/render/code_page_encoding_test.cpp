// Typed text through a font's code page: each character its byte, characters the code page
// lacks marked and listed once, malformed UTF-8 never mistaken for a character.
#include "font/code_page_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font/code_pages.h"

namespace tobrin {
namespace {

constexpr int kNone = kNotInCodePage;

struct EncodingCase {
  const char* Name;
  int Charset;
  std::string Utf8;
  std::vector<int> Codes;
  std::u32string Missing;
};

class TextEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TextEncoding, GivesTheCodePagesBytes) {
  const EncodingCase& c = GetParam();
  const EncodedText encoded = EncodeText(c.Charset, std::string_view(c.Utf8));
  EXPECT_EQ(encoded.Codes, c.Codes);
  EXPECT_EQ(encoded.Missing, c.Missing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEncoding,
    ::testing::Values(
        EncodingCase{"Ascii", 0, "Ab 1", {'A', 'b', ' ', '1'}, U""},
        EncodingCase{"WesternEuroAndLatin1", 0, "\xE2\x82\xAC\xC3\xA9", {0x80, 0xE9}, U""},
        EncodingCase{"CyrillicLetters", 204, "\xD0\x81\xD0\xB6", {0xA8, 0xE6}, U""},
        EncodingCase{"CyrillicInWestern", 0, "a\xD0\xB6\xD0\xB6", {'a', kNone, kNone}, U"\u0436"},
        EncodingCase{"MissingListedOnceInOrder",
                     204,
                     "\xC3\xA9x\xE2\x98\x83\xC3\xA9",
                     {kNone, 'x', kNone, kNone},
                     U"\u00E9\u2603"},
        EncodingCase{"GreekInGreek", 161, "\xCE\xA9", {0xD9}, U""},
        EncodingCase{"ControlCharacter", 0, "\t", {9}, U""},
        EncodingCase{"TruncatedSequence", 0, "a\xC3", {'a', kNone}, U"\uFFFD"},
        EncodingCase{"OverlongSlash", 0, "\xC0\xAF", {kNone}, U"\uFFFD"},
        EncodingCase{"StrayContinuation", 0, "\x80z", {kNone, 'z'}, U"\uFFFD"}),
    [](const ::testing::TestParamInfo<EncodingCase>& test) { return test.param.Name; });

// Every byte of every code page comes back as itself, but where two bytes share a character.
TEST(TextEncoding, RoundTripsEveryByteOfEveryCodePage) {
  for (const Script& script : Scripts()) {
    for (int code = 0; code < 256; ++code) {
      const char32_t character = CodePageToUnicode(script.Charset, static_cast<std::uint8_t>(code));
      const int back = UnicodeToCodePage(script.Charset, character);
      ASSERT_NE(back, kNone) << script.Name << " " << code;
      EXPECT_EQ(CodePageToUnicode(script.Charset, static_cast<std::uint8_t>(back)), character);
      EXPECT_LE(back, code) << script.Name;
    }
  }
}

// The preview's default line is drawn whole by a font of its script.
// Each script shows a font by letters of its own: all in its code page, different from every
// other script's, and none of them the Western code page's but for the shared "Aa" (where a
// Latin-looking А а once stood for Cyrillic).
TEST(TextEncoding, ScriptLettersAreTheScriptsOwn) {
  for (const Script& script : Scripts()) {
    SCOPED_TRACE(script.Name);
    const std::string letters = ScriptLetters(script.Charset);
    const EncodedText encoded = EncodeText(script.Charset, letters);
    EXPECT_TRUE(encoded.Missing.empty());
    EXPECT_EQ(encoded.Codes.size(), 10u);
    if (script.Charset == kWesternCharset || script.Charset == kSymbolCharset) continue;
    EXPECT_NE(letters, ScriptLetters(kWesternCharset));
    int foreign = 0;
    for (std::size_t i = 2; i < encoded.Codes.size(); ++i) {
      const char32_t character =
          CodePageToUnicode(script.Charset, static_cast<std::uint8_t>(encoded.Codes[i]));
      foreign += UnicodeToCodePage(kWesternCharset, character) == kNotInCodePage ? 1 : 0;
    }
    EXPECT_GE(foreign, 4);
  }
  for (const char* own : {"\u0411", "\u0416", "\u0429", "\u042F"}) {  // Б Ж Щ Я
    EXPECT_NE(ScriptLetters(204).find(own), std::string::npos);
  }
  for (const char* own : {"\u03A9", "\u03BB"}) {  // Ω λ
    EXPECT_NE(ScriptLetters(161).find(own), std::string::npos);
  }
}

TEST(TextEncoding, SampleTextLiesInsideItsCodePage) {
  for (const Script& script : Scripts()) {
    const std::string sample = SampleText(script.Charset);
    const EncodedText encoded = EncodeText(script.Charset, std::string_view(sample));
    EXPECT_TRUE(encoded.Missing.empty()) << script.Name;
    EXPECT_GT(encoded.Codes.size(), 40u) << script.Name;
    EXPECT_NE(sample.find("0123456789"), std::string::npos) << script.Name;
  }
  EXPECT_NE(SampleText(204), SampleText(0));
}

TEST(TextEncoding, Utf8OfWritesEachLength) {
  EXPECT_EQ(Utf8Of(U'A'), "A");
  EXPECT_EQ(Utf8Of(U'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(Utf8Of(U'\u2603'), "\xE2\x98\x83");
  EXPECT_EQ(Utf8Of(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace tobrin
