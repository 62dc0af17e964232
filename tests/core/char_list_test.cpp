/*
 * Runs the character-list parsers over small tables of cases, one parameterised suite for each
 * kind of outcome. ParseCharList yields a set of characters, and ParseCharRanges yields the ranges
 * in the order written. Both get the same short block list, written to a temporary file and read
 * back through ReadUnicodeBlocks, so block names and counts don't depend on the installed
 * database; only the last part of the first test looks at that one. CharactersOfText needs no
 * blocks and takes its set from UTF-8 text. A refusal is an empty result plus a message, and the
 * bad cases compare that message whole.
 */
#include "font/char_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "font/unicode_font.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

// Three blocks as the database writes them, with its comments and a block beyond the plane.
std::vector<UnicodeBlock> FixtureBlocks() {
  testing::TempDir dir;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // ReadUnicodeBlocks opens the file. A named stream could still hold the text in its buffer at
  // that point.
  std::ofstream(dir / "Blocks.txt") << "# Blocks-15.0.0.txt\n"
                                       "# @missing: 0000..10FFFF; No_Block\n\n"
                                       "0000..007F; Basic Latin\n"
                                       "0370..03FF; Greek and Coptic  # a comment\n"
                                       "2190..21FF; Arrows\n"
                                       "10000..1007F; Linear B Syllabary\n";
  std::string error;
  auto blocks = ReadUnicodeBlocks(dir / "Blocks.txt", &error);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
  // function that returns one. On failure the empty list below goes to the caller, whose own
  // checks then fail.
  EXPECT_TRUE(blocks) << error;
  return blocks.value_or(std::vector<UnicodeBlock>{});
}

TEST(UnicodeBlocks, AreReadFromTheDatabaseFileWithinThePlane) {
  const std::vector<UnicodeBlock> blocks = FixtureBlocks();
  // Four block lines go in and three come out: Linear B starts at 0x10000, one past the last code
  // of the plane, 0xFFFF.
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[1].Name, "Greek and Coptic");
  EXPECT_EQ(blocks[1].First, 0x370u);
  EXPECT_EQ(blocks[1].Last, 0x3FFu);
  EXPECT_EQ(BlockOf(blocks, 0x2192)->Name, "Arrows");
  // 0x0400 is the first code after Greek and Coptic (0x3FF) and lies before Arrows (0x2190), so it
  // falls in a gap, and a gap gives a null pointer.
  EXPECT_EQ(BlockOf(blocks, 0x0400), nullptr);
  std::string error;
  EXPECT_FALSE(ReadUnicodeBlocks("/nonexistent/Blocks.txt", &error));
  EXPECT_EQ(error, "Can't read the Unicode block names from /nonexistent/Blocks.txt");

  // The installed database names the blocks users ask for.
  const std::span<const UnicodeBlock> installed = UnicodeBlocks();
  // Searched by name and not by index, since the positions depend on the database that is
  // installed.
  for (const char* name : {"Latin-1 Supplement", "Latin Extended-A", "Cyrillic",
                           "General Punctuation", "Currency Symbols", "Box Drawing"}) {
    EXPECT_TRUE(std::any_of(installed.begin(), installed.end(), [&](const UnicodeBlock& b) {
      return b.Name == name;
    })) << name;
  }
}

struct SpecCase {
  const char* name;
  const char* list;
  // The exact size of the set. The two lists below are only samples, so this number is what
  // catches a stray character that neither of them mentions.
  std::size_t count;
  std::vector<char32_t> holds;
  std::vector<char32_t> lacks;
};

class CharList : public ::testing::TestWithParam<SpecCase> {};

TEST_P(CharList, ChoosesTheseCharacters) {
  std::string error;
  const std::optional<CharSet> set = ParseCharList(GetParam().list, FixtureBlocks(), &error);
  // Stops here on a refusal, as the lines below dereference the set; the parser's message tells
  // why.
  ASSERT_TRUE(set) << error;
  EXPECT_EQ(set->Count(), GetParam().count);
  for (char32_t c : GetParam().holds) EXPECT_TRUE(set->Contains(c)) << CodePointName(c);
  for (char32_t c : GetParam().lacks) EXPECT_FALSE(set->Contains(c)) << CodePointName(c);
}

// The counts, worked out: 0x20-0x7E is 95 codes, and two singles make 97. U+41 repeats a code of
// 0x41..0x43, so 3 remain. Basic Latin has 128 codes less 33 controls, 95, and 0x370-0x3FF has
// 144. Arrows has 112, and the range inside it adds none. Ten digits, 65..67 and a-c make 16.
// 0x20-0x41 is 34 codes, and of 0xD7FF-0xE000 only the two ends are no surrogates. The code page
// case lacks 0xC0 because the set holds Unicode codes: byte 0xC0 of cp1251 stands for U+0410.
INSTANTIATE_TEST_SUITE_P(
    Table, CharList,
    ::testing::Values(
        SpecCase{"RangesAndSingles",
                 "U+0020-U+007E,U+00B0,U+20AC",
                 97,
                 {0x20, 0x7E, 0xB0, 0x20AC},
                 {0x7F, 0x1F}},
        SpecCase{"DotsLowerCaseAndSpaces", " u+0041..u+0043 , U+41 ", 3, {'A', 'C'}, {'D'}},
        // Blocks by loose name; their control characters are left out.
        SpecCase{"BlocksByName",
                 "basic_latin,GREEK AND COPTIC",
                 95 + 144,
                 {' ', '~', 0x3A9},
                 {0x0, 0x1F, 0x7F}},
        SpecCase{"BlockAndRangeOverlap", "Arrows,U+2190-U+2193", 112, {0x2190, 0x21FF}, {}},
        // cp1251's printable characters: 224 codes less 0x7F and the undefined 0x98.
        SpecCase{"CodePage", "cp1251", 222, {0x410, 0x44F, 0x20AC, 0x2116}, {0xC0}},
        // lv_font_conv's hex ranges and decimal numbers, and the ends in any notation.
        SpecCase{"HexAndDecimalRanges",
                 "0x30-0x39,65..67,U+0061-0x63",
                 16,
                 {'0', '9', 'A', 'C', 'a', 'c'},
                 {'/', ':', 'D', 'd'}},
        SpecCase{"ControlsAndSurrogatesLeftOut",
                 "U+0000-U+0041,U+D7FF-U+E000",
                 34 + 2,
                 {' ', 'A', 0xD7FF, 0xE000},
                 {0x0, 0xD800, 0xDFFF}}),
    [](const auto& param) { return std::string(param.param.name); });

// Used for both parsers' refusals, here and in BadCharRanges below.
struct BadSpec {
  const char* name;
  const char* list;
  const char* error;
};

class BadCharList : public ::testing::TestWithParam<BadSpec> {};

TEST_P(BadCharList, IsRefusedNamingTheItem) {
  std::string error;
  EXPECT_FALSE(ParseCharList(GetParam().list, FixtureBlocks(), &error));
  // The whole message is compared, so a change of wording in the parser has to be made in these
  // tables too.
  EXPECT_EQ(error, GetParam().error);
}

// A single bad item refuses the whole list, even after a good one such as Basic Latin. A range is
// refused when just its end leaves the plane. Of several matching names at most eight are written
// out and the rest counted: cp125 starts the nine pages cp1250 to cp1258, hence "and 1 more".
// Empty items are skipped, so " , " is refused for choosing nothing and not for its form.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCharList,
    ::testing::Values(
        BadSpec{"UnknownName", "Basic Latin,Klingon",
                "'Klingon' is no U+XXXX range, code page (cp1252) or Unicode block name"},
        BadSpec{"BadHex", "U+00G0", "'U+00G0' is not a number or a range FIRST-LAST"},
        BadSpec{"BadDecimal", "48-5x", "'48-5x' is not a number or a range FIRST-LAST"},
        BadSpec{"HexBeyondPlane", "0x10000", "'0x10000' reaches beyond U+FFFF"},
        // The start of several names is refused with their names.
        BadSpec{"StartOfSeveralNames", "b",
                "'b' is the start of several names: Basic Latin, Baltic (cp1257); give more of "
                "one"},
        BadSpec{"StartOfManyCodePages", "cp125",
                "'cp125' is the start of several names: cp1252, cp1250, cp1251, cp1253, cp1254, "
                "cp1255, cp1256, cp1257 and 1 more; give more of one"},
        BadSpec{"BeyondPlane", "U+0020-U+10000", "'U+0020-U+10000' reaches beyond U+FFFF"},
        BadSpec{"Backwards", "U+007E-U+0020", "'U+007E-U+0020' runs backwards"},
        BadSpec{"Nothing", " , ", "no characters chosen"}),
    [](const auto& param) { return std::string(param.param.name); });

// Names in any case, by the start only one name has, and a code page by its script's name
// (a block of the same name first): each list chooses what its twin does.
struct SameChoice {
  const char* name;
  const char* list;
  const char* twin;
};

class SameCharList : public ::testing::TestWithParam<SameChoice> {};

TEST_P(SameCharList, ChoosesWhatItsTwinChooses) {
  std::string error;
  const std::optional<CharSet> set = ParseCharList(GetParam().list, FixtureBlocks(), &error);
  ASSERT_TRUE(set) << error;
  const std::optional<CharSet> twin = ParseCharList(GetParam().twin, FixtureBlocks(), &error);
  ASSERT_TRUE(twin) << error;
  // Two empty sets would be equal as well, so the comparison below proves something only when
  // characters were chosen.
  EXPECT_GT(set->Count(), 0u);
  EXPECT_EQ(set->Codes(), twin->Codes());
}

// "greek" is both a script's whole name and the start of Greek and Coptic, and the whole name
// wins, giving cp1253. "greek a" fits only the block. The decimal numbers 48..57 are 0x30 to 0x39,
// the digits.
INSTANTIATE_TEST_SUITE_P(Table, SameCharList,
                         ::testing::Values(SameChoice{"BlockInAnyCase", "ARROWS", "Arrows"},
                                           SameChoice{"StartOfABlock", "arr", "Arrows"},
                                           SameChoice{"StartOfABlockWithSpaces", "greek a",
                                                      "Greek and Coptic"},
                                           SameChoice{"CodePageInAnyCase", "CP1251", "cp1251"},
                                           SameChoice{"CodePageByScript", "greek", "cp1253"},
                                           SameChoice{"StartOfAScript", "viet", "cp1258"},
                                           SameChoice{"HexRange", "0x30-0x39", "U+0030-U+0039"},
                                           SameChoice{"DecimalRange", "48..57", "U+0030-U+0039"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CharactersOfText, AByteOrderMarkIsNoCharacter) {
  std::string error;
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows: "\xBFAB" would be read as one escape. The text below is split before "C" and "5" for
  // the same reason.
  const std::optional<CharSet> set = CharactersOfText(
      "\xEF\xBB\xBF"
      "AB",
      &error);
  ASSERT_TRUE(set) << error;
  EXPECT_EQ(set->Codes(), (std::vector<char32_t>{'A', 'B'}));
}

TEST(CharactersOfText, AreExactlyTheTextsCharactersWithoutLineEnds) {
  std::string error;
  const std::optional<CharSet> set = CharactersOfText(
      "25 \xC2\xB0"
      "C\n\xE2\x82\xAC"
      "5\r\n",
      &error);
  ASSERT_TRUE(set) << error;
  // The codes come in ascending order and without duplicates: the text has "5" twice and the list
  // once, and the space that stands third in the text comes first.
  EXPECT_EQ(set->Codes(), (std::vector<char32_t>{' ', '2', '5', 'C', 0xB0, 0x20AC}));
  // A cut sequence, an overlong form and an encoded surrogate are no UTF-8.
  for (const char* bad : {"ab\xE2\x82", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_FALSE(CharactersOfText(bad, &error)) << bad;
  }
  // The loop leaves the message of its last string, the surrogate, whose bad sequence starts at
  // byte 0. The position reported for the cut sequence after "ab" is not compared.
  EXPECT_EQ(error, "the text is not UTF-8 (byte 0)");
}

// The export's list of output numbers: the same items, with hex and decimal numbers as well,
// control characters and planes beyond the first kept, the ranges in the order given.
struct RangesCase {
  const char* name;
  const char* list;
  std::vector<CharRange> ranges;
};

class CharRanges : public ::testing::TestWithParam<RangesCase> {};

TEST_P(CharRanges, AreTheNumbersAsGiven) {
  std::string error;
  const std::optional<std::vector<CharRange>> ranges =
      ParseCharRanges(GetParam().list, FixtureBlocks(), &error);
  ASSERT_TRUE(ranges) << error;
  // Compares the ranges one by one and in order, so sorting or merging them in the parser would
  // fail here.
  EXPECT_EQ(*ranges, GetParam().ranges);
}

// A single number becomes a range with equal ends, as 160 gives {160, 160}. Controls are kept when
// given as numbers, 0x00-0x1F, but not when a name brings them in: Basic Latin is cut to
// 0x20-0x7E.
INSTANTIATE_TEST_SUITE_P(
    Table, CharRanges,
    ::testing::Values(RangesCase{"HexDecimalAndUnicode",
                                 "0x20-0x7E,160,U+410-u+44F",
                                 {{0x20, 0x7E}, {160, 160}, {0x410, 0x44F}}},
                      RangesCase{"InTheOrderGivenWithControlsAndOtherPlanes",
                                 "0x1F600, 0x00-0x1F ,0X10FFFF",
                                 {{0x1F600, 0x1F600}, {0x00, 0x1F}, {0x10FFFF, 0x10FFFF}}},
                      RangesCase{"DotsAndEmptyItems", ",0x41..0x43,,", {{0x41, 0x43}}},
                      // Names as the Unicode font's list takes them, as their runs.
                      RangesCase{
                          "BlockNames", "arrows,Basic Latin", {{0x2190, 0x21FF}, {0x20, 0x7E}}}),
    [](const auto& param) { return std::string(param.param.name); });

class BadCharRanges : public ::testing::TestWithParam<BadSpec> {};

TEST_P(BadCharRanges, AreRefusedNamingTheItem) {
  std::string error;
  EXPECT_FALSE(ParseCharRanges(GetParam().list, FixtureBlocks(), &error));
  EXPECT_EQ(error, GetParam().error);
}

// The upper limit here is U+10FFFF, where ParseCharList stops at U+FFFF. U+0000041 is refused for
// its seven digits although its value would be 0x41, and "-5" is not read as a negative number. In
// "0x20,0x110000" the message names only the item at fault.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCharRanges,
    ::testing::Values(
        BadSpec{"OpenEnd", "0x20-", "'0x20-' is not a number or a range FIRST-LAST"},
        BadSpec{"UnknownName", "Klingon",
                "'Klingon' is no U+XXXX range, code page (cp1252) or Unicode block name"},
        BadSpec{"Negative", "-5", "'-5' is not a number or a range FIRST-LAST"},
        BadSpec{"SevenHexDigits", "U+0000041", "'U+0000041' is not a number or a range FIRST-LAST"},
        BadSpec{"BeyondUnicode", "0x20,0x110000", "'0x110000' reaches beyond U+10FFFF"},
        BadSpec{"Backwards", "0x7E-0x20", "'0x7E-0x20' runs backwards"},
        BadSpec{"Nothing", "", "no characters chosen"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tobrin
