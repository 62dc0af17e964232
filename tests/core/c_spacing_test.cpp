// The advances the compiled character-info table holds under the stored settings and under one
// export's override, and the flash the exported font takes, read back from the compiled file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "export/c_source_writer.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::CFontReadBack;
using testing::CompileAndReadBack;
using testing::TempDir;

// Letters of widths 1..8 by code, the space and a few other codes without ink.
std::unique_ptr<FontDocument> SmallFont() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Spaced");
  doc->Params.FontSize = 8;
  doc->Params.CellWidth = 9;
  doc->Params.CellHeight = 11;
  // Only odd codes get ink, so the space (32) and the other even codes stay at width 0. For odd
  // codes the formula gives 2, 4, 6 or 8: 'A' is 65, 65 % 8 is 1, and its width is 2. Ink in the
  // rightmost column alone is enough for the measured width.
  for (int code = 33; code < kGlyphCount; code += 2) {
    GlyphRecord& glyph = doc->Glyph(code);
    const int width = 1 + code % 8;
    for (int y = 0; y < 11; ++y) glyph.Pixel(width - 1, y) = kInk;
    MeasureGlyph(*doc, glyph);
  }
  return doc;
}

// The compiling and reading are finished before the temporary folder goes out of scope. EXPECT_EQ
// is used because the ASSERT macros return without a value and cannot stand in a function that
// returns one.
CFontReadBack Exported(const FontDocument& doc, const SpacingOverride& spacing) {
  const TempDir dir;
  EXPECT_EQ(WriteCSource(doc, dir / "font.c", "font.c", 0x3F0A, spacing), WriteResult::Written);
  return CompileAndReadBack(dir / "font.c");
}

struct SpacingCase {
  std::string name;
  FontSettings stored;
  SpacingOverride override;
  int fixedAdvance;  // every entry's advance, or 0 for the proportional rule below
  // Added to the width of a glyph that has ink; not used when the advance is fixed.
  int gap;
  // The whole advance of a glyph without ink, with no gap added; not used when the advance is
  // fixed.
  int space;
};
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class CSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(CSpacingTest, CompiledAdvancesFollowTheSettings) {
  const SpacingCase& c = GetParam();
  auto doc = SmallFont();
  doc->Settings = c.stored;
  const CFontReadBack font = Exported(*doc, c.override);
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;
  ASSERT_EQ(font.Glyphs.size(), 224u);
  for (const auto& [code, bits] : font.Glyphs) {
    const int width = doc->Glyph(code).Width;
    ASSERT_EQ(bits.XSize, width) << "code " << code;  // the bitmaps stay as they are
    // By default 'A' with width 2 advances 2 + 1 = 3, and the space advances a third of the
    // 9-column cell, also 3. A fixed advance replaces both results.
    int expected = width > 0 ? width + c.gap : c.space;
    if (c.fixedAdvance > 0) expected = c.fixedAdvance;
    EXPECT_EQ(bits.XDist, expected) << "code " << code;
  }
  if (c.fixedAdvance > 0) {
    EXPECT_EQ(font.Glyphs.at(' ').XDist, font.Glyphs.at('A').XDist);
  }
}

// The fixed advance of 7 is narrower than the widest letters of SmallFont, which measure 8, so the
// test also shows that a fixed advance is not raised to fit a glyph.
FontSettings MonoSettings() {
  return FontSettings{9, Spacing::Fixed, 7, std::nullopt, std::nullopt};
}

// A stored gap of 0 is a real value and differs from an unset one: the letters then advance by
// their bare width instead of falling back to a gap of 1. Overriding fixed spacing with
// proportional leaves the stored 7 unused and brings back the defaults, gap 1 and space 9 / 3 = 3.
INSTANTIATE_TEST_SUITE_P(
    Settings, CSpacingTest,
    ::testing::Values(
        SpacingCase{"Defaults", {}, {}, 0, 1, 3},
        SpacingCase{"StoredFixed", MonoSettings(), {}, 7, 0, 0},
        SpacingCase{
            "StoredGapAndSpace", FontSettings{9, Spacing::Proportional, 7, 0, 4}, {}, 0, 0, 4},
        SpacingCase{"OverrideProportional", MonoSettings(),
                    SpacingOverride{Spacing::Proportional, std::nullopt, std::nullopt}, 0, 1, 3},
        SpacingCase{"OverrideFixedWithoutStoredAdvance",
                    {},
                    SpacingOverride{Spacing::Fixed, std::nullopt, std::nullopt},
                    10,
                    0,
                    0},
        SpacingCase{"OverrideGapAndSpace", {}, SpacingOverride{std::nullopt, 2, 5}, 0, 2, 5}),
    [](const auto& test) { return test.param.name; });

// Fixed settings are stored first, so an empty override that reset the spacing to its defaults,
// instead of leaving the stored values in force, would change the bytes.
TEST(CSpacingTest, AnEmptyOverrideWritesTheSameBytes) {
  auto doc = SmallFont();
  doc->Settings = MonoSettings();
  EXPECT_EQ(BuildCSource(*doc, "font.c", "3F0A", "stamp", SpacingOverride{}),
            BuildCSource(*doc, "font.c", "3F0A", "stamp"));
  doc->Settings = {};
  const std::string plain = BuildCSource(*doc, "font.c", "3F0A", "stamp");
  doc->Settings.BaselineRow = 8;  // the baseline alone leaves the export as it was
  EXPECT_EQ(BuildCSource(*doc, "font.c", "3F0A", "stamp"), plain);
}

TEST(RomCostTest, CountsTheCompiledBitmapsAndTheCharInfoTable) {
  for (const int cellHeight : {1, 11, 32}) {
    auto doc = SmallFont();
    doc->Params.CellHeight = cellHeight;
    doc->Glyph(200).Width = 20;  // three bytes a row
    doc->Glyph(201).Width = 32;  // four
    const CFontReadBack font = Exported(*doc, {});
    ASSERT_TRUE(font.Ok()) << font.Diagnostics;
    int bitmapBytes = 0;
    // The sum is taken from the tables of the compiled file, so it does not depend on how
    // ExportRomCost counts.
    for (const auto& [code, bits] : font.Glyphs) {
      bitmapBytes += bits.BytesPerLine * static_cast<int>(bits.Rows.size());
    }
    const RomCost cost = ExportRomCost(*doc);
    EXPECT_EQ(cost.Bitmaps, bitmapBytes) << "cell height " << cellHeight;
    // The table has 224 entries of 8 bytes, 1792 in all, whatever the cell height.
    EXPECT_EQ(cost.CharInfo, 224 * 8);
    EXPECT_EQ(cost.Total(), bitmapBytes + 224 * 8 + cost.Structures);
  }
}

// The figure is what a 32-bit target's compiler lays out: the export compiled for i386, every
// object it defines (bitmaps, the character table, GUI_FONT_PROP and GUI_FONT) summed.
TEST(RomCostTest, EqualsTheObjectsOfA32BitBuild) {
  if (testing::RunProgram({"clang", "--version"}).ExitCode != 0) GTEST_SKIP() << "no clang";
  auto doc = SmallFont();
  doc->Params.CellHeight = 11;
  doc->Glyph(200).Width = 20;
  const TempDir dir;
  ASSERT_EQ(WriteCSource(*doc, dir / "font.c", "font.c", 0x3F0A), WriteResult::Written);
  // The exported file includes GUI.H, so the header must be in the folder before the compiler
  // runs. The unnamed stream closes at the end of this statement, which puts its text on disk in
  // time.
  std::ofstream(dir / "GUI.H") << testing::StandInGuiHeader();
  // The -c flag stops before linking and -ffreestanding does without a hosted C library, so the
  // machine running the test needs no 32-bit libraries.
  const auto compiled = testing::RunProgram(
      {"clang", "--target=i386-linux-gnu", "-ffreestanding", "-c", "-I" + dir.Path().string(),
       (dir / "font.c").string(), "-o", (dir / "font.o").string()});
  ASSERT_EQ(compiled.ExitCode, 0) << compiled.Err;
  const auto symbols = testing::RunProgram({"nm", "-S", (dir / "font.o").string()});
  ASSERT_EQ(symbols.ExitCode, 0) << symbols.Err;
  std::istringstream lines(symbols.Out);
  int total = 0;
  int structures = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string address, size, kind, name;
    // Lines with a size have four columns. An undefined symbol has neither address nor size, so
    // reading the fourth field fails and the line is left out.
    if (!(fields >> address >> size >> kind >> name)) continue;  // an undefined symbol
    // nm prints sizes in hexadecimal: the character table's 1792 bytes appear as 700.
    const int bytes = std::stoi(size, nullptr, 16);
    total += bytes;
    // The name "font" is compared whole, because the character table's name, font_3F0A_CharInfo,
    // begins the same way and belongs to the total only.
    if (name == "font" || name.starts_with("fontProp_")) structures += bytes;
  }
  const RomCost cost = ExportRomCost(*doc);
  EXPECT_EQ(cost.Structures, structures) << symbols.Out;
  EXPECT_EQ(cost.Total(), total) << symbols.Out;
}

}  // namespace
}  // namespace tobrin
