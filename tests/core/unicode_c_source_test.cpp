#include "export/unicode_c_source_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/unicode_c_engine.h"

namespace tobrin {
namespace {

// A font of the given characters in a 6 x 5 cell; character c has ink at column c % 6 of row
// c % 5 and a width of c % 6 + 1.
ExportFont FontOf(const std::vector<char32_t>& codes) {
  UnicodeFont font;
  font.Params.CellWidth = 6;
  font.Params.CellHeight = 5;
  for (char32_t code : codes) {
    GlyphBits glyph;
    glyph.SetInk(static_cast<int>(code % 6), static_cast<int>(code % 5), true);
    MeasureGlyph(font, glyph);
    font.Set(code, glyph);
  }
  return ExportFontOf(font);
}

struct PlanCase {
  const char* name;
  std::vector<char32_t> codes;
  std::vector<CharTable> tables;
};

class TablePlan : public ::testing::TestWithParam<PlanCase> {};

// A gap of one character costs one 8-byte entry, less than a 12-byte table: filled. Two cost
// 16 bytes: a new table.
TEST_P(TablePlan, FillsOnlyGapsCheaperThanANewTable) {
  EXPECT_EQ(PlanCharTables(FontOf(GetParam().codes)), GetParam().tables);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TablePlan,
    ::testing::Values(
        PlanCase{"Empty", {}, {}}, PlanCase{"One", {0x20AC}, {{0x20AC, 0x20AC}}},
        PlanCase{"Run", {'A', 'B', 'C'}, {{'A', 'C'}}},
        PlanCase{"GapOfOne", {'A', 'B', 'D'}, {{'A', 'D'}}},
        PlanCase{"GapOfTwo", {'A', 'B', 'E'}, {{'A', 'B'}, {'E', 'E'}}},
        PlanCase{"EdgesOfThePlane", {0x20, 0xFFFE, 0xFFFF}, {{0x20, 0x20}, {0xFFFE, 0xFFFF}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UnicodeCSource, FilledGapsDrawNothingAndTheRomIsCountedByTable) {
  const ExportFont font = FontOf({'A', 'C', 'D', 0x20AC, 0xFFFF});
  // Tables A..D (4 entries, B filled), U+20AC, U+FFFF; every glyph 1 byte x 5 rows.
  const UnicodeRomCost rom = UnicodeExportRomCost(font);
  EXPECT_EQ(rom.TableCount, 3);
  EXPECT_EQ(rom.Tables, 3 * 12);
  EXPECT_EQ(rom.CharInfo, 6 * 8);
  EXPECT_EQ(rom.Bitmaps, 5 * 5);

  testing::TempDir dir;
  ASSERT_EQ(WriteUnicodeCSource(font, dir / "f.c", "f.c", "7", ""), WriteResult::Written);
  const testing::UnicodeCFont drawn =
      testing::DrawThroughChain(dir / "f.c", {'A', 'B', 'C', 'D', 'E', 0x20AC, 0xFFFF, 0x20});
  ASSERT_TRUE(drawn.Ok) << drawn.Diagnostics;
  EXPECT_EQ(drawn.Tables, (std::vector<std::pair<unsigned, unsigned>>{
                              {'A', 'D'}, {0x20AC, 0x20AC}, {0xFFFF, 0xFFFF}}));
  EXPECT_EQ(drawn.Missing, (std::vector<char32_t>{'B', 'E', 0x20}));
  for (const ExportChar& c : font.Chars) {
    const testing::CGlyphBits& got = drawn.Glyphs.at(c.Code);
    EXPECT_EQ(got.XSize, static_cast<int>(c.Code % 6) + 1);
    EXPECT_EQ(got.XDist, static_cast<int>(c.Code % 6) + 2);  // width and the default gap of 1
    // The one ink pixel where the font put it.
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool ink = x == static_cast<int>(c.Code % 6) && y == static_cast<int>(c.Code % 5);
        EXPECT_EQ(got.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)],
                  ink ? 'X' : '_');
      }
    }
  }
}

TEST(UnicodeCSource, AFontWithoutCharactersStillCompiles) {
  testing::TempDir dir;
  ASSERT_EQ(WriteUnicodeCSource(FontOf({}), dir / "e.c", "e.c", "7", ""), WriteResult::Written);
  const testing::UnicodeCFont drawn = testing::DrawThroughChain(dir / "e.c", {'A'});
  ASSERT_TRUE(drawn.Ok) << drawn.Diagnostics;
  EXPECT_TRUE(drawn.Tables.empty());
  EXPECT_EQ(drawn.Missing, std::vector<char32_t>{'A'});
}

}  // namespace
}  // namespace tobrin
