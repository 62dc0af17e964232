/*
 * Exports small fonts built in memory and compares the C source text with exact bytes in code page
 * 1251. Most of the text checks start from a blank font, give it some ink or another name, build
 * the source and split it into CR LF lines. Since the blocks of one export have equal length, the
 * block and the table entry of a code are found by arithmetic alone, so a line added to or taken
 * from the layout shifts these lookups. Other tests call the row, width, advance, comment and tag
 * functions directly, and the last ones write real files to a temporary folder.
 */
#include "export/c_source_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/c_source_text.h"
#include "tests/support/cp1251.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ReadWholeFile;
using testing::TempDir;
using testing::ToCp1251;
using testing::WithoutTimeStamp;

constexpr int kHeadLines = 25;  // the opening comment and the declarations before the arrays

// The file's lines without their CR LF. Fails the test on a line end that is not CR LF.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    // Without this stop, adding 2 to npos would wrap around and the loop would start again near
    // the beginning. The lines found so far are still returned.
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end in CR LF";
      break;
    }
    lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos)
        << "lone CR or LF in line " << lines.size();
    from = end + 2;
  }
  return lines;
}

// Every glyph starts without ink, so its entry reads width 0, advance 8 / 3 = 2 and one byte per
// row. The name and size 9 make up the "acMono9" that the expected array names start with.
std::unique_ptr<FontDocument> MonoFont(int cellHeight = 8) {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Mono");
  doc->Params.FontSize = 9;
  doc->Params.CellWidth = 8;
  doc->Params.CellHeight = cellHeight;
  return doc;
}

// The lines of the bitmap block of one code: header, rows, "};" and the empty line.
std::vector<std::string> BlockOf(const std::vector<std::string>& lines, int code, int rows) {
  // A block is its rows plus three lines, and the first one belongs to code 32. With 8 rows, code
  // 33 starts at 25 + 1 * 11 = 36. The row count must equal the cell height the source was built
  // with, or the lookup lands inside another block.
  const auto first = lines.begin() + kHeadLines + (code - 32) * (rows + 3);
  return {first, first + rows + 3};
}

// The table follows the 224 blocks, and the 1 steps over its opening line. With 8 rows, the entry
// of code 32 is at 25 + 224 * 11 + 1 = 2490.
std::string EntryOf(const std::vector<std::string>& lines, int code, int rows) {
  return lines[static_cast<std::size_t>(kHeadLines + 224 * (rows + 3) + 1 + (code - 32))];
}

// Ink in column 1 gives width 2, hence advance 3 and one byte per row. The array still has 8
// elements, one for each row of the cell, although the glyph's own Height is 7.
TEST(CSourceWriterTest, ReproducesTheWorkedExample) {
  auto doc = MonoFont();
  GlyphRecord& glyph = doc->Glyph(0x21);
  for (int y : {0, 1, 2, 3, 4, 6}) glyph.Pixel(1, y) = kInk;
  glyph.Width = 2;
  glyph.Height = 7;

  const std::string source = BuildCSource(*doc, "GUI_FontMono_9_0.c", "3F0A", "now");
  const std::string block = ToCp1251(
      "GUI_FLASH  const unsigned char acMono9_3F0A_0021[8]={//символ с кодом 0021\r\n"
      "_X______, // 0\r\n_X______, // 1\r\n_X______, // 2\r\n_X______, // 3\r\n"
      "_X______, // 4\r\n________, // 5\r\n_X______, // 6\r\n________, // 7\r\n"
      "};\r\n\r\n");
  EXPECT_NE(source.find(block), std::string::npos);
  EXPECT_NE(source.find("\r\n   { 2, 3, 1, (void GUI_FLASH *)&acMono9_3F0A_0021 },\r\n"),
            std::string::npos);
}

TEST(CSourceWriterTest, WritesTheFixedLinesByteForByte) {
  auto doc = MonoFont();
  const std::string source = BuildCSource(*doc, "GUI_FontMono_9_0.c", "3F0A", "12/15/26 03:25:48");
  // The sizes below count bytes of the exported file. The Cyrillic text has to be converted first,
  // since it takes one byte per letter in code page 1251 but two in UTF-8.
  const std::string opening =
      ToCp1251("/*\r\nC файл сгенерирован Конвертером шрифтов v1.0\r\nВремя:  ");
  ASSERT_EQ(opening.size(), 58u);
  EXPECT_EQ(source.substr(0, 58 + 17), opening + "12/15/26 03:25:48");

  const std::vector<std::string> lines = SplitLines(source);
  ASSERT_GT(lines.size(), 25u);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Made with Tobrin");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "Author: the Tobrin developers");
  EXPECT_EQ(lines[7].rfind("Contact: ", 0), 0u);
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], ToCp1251("Файл: GUI_FontMono_9_0.c (по умолчанию)"));
  EXPECT_EQ(lines[10], ToCp1251("Шрифт: Mono"));
  EXPECT_EQ(lines[11], ToCp1251("Размер: 9"));
  EXPECT_EQ(lines[12], ToCp1251("Высота (получившаяся): 8"));

  const std::string declarations = ToCp1251(
      "*/\r\n\r\n#include \"GUI.H\"\r\n#ifndef GUI_FLASH\r\n#define GUI_FLASH\r\n#endif\r\n\r\n"
      "//Следующую строку следует включать в любой файл, использующий этот шрифт.\r\n"
      "//Лучше всего добавить её в GUI.H, так как эта информация теперь содержится там.\r\n"
      "\r\n");
  ASSERT_EQ(declarations.size(), 232u);
  const std::string afterComment = source.substr(source.find("\r\n*/\r\n") + 2);
  EXPECT_EQ(afterComment.substr(0, 232), declarations);
  EXPECT_EQ(afterComment.substr(232, 52),
            "extern const GUI_FONT GUI_FontMono_9_0;\r\n\r\nGUI_FLASH");

  // The comparison is anchored at the end of the source, so it also fails when anything follows
  // the last line. It starts with the entry of code 255, which ties the end of the table to the
  // structures behind it.
  const std::string tail = ToCp1251(
      "   { 0, 2, 1, (void GUI_FLASH *)&acMono9_3F0A_00FF },\r\n"
      "};\r\n"
      "GUI_FLASH const GUI_FONT_PROP GUI_FontMono_9_0Prop_3F0A= {\r\n"
      " 32, //первый символ\r\n"
      " 255, //последний символ\r\n"
      "&GUI_FontMono_9_0_3F0A_CharInfo[0], //адрес первого символа\r\n"
      "(void GUI_FLASH *)0 }; //указатель на следующую GUI_FONT_PROP\r\n"
      "\r\n"
      "GUI_FLASH const GUI_FONT GUI_FontMono_9_0 = {\r\n"
      " GUI_FONTTYPE_PROP, //тип шрифта - пропорциональный \r\n"
      "8, //высота шрифта\r\n"
      "8, //пространство по оси y\r\n"
      " 1, // увеление по x\r\n"
      " 1, // увеление по y\r\n"
      "(void GUI_FLASH *)&GUI_FontMono_9_0Prop_3F0A };\r\n");
  ASSERT_GE(source.size(), tail.size());
  EXPECT_EQ(source.substr(source.size() - tail.size()), tail);
  EXPECT_EQ(EntryOf(lines, 32, 8), "   { 0, 2, 1, (void GUI_FLASH *)&acMono9_3F0A_0020 },");
  // The table opens right behind the last block: 25 + 224 * 11 = 2489, one line before the entry
  // of code 32.
  EXPECT_EQ(lines[kHeadLines + 224 * 11],
            "GUI_FLASH const GUI_CHARINFO GUI_FontMono_9_0_3F0A_CharInfo[224] = {");
}

TEST(CSourceWriterTest, HoldsOneBlockAndOneEntryForEachCodeFrom32To255) {
  auto doc = MonoFont(5);
  const std::vector<std::string> lines = SplitLines(BuildCSource(*doc, "f.c", "ABCD", "now"));
  // After the head come 224 blocks of 5 rows plus 3 lines, the table's opening line and its 224
  // entries. The last 14 lines are the table's "};", five lines of GUI_FONT_PROP, an empty line
  // and seven lines of GUI_FONT, which makes 2056 in all.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kHeadLines + 224 * (5 + 3) + 1 + 224 + 14));
  for (int code = 32; code <= 255; ++code) {
    // Four hex digits and the terminating zero; the codes here end at 00FF.
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04X", code);
    const std::string name = std::string("acMono9_ABCD_") + hex;
    EXPECT_EQ(BlockOf(lines, code, 5).front(), "GUI_FLASH  const unsigned char " + name +
                                                   "[5]=" + ToCp1251("{//символ с кодом ") + hex);
    EXPECT_EQ(EntryOf(lines, code, 5), "   { 0, 2, 1, (void GUI_FLASH *)&" + name + " },");
  }
  const std::string all = BuildCSource(*doc, "f.c", "ABCD", "now");
  // 001F and 0100 are the neighbours just outside the range 32 to 255, so a loop that runs one
  // code too far at either end is noticed.
  EXPECT_EQ(all.find("_001F"), std::string::npos);
  EXPECT_EQ(all.find("_0100"), std::string::npos);
}

// The result stays between 8 and 32: zero and negative widths still take one byte, and a width of
// 200 is held to the four bytes a 32-column glyph can fill. In between, 17 needs a third byte and
// gives 24.
TEST(ByteWidthBitsTest, RoundsUpToWholeBytes) {
  const std::vector<std::pair<int, int>> cases = {{-3, 8},  {0, 8},   {1, 8},   {8, 8},
                                                  {9, 16},  {16, 16}, {17, 24}, {24, 24},
                                                  {25, 32}, {32, 32}, {200, 32}};
  for (auto [width, bits] : cases) EXPECT_EQ(ByteWidthBits(width), bits) << "width " << width;
}

struct WidthCase {
  int width;
  int cellHeight;
  std::string row0;  // ink in columns 0..width-1 of row 0
  int bytesPerRow;
};
void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << "width " << c.width << ", cell height " << c.cellHeight;
}

class GlyphWidthTest : public ::testing::TestWithParam<WidthCase> {};

// The element count is bytes per row times cell height: width 12 in a cell 14 high gives 2 * 14 =
// 28. The same bytes per row must appear in the table entry, because a reader of the bitmap steps
// from row to row by it.
TEST_P(GlyphWidthTest, WritesWholeBytesOfPatternAndMatchingCounts) {
  const WidthCase& c = GetParam();
  auto doc = MonoFont(c.cellHeight);
  doc->Params.CellWidth =
      kGlyphSide;  // every width's ink inside the cell, which the export cuts to
  GlyphRecord& glyph = doc->Glyph(65);
  for (int x = 0; x < c.width; ++x) glyph.Pixel(x, 0) = kInk;
  glyph.Width = static_cast<std::uint8_t>(c.width);

  const std::vector<std::string> lines = SplitLines(BuildCSource(*doc, "f.c", "0001", "now"));
  const std::vector<std::string> block = BlockOf(lines, 65, c.cellHeight);
  EXPECT_NE(block[0].find("_0041[" + std::to_string(c.bytesPerRow * c.cellHeight) + "]="),
            std::string::npos);
  EXPECT_EQ(block[1], c.row0 + " // 0");
  // Row 1 has no ink, so it must have the same number of bytes as row 0 with each X turned into an
  // underscore.
  std::string paperRow = c.row0;
  std::replace(paperRow.begin(), paperRow.end(), 'X', '_');
  EXPECT_EQ(block[2], paperRow + " // 1");
  // These two lines confirm that the block ends where the arithmetic of BlockOf expects it.
  EXPECT_EQ(block.back(), "");
  EXPECT_EQ(block[block.size() - 2], "};");
  EXPECT_EQ(EntryOf(lines, 65, c.cellHeight),
            "   { " + std::to_string(c.width) + ", " + std::to_string(c.width + 1) + ", " +
                std::to_string(c.bytesPerRow) + ", (void GUI_FLASH *)&acMono9_0001_0041 },");
}

// The widths lie on and just past the byte limits: 8 fills one byte and 9 opens a second, likewise
// 16 and 17, 24 and 25. At 32 the row is full.
INSTANTIATE_TEST_SUITE_P(
    Widths, GlyphWidthTest,
    ::testing::Values(WidthCase{8, 8, "XXXXXXXX,", 1}, WidthCase{9, 8, "XXXXXXXX,X_______,", 2},
                      WidthCase{10, 8, "XXXXXXXX,XX______,", 2},
                      WidthCase{12, 14, "XXXXXXXX,XXXX____,", 2},
                      WidthCase{16, 8, "XXXXXXXX,XXXXXXXX,", 2},
                      WidthCase{17, 9, "XXXXXXXX,XXXXXXXX,X_______,", 3},
                      WidthCase{24, 8, "XXXXXXXX,XXXXXXXX,XXXXXXXX,", 3},
                      WidthCase{25, 32, "XXXXXXXX,XXXXXXXX,XXXXXXXX,X_______,", 4},
                      WidthCase{32, 7, "XXXXXXXX,XXXXXXXX,XXXXXXXX,XXXXXXXX,", 4}));

TEST(GlyphRowsTest, ReadsOnlyZeroAsInkAndOnlyRowsInsideTheCell) {
  auto doc = MonoFont(4);
  GlyphRecord glyph{};
  // The value-initialised record holds zeros, and zero is ink, so the pixels must be set to paper
  // before single ones are inked.
  glyph.Pixels.fill(kPaper);
  glyph.Width = 3;  // one byte per row; columns 3..7 are still read from the record
  glyph.Pixel(0, 0) = kInk;
  glyph.Pixel(1, 0) = 1;     // paper left by the editor's toggle
  glyph.Pixel(2, 0) = 254;   // any non-zero value is paper
  glyph.Pixel(7, 1) = kInk;  // beyond Width, inside the byte
  glyph.Pixel(8, 1) = kInk;  // beyond the byte: not written
  glyph.Pixel(3, 4) = kInk;  // row 4 is outside a cell 4 high
  glyph.Pixel(3, 31) = kInk;

  std::string rows;
  WriteGlyphRows(*doc, glyph, rows);
  EXPECT_EQ(rows, "X_______, // 0\r\n_______X, // 1\r\n________, // 2\r\n________, // 3\r\n");
}

// A width of 0 still yields one byte per row, and the pixels of that byte are read from the
// record. That is why the ink in column 0 appears although the width does not cover it. Measuring
// comes first to show that such ink now counts as width 1.
TEST(GlyphRowsTest, ShowsInkOfColumnZeroInAGlyphOfWidthZero) {
  auto doc = MonoFont(2);
  GlyphRecord glyph{};
  glyph.Pixels.fill(kPaper);
  glyph.Pixel(0, 1) = kInk;
  MeasureGlyph(*doc, glyph);
  ASSERT_EQ(glyph.Width, 1);
  glyph.Width = 0;  // as a file measured before column 0 counted still holds it
  std::string rows;
  WriteGlyphRows(*doc, glyph, rows);
  EXPECT_EQ(rows, "________, // 0\r\nX_______, // 1\r\n");
}

struct AdvanceCase {
  int width;
  int cellWidth;
  int advance;
};

// Glyphs with ink ignore the cell: width 7 gives 8. Without ink the cell width is divided by 3 and
// rounded down, so 32 gives 10 and 5 gives 1. The result is never below 1, which matters for cell
// widths 2 and 0, where the division gives 0.
TEST(GlyphAdvanceTest, IsWidthPlusOneOrAThirdOfTheCellForEmptyGlyphs) {
  const std::vector<AdvanceCase> cases = {{1, 32, 2},   {7, 8, 8}, {32, 32, 33}, {0, 32, 10},
                                          {0, 8, 2},    {0, 5, 1}, {0, 2, 1},    {0, 0, 1},
                                          {200, 32, 33}};  // a Width no measuring gives is held to
                                                           // the 32 columns there are
  for (const AdvanceCase& c : cases) {
    FontDocument doc;
    doc.Params.CellWidth = c.cellWidth;
    GlyphRecord glyph{};
    glyph.Width = static_cast<std::uint8_t>(c.width);
    EXPECT_EQ(GlyphAdvance(doc, glyph), c.advance) << c.width << " in a cell " << c.cellWidth;
  }
}

TEST(GlyphRowsTest, NeverReadsPastTheBlockWhateverTheCellHeight) {
  auto doc = MonoFont(40);  // no file holds this, but the writer must stay inside the record
  GlyphRecord glyph{};
  std::string rows;
  WriteGlyphRows(*doc, glyph, rows);
  // One line end per row written: the 40 rows asked for are cut to the 32 that the record holds.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 32);
}

struct NameCase {
  std::string outputName;
  std::string fontName;
  std::string fontIdentifier;
  std::string arrayName;  // of code 0x41
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.outputName << " / " << c.fontName; }

class IdentifierTest : public ::testing::TestWithParam<NameCase> {};

// Each name takes two paths. The opening comment shows it as it was given, while the identifiers
// use a cleaned form, which has to be the same in the declaration, the definitions and the
// references or the file would not compile. Cell height 1 makes each array a single element.
TEST_P(IdentifierTest, BuildsValidCIdentifiersAndKeepsTheCommentText) {
  const NameCase& c = GetParam();
  auto doc = MonoFont(1);
  StoreText(doc->FontName, c.fontName);
  const std::string source = BuildCSource(*doc, c.outputName, "0ABC", "now");
  const std::vector<std::string> lines = SplitLines(source);
  const std::string& id = c.fontIdentifier;

  EXPECT_EQ(lines[9], ToCp1251("Файл: ") + c.outputName + ToCp1251(" (по умолчанию)"));
  EXPECT_EQ(lines[10], ToCp1251("Шрифт: ") + c.fontName);
  EXPECT_EQ(lines[23], "extern const GUI_FONT " + id + ";");
  EXPECT_NE(source.find("GUI_CHARINFO " + id + "_0ABC_CharInfo[224] = {"), std::string::npos);
  EXPECT_NE(source.find("GUI_FONT_PROP " + id + "Prop_0ABC= {"), std::string::npos);
  EXPECT_NE(source.find("\r\n&" + id + "_0ABC_CharInfo[0],"), std::string::npos);
  EXPECT_NE(source.find("GUI_FONT " + id + " = {"), std::string::npos);
  EXPECT_NE(source.find("(void GUI_FLASH *)&" + id + "Prop_0ABC };"), std::string::npos);
  EXPECT_NE(source.find("unsigned char " + c.arrayName + "[1]="), std::string::npos);
  EXPECT_NE(source.find("(void GUI_FLASH *)&" + c.arrayName + " },"), std::string::npos);
}

// A final ".c" is dropped and characters not allowed in an identifier become underscores, so "my
// font-1.c" gives my_font_1. A leading digit gets an underscore in front, as in _8x13, but the
// array name needs none because it begins with "ac". The last case has five bytes above 127, each
// replaced by one underscore.
INSTANTIATE_TEST_SUITE_P(
    Names, IdentifierTest,
    ::testing::Values(
        NameCase{"GUI_FontMono_8_0.c", "Mono", "GUI_FontMono_8_0", "acMono9_0ABC_0041"},
        NameCase{"font.old.c", "Mono", "font_old", "acMono9_0ABC_0041"},
        NameCase{"plain", "Mono", "plain", "acMono9_0ABC_0041"},
        NameCase{"my font-1.c", "Times New.Roman", "my_font_1", "acTimes_New_Roman9_0ABC_0041"},
        NameCase{"8x13.c", "8x13", "_8x13", "ac8x139_0ABC_0041"},
        // Names that would be reserved ("_Prop_0ABC", "__0ABC_CharInfo", "_____") get "font"
        // in front.
        NameCase{".c", "", "font_", "ac9_0ABC_0041"},
        NameCase{"\xF8\xF0\xE8\xF4\xF2.c", "\xC0\xF0\xE8\xE0\xEB", "font_____",
                 "ac_____9_0ABC_0041"}));

TEST(CommentTextTest, CanNeitherEndTheCommentNorBreakTheLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain name.c", "plain name.c"},
      {"a*/b", "a*_/b"},
      {"**/", "**_/"},
      {"a/*b", "a/_*b"},
      {"*/*/", "*_/_*_/"},
      {"line\r\nbreak", "line__break"},
      {std::string("nul\0x", 5), "nul_x"},
      {"tab\tdel\x7F", "tab_del_"},
      {"\xD8\xF0\xE8\xF4\xF2", "\xD8\xF0\xE8\xF4\xF2"}};
  for (const auto& [text, safe] : cases) EXPECT_EQ(CommentText(text), safe) << text;
}

// The font name, the output name and the time stamp all reach the opening comment, so each carries
// a comment end and a line break here. The line numbers checked below hold only if no break got
// through.
TEST(CSourceWriterTest, KeepsHostileNamesInsideTheOpeningComment) {
  auto doc = MonoFont(2);
  StoreText(doc->FontName, "x*/y\nint z;");
  const std::string source = BuildCSource(*doc, "a*/b\r\nc.c", "0001", "t*/\n");
  const std::vector<std::string> lines = SplitLines(source);
  ASSERT_GT(lines.size(), 14u);
  EXPECT_EQ(lines[2], ToCp1251("Время:  t*_/_"));
  EXPECT_EQ(lines[9], ToCp1251("Файл: a*_/b__c.c (по умолчанию)"));
  EXPECT_EQ(lines[10], ToCp1251("Шрифт: x*_/y_int z;"));
  EXPECT_EQ(lines[13], "*/");
  EXPECT_EQ(source.find("*/"), source.find("\r\n*/\r\n") + 2) << "the comment ends early";
}

// Short values are padded with zeros to four digits, and longer ones are kept whole, up to eight
// digits for the full 32 bits.
TEST(FormatExportTagTest, IsUpperCaseHexOfAtLeastFourDigits) {
  const std::vector<std::pair<std::uint32_t, std::string>> cases = {
      {0x3F0A, "3F0A"}, {0xA, "000A"}, {0, "0000"}, {0xABCDE, "ABCDE"}, {0xFFFFFFFF, "FFFFFFFF"}};
  for (const auto& [ticks, tag] : cases) EXPECT_EQ(FormatExportTag(ticks), tag);
}

TEST(WriteCSourceTest, WritesTheBuiltSourceWithTheGivenOrTheTickCountsTag) {
  auto doc = MonoFont();
  doc->Glyph(90).Pixel(3, 3) = kInk;
  doc->Glyph(90).Width = 4;
  const TempDir dir;

  ASSERT_EQ(WriteCSource(*doc, dir / "fixed.c", "fixed.c", 0x3F0A), WriteResult::Written);
  // The file carries the time of writing, which the test cannot know, so the stamp is taken out of
  // both texts before they are compared.
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(dir / "fixed.c")),
            WithoutTimeStamp(BuildCSource(*doc, "fixed.c", "3F0A", "")));

  ASSERT_EQ(WriteCSource(*doc, dir / "ticks.c", "ticks.c"), WriteResult::Written);
  const std::string written = ReadWholeFile(dir / "ticks.c");
  std::smatch tag;
  // Without a given tag the test cannot predict it. It is read back from the file, where four to
  // eight digits are possible, and passed to the builder so that both texts use the same one.
  ASSERT_TRUE(
      std::regex_search(written, tag, std::regex("GUI_FONT_PROP ticksProp_([0-9A-F]{4,8})= \\{")));
  EXPECT_EQ(WithoutTimeStamp(written),
            WithoutTimeStamp(BuildCSource(*doc, "ticks.c", tag[1].str(), "")));
}

TEST(WriteCSourceTest, AFailedWriteKeepsTheOldFile) {
  auto doc = MonoFont();
  const TempDir dir;
  const std::string old = "old firmware font\r\n";
  { std::ofstream(dir / "font.c", std::ios::binary) << old; }
  {
    // The fault object is destroyed at the end of this block, so the last export of the test runs
    // without it and fails for its own reason.
    ScopedWriteFault fault(100);
    EXPECT_EQ(WriteCSource(*doc, dir / "font.c", "font.c", 1), WriteResult::WriteFailed);
  }
  EXPECT_EQ(ReadWholeFile(dir / "font.c"), old);
  // The old file must be the only entry in the folder: a failed export leaves no partial or
  // temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  // A folder that does not exist is reported as CannotOpen, which keeps it apart from a write that
  // fails after it has begun.
  EXPECT_EQ(WriteCSource(*doc, dir / "missing" / "font.c", "font.c", 1), WriteResult::CannotOpen);
}

}  // namespace
}  // namespace tobrin
