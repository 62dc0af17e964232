// The one font model: a code-page font is the model with an encoding of its 256 byte codes,
// a Unicode font the model without one; both .tbrn layouts read into it and are written from
// it with the bytes of today's writers.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "font/code_pages.h"
#include "font/font_file.h"
#include "font/font_model.h"
#include "font/unicode_font_file.h"
#include "import/unicode_import.h"
#include "tests/support/glyph_records.h"

namespace tobrin {
namespace {

using testing::InkBlock;

// Width and height differ, so swapping them would show.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 11;

// Every code a glyph of its own inside the cell (some empty), names and settings set.
std::unique_ptr<FontDocument> Document(int charset) {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.CellWidth = kCellWidth;
  doc->Params.CellHeight = kCellHeight;
  doc->Params.FontSize = 12;
  doc->Params.Charset = charset;
  StoreText(doc->FontName, "Model Sans");
  StoreText(doc->OutFileName, "model.c");
  // A setting made here brings the settings block into the byte comparisons.
  doc->Settings.BaselineRow = 8;
  for (int code = 0; code < kGlyphCount; ++code) {
    // Codes divisible by 17 get an empty glyph, 16 in all. The arguments of the others repeat
    // together only after 396 codes, the least common multiple of 4, 3, 9 and 11, so no two of
    // them share all four; 'A' (65) gets 1, 2, 3 and 11.
    doc->Glyph(code) = code % 17 == 0 ? InkBlock(0, 0, 0, 0)
                                      : InkBlock(code % 4, code % 3, 1 + code % kCellWidth,
                                                 1 + code % kCellHeight);
  }
  return doc;
}

// The model keeps one glyph per character, so two bytes with the same character would lose a glyph
// on conversion. A set of 256 proves there is no such pair.
TEST(ByteEncodingTest, GivesEveryByteACharacterOfItsOwn) {
  for (const Script& script : Scripts()) {
    const ByteEncoding encoding = ByteEncodingOf(script.Charset);
    EXPECT_EQ(std::set<char32_t>(encoding.begin(), encoding.end()).size(), 256u) << script.Name;
    for (int code = 0; code < 0x20; ++code)
      EXPECT_EQ(encoding[static_cast<std::size_t>(code)], static_cast<char32_t>(code));
  }
}

struct EncodingCase {
  const char* Name;
  int Charset;
  int Code;
  char32_t Character;
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.Name; }

class ByteEncodingCaseTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ByteEncodingCaseTest, MapsTheByteToItsCharacter) {
  EXPECT_EQ(ByteEncodingOf(GetParam().Charset)[static_cast<std::size_t>(GetParam().Code)],
            GetParam().Character);
}

// The undefined byte 0x81 and the delete code 0x7F go to U+F000 plus the byte, so 0x81 becomes
// U+F081. That range is for private use, which keeps them apart from the characters of real text.
INSTANTIATE_TEST_SUITE_P(CodePages, ByteEncodingCaseTest,
                         ::testing::Values(EncodingCase{"WesternLetter", 0, 0x41, U'A'},
                                           EncodingCase{"WesternEuro", 0, 0x80, U'\u20AC'},
                                           EncodingCase{"WesternUndefinedByte", 0, 0x81, U'\uF081'},
                                           EncodingCase{"Delete", 0, 0x7F, U'\uF07F'},
                                           EncodingCase{"ControlCode", 0, 0x05, U'\u0005'},
                                           EncodingCase{"CyrillicA", 204, 0xC0, U'\u0410'}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(FontModelTest, KeepsCharactersAscendingAndReplacesAGlyphAtItsCharacter) {
  Font font;
  GlyphBitmap dot(3, 3);
  dot.SetInk(1, 1, true);
  // The characters go in out of order and U'b' twice: the list must come out sorted, and the
  // second U'b', the one with ink, must take the place of the blank one.
  font.Set(U'b', GlyphBitmap(3, 3));
  font.Set(U'a', dot);
  font.Set(U'\u4E00', GlyphBitmap(3, 3));
  font.Set(U'b', dot);
  EXPECT_EQ(std::vector<char32_t>(font.Characters().begin(), font.Characters().end()),
            (std::vector<char32_t>{U'a', U'b', U'\u4E00'}));
  ASSERT_NE(font.Find(U'b'), nullptr);
  EXPECT_TRUE(font.Find(U'b')->HasInk());
  EXPECT_TRUE(font.Remove(U'a'));
  EXPECT_FALSE(font.Remove(U'a'));
  EXPECT_EQ(font.Find(U'a'), nullptr);
  EXPECT_FALSE(font.CharacterOfByte(0x41));  // no code page
}

TEST(FontModelTest, ACodePageFontHoldsEachByteAtItsCharacterWithCellSizedGlyphs) {
  const auto doc = Document(0);
  const Font font = FontOf(*doc);
  ASSERT_TRUE(font.HasCodePage());
  EXPECT_EQ(font.Size(), 256u);
  const GlyphBitmap* a = font.GlyphOfByte('A');
  ASSERT_NE(a, nullptr);
  // Pointers are compared, not pixels: looking up by byte and by character must reach the same
  // stored glyph.
  EXPECT_EQ(a, font.Find(U'A'));
  EXPECT_EQ(a->Width(), kCellWidth);
  EXPECT_EQ(a->Height(), kCellHeight);
  EXPECT_EQ(a->InkColumns(), doc->Glyph('A').Width);
  EXPECT_EQ(a->InkRows(), doc->Glyph('A').Height);
  EXPECT_NE(font.GlyphOfByte(0x81), nullptr);
  EXPECT_EQ(font.GlyphOfByte(0x81), font.Find(U'\uF081'));
}

class CodePageFileTest : public ::testing::TestWithParam<int> {};

// Goes from document to model to bytes, then from bytes to model to bytes. The last check compares
// the model read from the bytes with the one made from the document, so neither route may add or
// drop anything the model's equality looks at.
TEST_P(CodePageFileTest, SavesByteForByteAsTheDocumentWriter) {
  const auto doc = Document(GetParam());
  const std::vector<std::byte> bytes = SerializeFontFile(*doc);
  EXPECT_TRUE(SerializeFontModel(FontOf(*doc)) == bytes);
  Font font;
  std::string error;
  ASSERT_TRUE(ReadFontModelBytes(font, bytes, &error)) << error;
  EXPECT_TRUE(font.HasCodePage());
  EXPECT_TRUE(SerializeFontModel(font) == bytes);
  EXPECT_TRUE(font == FontOf(*doc));
}

INSTANTIATE_TEST_SUITE_P(Scripts, CodePageFileTest, ::testing::Values(0, 2, 161, 204, 238));

std::unique_ptr<UnicodeFont> UnicodeFixture() {
  auto font = std::make_unique<UnicodeFont>();
  font->Params.CellWidth = kCellWidth;
  font->Params.CellHeight = kCellHeight;
  StoreText(font->FontName, "Model Unicode");
  font->Settings.BaselineRow = 9;
  // n runs from 2 for 'A' (65 modulo 7) to 6 for U+FFFD, so the last two arguments reach at most 8
  // and 9 and stay below the 9 by 11 cell.
  for (char32_t code : {U'A', U'\u00E9', U'\u0416', U'\u4E00', U'\uFFFD'}) {
    const int n = static_cast<int>(code % 7);
    font->Set(code, BitsOf(InkBlock(n % 3, n % 2, 2 + n, 3 + n)));
  }
  // A character without ink still counts: it must survive saving and reading for the sizes to
  // agree.
  font->Set(U' ', BitsOf(InkBlock(0, 0, 0, 0)));
  return font;
}

TEST(UnicodeFileTest, SavesByteForByteAsTheUnicodeWriter) {
  const auto unicode = UnicodeFixture();
  const std::vector<std::byte> bytes = SerializeUnicodeFontFile(*unicode);
  EXPECT_TRUE(SerializeFontModel(FontOf(*unicode)) == bytes);
  Font font;
  std::string error;
  // The same function reads both layouts, so it has to tell them apart by the bytes alone; a font
  // from this layout has no code page.
  ASSERT_TRUE(ReadFontModelBytes(font, bytes, &error)) << error;
  EXPECT_FALSE(font.HasCodePage());
  EXPECT_EQ(font.Size(), unicode->Size());
  EXPECT_TRUE(SerializeFontModel(font) == bytes);
}

struct RefusedCase {
  const char* Name;
  bool Unicode;
  std::size_t Keep;  // bytes of the whole file kept
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Name; }

class RefusedFileTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, RefusesWhatTheLayoutsReaderRefusesAndLeavesTheFont) {
  std::vector<std::byte> bytes = GetParam().Unicode ? SerializeUnicodeFontFile(*UnicodeFixture())
                                                    : SerializeFontFile(*Document(0));
  // Taking the smaller length means the file is only ever cut and never padded.
  bytes.resize(std::min(bytes.size(), GetParam().Keep));
  Font font;
  // A glyph put in first makes a wrongly cleared font differ from the copy; an empty font would
  // hide that.
  font.Set(U'x', GlyphBitmap(2, 2));
  const Font before = font;
  std::string error;
  EXPECT_FALSE(ReadFontModelBytes(font, bytes, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(font == before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RefusedFileTest,
                         ::testing::Values(RefusedCase{"CodePageCut", false, 1000},
                                           RefusedCase{"CodePageEmpty", false, 0},
                                           RefusedCase{"UnicodeCut", true, 620},
                                           RefusedCase{"UnicodeHeaderOnly", true, 100}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(FontModelTest, ConvertGivesTheSameGlyphsAtTheSameCharacters) {
  const auto doc = Document(204);
  UnicodeFont converted;
  ConvertToUnicodeFont(*doc, converted);
  const Font codePage = FontOf(*doc);
  const Font unicode = FontOf(converted);
  // Guards the loop, which would pass on an empty font. The bound lies below 256 and the loop
  // walks only the converted characters, so the conversion may leave some out.
  ASSERT_GT(unicode.Size(), 200u);
  for (char32_t character : unicode.Characters()) {
    ASSERT_NE(codePage.Find(character), nullptr) << static_cast<unsigned>(character);
    EXPECT_TRUE(*codePage.Find(character) == *unicode.Find(character))
        << static_cast<unsigned>(character);
  }
}

}  // namespace
}  // namespace tobrin
