// The raw-bitmap header, compiled as C and read back by a decoder of the test's own for every
// scan direction, bit order and crop: each table entry's box from its offset, placed by its
// offsets from the pen and the line's top.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "export/c_array_text.h"
#include "export/raw_font_writer.h"
#include "tests/support/export_check.h"
#include "tests/support/link_check.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

// "font HEIGHT ASCENT FIRST LAST COUNT", a "glyph" row each, "bitmap", and "codes" when the
// header has a code list (-DHAS_CODES).
constexpr const char* kDump = R"(#include <stdio.h>
#define TOBRIN_FONT_IMPLEMENTATION
#include "font.h"
int main(void) {
  unsigned i;
  printf("font %d %d %lu %lu %d\n", TOBRIN_FONT_HEIGHT, TOBRIN_FONT_ASCENT,
         (unsigned long)TOBRIN_FONT_FIRST, (unsigned long)TOBRIN_FONT_LAST, TOBRIN_FONT_COUNT);
  for (i = 0; i < TOBRIN_FONT_COUNT; ++i) {
    const font_glyph_t *g = &font_glyphs[i];
    printf("glyph %lu %u %u %d %d %u\n", (unsigned long)g->offset, (unsigned)g->width,
           (unsigned)g->height, (int)g->x_offset, (int)g->y_offset, (unsigned)g->advance);
  }
  printf("bitmap");
  for (i = 0; i < sizeof font_bitmaps; ++i) printf(" %u", (unsigned)font_bitmaps[i]);
  printf("\ncodes");
#ifdef HAS_CODES
  for (i = 0; i < TOBRIN_FONT_COUNT; ++i) printf(" %lu", (unsigned long)font_codes[i]);
#endif
  printf("\n");
  return 0;
}
)";

// What the compiled header gave back. Glyphs is keyed by character, with ink measured from the pen
// and the baseline, so the row just above the baseline is y = -1. BoxSizes follows the glyph
// table's order and is kept apart because a box may hold blank margins that the ink alone can't
// show. After a failed compile it stays empty with zero metrics.
struct RawReadBack {
  DecodedFont Glyphs;
  std::vector<std::pair<int, int>> BoxSizes;  // width, height of each entry
  int Height = 0, Ascent = 0;
};

// hasCodes must say whether the header has font_codes, since it decides both the size sum and the
// dump's flags. options must be the layout the header was written with; the header isn't asked for
// it. The checks are EXPECT because gtest's ASSERT macros can't be used in a function that returns
// a value.
RawReadBack CompileAndDecode(const std::string& header, const RawOptions& options, bool hasCodes,
                             long long romBytes) {
  TempDir dir;
  EXPECT_EQ(Check32BitSize(dir.Path(), {{"font.h", header}},
                           "#define TOBRIN_FONT_IMPLEMENTATION\n#include \"font.h\"",
                           std::string("sizeof font_bitmaps + sizeof font_glyphs") +
                               (hasCodes ? " + sizeof font_codes" : ""),
                           romBytes),
            "");
  std::vector<std::string> flags = StrictCFlags();
  // Without the flag the dump never names font_codes, which a header without the list doesn't
  // declare, and its "codes" row stays empty.
  if (hasCodes) flags.push_back("-DHAS_CODES");
  const CompiledDump dump =
      CompileAndDump(dir.Path(), {{"font.h", header}, {"dump.c", kDump}}, flags);
  EXPECT_TRUE(dump.Ok) << dump.Diagnostics;
  RawReadBack font;
  // With no dump there are no font fields to index below, so the caller gets an empty font and its
  // own comparisons fail as well.
  if (!dump.Ok) return font;
  const std::vector<long long> head = dump.First("font");
  font.Height = static_cast<int>(head[0]);
  font.Ascent = static_cast<int>(head[1]);
  const std::vector<long long> bitmap = dump.First("bitmap");
  const std::vector<long long> codes = dump.First("codes");
  std::size_t index = 0;
  // index must follow the table's order, because a header without a code list gives each glyph its
  // code by position alone.
  for (auto [row, end] = dump.Rows.equal_range("glyph"); row != end; ++row, ++index) {
    const std::vector<long long>& g = row->second;
    const auto offset = static_cast<std::size_t>(g[0]);
    const int width = static_cast<int>(g[1]), height = static_cast<int>(g[2]);
    DecodedGlyph glyph;
    glyph.Advance = static_cast<int>(g[5]);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Rows: (width + 7) / 8 bytes a row. Pages: 8 rows a page, a byte a column.
        const bool rows = options.Scan == RawScan::Rows;
        // For a box 10 wide, rows take (10 + 7) / 8 = 2 bytes, so x = 9, y = 3 lies at offset + 3
        // * 2 + 1 = offset + 7. In pages, x = 4, y = 9 lies in page 1 at offset + 1 * 10 + 4 =
        // offset + 14.
        const std::size_t at =
            rows ? offset + static_cast<std::size_t>(y * ((width + 7) / 8) + x / 8)
                 : offset + static_cast<std::size_t>((y / 8) * width + x);
        // The bit counts along the packed direction: from the left of a row's byte, or from the
        // top of a page's column. Bit 1 is then mask 0x40 with the high bit first and 0x02 with
        // the low bit first.
        const int i = rows ? x % 8 : y % 8;
        const long long mask = options.Order == BitOrder::MsbFirst ? 0x80 >> i : 1 << i;
        // at() throws if an entry's offset or box runs past the bitmap, so a bad table fails the
        // test instead of reading stray memory.
        if (bitmap.at(at) & mask)
          glyph.Ink.insert({static_cast<int>(g[3]) + x, static_cast<int>(g[4]) + y - font.Ascent});
      }
    }
    // With FIRST at 32, for example, the entry at index 33 is code 65, 'A'.
    const char32_t code = hasCodes ? static_cast<char32_t>(codes.at(index))
                                   : static_cast<char32_t>(head[2] + static_cast<long long>(index));
    font.Glyphs.emplace(code, glyph);
    font.BoxSizes.emplace_back(width, height);
  }
  EXPECT_EQ(index, static_cast<std::size_t>(head[4]));
  return font;
}

// The ink's size, or 0 x 0.
std::pair<int, int> InkSize(const DecodedGlyph& glyph) {
  // Without this, the starting bounds would give a width of -99 - 99 + 1 = -197.
  if (glyph.Ink.empty()) return {0, 0};
  // These starting bounds work for ink coordinates between -99 and 99.
  int left = 99, right = -99, top = 99, bottom = -99;
  for (const auto& [x, y] : glyph.Ink) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // Both edges are inked pixels, hence the + 1: ink in columns 1 to 6 is 6 wide.
  return {right - left + 1, bottom - top + 1};
}

class RawOptionsTest : public ::testing::TestWithParam<RawOptions> {};

TEST_P(RawOptionsTest, EveryByteCodeComesBackInEachLayout) {
  const auto doc = CodePageFixture(0);
  FormatOptions options;
  options.Raw = GetParam();
  const ExportResult result = ExportAs(*doc, "raw", "font.h", options);
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const RawReadBack font = CompileAndDecode(result.Bytes, GetParam(), false, result.RomBytes);
  EXPECT_EQ(font.Height, kFixtureCellHeight);
  EXPECT_EQ(font.Ascent, kFixtureAscent);
  const DecodedFont expected = ExpectedByteCodes(*doc);
  EXPECT_EQ(font.Glyphs, expected);
  // Boxes are matched by position, so this relies on expected being walked in the same code order
  // as the header's table.
  std::size_t i = 0;
  for (const auto& [code, glyph] : expected) {
    const std::pair<int, int> box = GetParam().Crop == RawCrop::Cell
                                        ? std::pair{kFixtureCellWidth, kFixtureCellHeight}
                                        : InkSize(glyph);
    EXPECT_EQ(font.BoxSizes.at(i++), box) << static_cast<unsigned>(code);
  }
  // The last two are the byte codes 0xE9 and 0xFF; the same values look up glyphs in the header
  // and in the preview.
  const std::u32string line = U"Mij, gq! \xE9\xFF";
  EXPECT_EQ(DrawLine(font.Glyphs, line), PreviewLine(*doc, line));
}

// Two scans, two bit orders and two crops make eight layouts.
std::vector<RawOptions> AllLayouts() {
  std::vector<RawOptions> all;
  for (RawScan scan : {RawScan::Rows, RawScan::ColumnPages})
    for (BitOrder order : {BitOrder::MsbFirst, BitOrder::LsbFirst})
      for (RawCrop crop : {RawCrop::InkBox, RawCrop::Cell}) all.push_back({scan, order, crop});
  return all;
}

INSTANTIATE_TEST_SUITE_P(ScanOrderCrop, RawOptionsTest, ::testing::ValuesIn(AllLayouts()));

TEST(RawFontTest, CyrillicKeepsItsByteCodesAndNamesItsCodePage) {
  const auto doc = CodePageFixture(204);
  const ExportResult result = ExportAs(*doc, "raw", "font.h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  EXPECT_NE(result.Bytes.find("Windows-1251 (Cyrillic)"), std::string::npos);
  // The empty options must mean the same layout that ExportAs writes when it is given none.
  EXPECT_EQ(CompileAndDecode(result.Bytes, {}, false, result.RomBytes).Glyphs,
            ExpectedByteCodes(*doc));
}

TEST(RawFontTest, UnicodeFontListsItsCodes) {
  const ExportFont font = UnicodeFixture();
  // One value goes to both writer and reader, since a mismatch would decode the wrong pixels.
  const RawOptions columns{RawScan::ColumnPages, BitOrder::LsbFirst, RawCrop::InkBox};
  const ExportResult result = BuildRawFont(font, columns, "font.h", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  EXPECT_EQ(CompileAndDecode(result.Bytes, columns, true, result.RomBytes).Glyphs,
            ExpectedOf(font));
}

TEST(RawFontTest, OutputNamesThatWouldClashStillCompile) {
  const auto doc = CodePageFixture(0);
  // These try a keyword, a typedef name, the program's entry point, a leading digit with a space,
  // and a reserved C name. The name goes only to the export; the file on disk is out.h each time.
  for (const std::string name : {"int.h", "uint8_t.h", "main.h", "3d font.h", "_Bool.h"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteFile(dir / "out.h", ExportAs(*doc, "raw", name).Bytes);
    WriteFile(dir / "use.c", "#include \"out.h\"\n");
    EXPECT_EQ(CCompileProblems(dir.Path(), "use.c", StrictCFlags()), "");
  }
}

struct UnitsCase {
  std::string Name;
  bool Unicode;  // a Unicode font, whose header also lists its codes
};
// gtest finds this by argument lookup and shows the name in its messages in place of the struct's
// raw bytes.
void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.Name; }

class RawTwoUnitsTest : public ::testing::TestWithParam<UnitsCase> {};

// A driver of two files that both draw with the font, and a third that only includes the
// header: each compiles with every warning an error, and they link into one program that holds
// the data once, in the file that defines the implementation (a second such file is a second
// definition, which the linker refuses).
TEST_P(RawTwoUnitsTest, TheHeaderLinksFromSeveralFilesWithOneCopy) {
  const auto doc = CodePageFixture(0);
  const ExportResult result = GetParam().Unicode ? BuildRawFont(UnicodeFixture(), {}, "font.h", "")
                                                 : ExportAs(*doc, "raw", "font.h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  // Reading the list from other.c makes the linker resolve font_codes across files too, but only
  // where the header has it.
  const std::string codes = GetParam().Unicode ? " + (int)font_codes[1]" : "";
  TempDir dir;
  WriteFile(dir / "font.h", result.Bytes);
  WriteFile(dir / "main.c",
            "#define TOBRIN_FONT_IMPLEMENTATION\n#include \"font.h\"\nint other(void);\n"
            "int main(void) {\n"
            "  return font_bitmaps[0] + font_glyphs[0].width + other();\n}\n");
  // sizeof needs a complete array type, so the header must declare font_bitmaps with its length
  // even where the implementation isn't defined.
  const std::string otherUse = "int other(void) {\n  return font_glyphs[1].advance" + codes +
                               " + (int)sizeof font_bitmaps;\n}\n";
  WriteFile(dir / "other.c", "#include \"font.h\"\n" + otherUse);
  // Nothing here uses the font, so data defined privately in each including file would show up as
  // unused under the strict flags.
  WriteFile(dir / "none.c", "#include \"font.h\"\n");
  EXPECT_EQ(LinkProblems(dir.Path(), {"main.c", "other.c", "none.c"}, Language::C, StrictCFlags()),
            "");
  WriteFile(dir / "second.c",
            "#define TOBRIN_FONT_IMPLEMENTATION\n#include \"font.h\"\n" +
                std::string("int unused(void);\nint unused(void) { return 0; }\n"));
  // main.c already defines the implementation, so any reported problem is the expected result
  // here.
  EXPECT_NE(
      LinkProblems(dir.Path(), {"main.c", "other.c", "second.c"}, Language::C, StrictCFlags()), "");
}

INSTANTIATE_TEST_SUITE_P(Fonts, RawTwoUnitsTest,
                         ::testing::Values(UnitsCase{"CodePage", false},
                                           UnitsCase{"UnicodeWithCodes", true}),
                         [](const ::testing::TestParamInfo<UnitsCase>& test) {
                           // gtest accepts only letters, digits and underscores in these names,
                           // and each must be unique.
                           return test.param.Name;
                         });

}  // namespace
}  // namespace tobrin
