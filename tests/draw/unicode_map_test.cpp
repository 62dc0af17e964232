// The Unicode character map on a surface: only the rows the font uses, in code point order,
// each row's cells as the code-page map draws them, missing characters hatched, the selection
// framed, and a position on the map read back as its code point.
#include "draw/unicode_map.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/draw/draw_test_support.h"

namespace tobrin::draw {
namespace {

using testing::Picture;
using testing::PictureOf;

GlyphBits BitsOfPicture(const Picture& rows) {
  GlyphBits bits;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      if (rows[y][x] == '#') bits.SetInk(x, y, true);
    }
  }
  return bits;
}

// U+0041 and U+0410 a diagonal, U+0042 a bar, U+20AC a dot; rows U+0040, U+0410, U+20A0.
UnicodeFont SmallFont() {
  UnicodeFont font;
  font.Params.CellWidth = 3;
  font.Params.CellHeight = 3;
  const GlyphBits diagonal = BitsOfPicture({"#..", ".#.", "..#"});
  font.Set(U'A', diagonal);
  font.Set(U'B', BitsOfPicture({"###", "...", "###"}));
  font.Set(U'\u0410', diagonal);
  font.Set(U'\u20AC', BitsOfPicture({"...", ".#.", "..."}));
  return font;
}

constexpr CellSize kCell{3, 3};

TEST(UnicodeMapRows, HoldOnlyTheRowsTheFontUsesInCodePointOrder) {
  const UnicodeMapRows rows(SmallFont());
  ASSERT_EQ(rows.Count(), 3u);
  EXPECT_EQ(rows.StartOf(0), U'\u0040');
  EXPECT_EQ(rows.StartOf(1), U'\u0410');
  EXPECT_EQ(rows.StartOf(2), U'\u20A0');

  struct Case {
    char32_t code;
    std::optional<std::size_t> row;
  };
  for (const Case& c : std::initializer_list<Case>{{U'\u0040', 0},
                                                   {U'\u004F', 0},
                                                   {U'\u0050', std::nullopt},
                                                   {U'\u041F', 1},
                                                   {U'\u0400', std::nullopt},
                                                   {U'\u20AF', 2},
                                                   {U'\uFFFF', std::nullopt}}) {
    EXPECT_EQ(rows.RowOf(c.code), c.row) << std::hex << static_cast<unsigned>(c.code);
  }
  EXPECT_TRUE(UnicodeMapRows(UnicodeFont{}).Empty());
}

// The first five cells of the rows: U+0040 missing (hatched), U+0041 and U+0042 drawn, U+0043
// and U+0044 hatched; the next row starts at U+0410, framed as the selection.
TEST(UnicodeMap, DrawsHeldGlyphsBetweenTheGridAndHatchesMissingCells) {
  const UnicodeFont font = SmallFont();
  Surface map(80, 40);
  map.FillRect(0, 0, 80, 40, 7);  // what was there before must not show
  DrawUnicodeMapRows(map, font, UnicodeMapRows(font), 0, kCell, U'\u0410');

  EXPECT_EQ(PictureOf(map, 0, 0, 21, 10), (Picture{
                                              "---------------------",
                                              "--..-#..-###--..--..-",
                                              "-...-.#.-...-...-...-",
                                              "-..--..#-###-..--..--",
                                              "rrrrr----------------",
                                              "r#..r-..--..--..--..-",
                                              "r.#.r...-...-...-...-",
                                              "r..#r..--..--..--..--",
                                              "rrrrr----------------",
                                              "--..--..--..--..--..-",
                                          }));
  // U+20AC in column 12 of the third row; the closing lines at x = 64 and y = 12.
  EXPECT_EQ(PictureOf(map, 48, 8, 53, 13), (Picture{"-----", "-...-", "-.#.-", "-...-", "-----"}));
  EXPECT_EQ(PictureOf(map, 60, 11, 66, 13), (Picture{"-..--.", "-----."}));
  EXPECT_EQ(PictureOf(map, 65, 0, 80, 40), testing::Repeat(std::string(15, '.'), 40));
  EXPECT_EQ(PictureOf(map, 0, 13, 80, 40), testing::Repeat(std::string(80, '.'), 27));
}

// Scrolled by one row on a surface one row high: only U+0410's row, and a selection out of
// view draws no frame.
TEST(UnicodeMap, DrawsOnlyTheRowsInViewFromTheFirstOneAsked) {
  const UnicodeFont font = SmallFont();
  Surface map(70, 7);
  ASSERT_EQ(VisibleUnicodeRows(map.Height(), kCell), 1);
  DrawUnicodeMapRows(map, font, UnicodeMapRows(font), 1, kCell, U'A');
  EXPECT_EQ(PictureOf(map, 0, 0, 9, 7), (Picture{"---------", "-#..--..-", "-.#.-...-", "-..#-..--",
                                                 "---------", ".........", "........."}));
  // Past the last row: white.
  DrawUnicodeMapRows(map, font, UnicodeMapRows(font), 3, kCell, U'A');
  EXPECT_EQ(PictureOf(map), testing::Repeat(std::string(70, '.'), 7));
}

TEST(UnicodeMap, PositionsReadBackAsTheCodePointOfTheirCell) {
  const UnicodeMapRows rows(SmallFont());
  struct Case {
    std::size_t first;
    int x, y;
    std::optional<char32_t> code;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 0, 0, U'\u0040'},
           {0, 5, 1, U'\u0041'},
           {0, 4, 4, U'\u0411'},  // a grid line belongs to the cell after it
           {0, 63, 11, U'\u20AF'},
           {0, 64, 0, std::nullopt},
           {0, 0, 12, std::nullopt},
           {0, -1, 0, std::nullopt},
           {2, 0, 0, U'\u20A0'},
           {2, 0, 4, std::nullopt},
       }) {
    EXPECT_EQ(UnicodeCodeAt(rows, c.first, kCell, c.x, c.y), c.code)
        << c.first << " " << c.x << "," << c.y;
  }
}

// A glyph of 32 x 32 fills its cell to the last row and column.
TEST(UnicodeMap, FullCellsDrawEveryRowAndColumn) {
  UnicodeFont font;
  GlyphBits full;
  for (int x = 0; x < kGlyphSide; ++x) full.Columns[static_cast<std::size_t>(x)] = ~0u;
  font.Set(U'\u00C0', full);
  Surface map(MapSide(32), MapSide(32));
  DrawUnicodeMapRows(map, font, UnicodeMapRows(font), 0, {32, 32}, std::nullopt);
  EXPECT_EQ(PictureOf(map, 0, 0, 34, 34),
            testing::Join({{std::string(34, '-')},
                           testing::Repeat("-" + std::string(32, '#') + "-", 32),
                           {std::string(34, '-')}}));
}

}  // namespace
}  // namespace tobrin::draw
