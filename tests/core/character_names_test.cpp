/*
 * Looks up single codes in the installed Unicode database and compares the names with the
 * standard's, including codes that have no name of their own there.
 */
#include "font/character_names.h"

#include <gtest/gtest.h>

#include <string>

#include "font/unicode_font.h"

namespace tobrin {
namespace {

struct NameCase {
  char32_t code;
  const char* name;
};

class CharacterName : public ::testing::TestWithParam<NameCase> {};

// Names as the Unicode Standard gives them, from the installed database.
TEST_P(CharacterName, IsTheStandardsName) {
  const CharacterNames* names = InstalledCharacterNames();
  // Stops before the pointer is used when no database could be had, and shows the data file's
  // path.
  ASSERT_NE(names, nullptr) << kUnicodeDataFile;
  EXPECT_EQ(names->NameOf(GetParam().code), GetParam().name) << CodePointName(GetParam().code);
}

// A Hangul name follows from the offset from 0xAC00: 0xD4DB is 10459 = 17 * 588 + 16 * 28 + 15,
// which picks P, WI and LH. 0xD7A3 is the last syllable. Unassigned and private-use codes give an
// empty name, not an error.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterName,
    ::testing::Values(NameCase{0x41, "LATIN CAPITAL LETTER A"},
                      NameCase{0x416, "CYRILLIC CAPITAL LETTER ZHE"}, NameCase{0x20AC, "EURO SIGN"},
                      NameCase{0x2190, "LEFTWARDS ARROW"},
                      NameCase{0x0A, "LINE FEED (LF)"},  // a control character's old name
                      NameCase{0x4E00, "CJK UNIFIED IDEOGRAPH-4E00"},
                      NameCase{0x9FA5, "CJK UNIFIED IDEOGRAPH-9FA5"},
                      NameCase{0xAC00, "HANGUL SYLLABLE GA"},  // first of the block
                      NameCase{0xAC01, "HANGUL SYLLABLE GAG"},
                      NameCase{0xD4DB, "HANGUL SYLLABLE PWILH"},  // the standard's example
                      NameCase{0xD7A3, "HANGUL SYLLABLE HIH"}, NameCase{0x0378, ""},  // unassigned
                      NameCase{0xE000, ""}),                                          // private use
    [](const auto& param) { return "U" + CodePointName(param.param.code).substr(2); });

}  // namespace
}  // namespace tobrin
