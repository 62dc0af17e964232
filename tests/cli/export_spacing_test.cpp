// tobrin-cli export --pitch, --gap and --space: one export's spacing instead of the font's
// stored settings, the font file itself left as it was; bad values refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/c_source_writer.h"
#include "font/font_file.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

// Stores one fixed-pitch font per test and runs the command-line export on it with extra spacing
// options. The fixture holds the document, the temporary folder and the font file, and its Export
// helper assembles the command line for both parameterised tests. Good options must give the bytes
// BuildCSource makes with the same override, and advances that survive compiling the result; bad
// ones must end the run with no output file. Each test gets its own folder, so an out.c found
// there comes from its own run.
const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// Letters of width 4, an 'M' of width 6, stored as fixed pitch with an advance of 7.
std::unique_ptr<FontDocument> FixedFont() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Cells");
  doc->Params = FontParams{9, 10, 8, 0, 0, 0};
  for (int code = 'a'; code <= 'z'; ++code) {
    // Ink in column 3, counted from 0, is what makes the width 4; the 'M' below gets 6 from column
    // 5. The space gets no ink at all.
    doc->Glyph(code).Pixel(3, 2) = kInk;
    MeasureGlyph(*doc, doc->Glyph(code));
  }
  doc->Glyph('M').Pixel(5, 7) = kInk;
  MeasureGlyph(*doc, doc->Glyph('M'));
  doc->Settings = FontSettings{8, Spacing::Fixed, 7, std::nullopt, std::nullopt};
  return doc;
}

class ExportSpacingTest : public ::testing::Test {
 protected:
  // This is in SetUp and not in a constructor because ASSERT_EQ returns from the function on
  // failure, which a constructor does not allow. A failure here also skips the test body.
  void SetUp() override { ASSERT_EQ(WriteFontFile(*doc_, font_, "cells.c"), WriteResult::Written); }

  ProgramResult Export(std::vector<std::string> options) {
    // The fixed tag and the missing time stamp make the output repeatable, so a test can compare
    // whole files without stripping anything.
    std::vector<std::string> args = {kCli, "export", "--tag", "ABCD", "--no-timestamp"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(font_.string());
    args.push_back((dir_ / "out.c").string());
    return RunProgram(args);
  }

  std::unique_ptr<FontDocument> doc_ = FixedFont();
  TempDir dir_;
  // Must stay declared after dir_, since members are initialised in declaration order and this
  // path is built from it.
  fs::path font_ = dir_ / "cells.tbrn";
};

// The options and the spacing state the same override twice, once for the program and once for
// BuildCSource; they must be changed together. The advances are the XDist values expected in the
// compiled font.
struct OverrideCase {
  std::string name;
  std::vector<std::string> options;
  SpacingOverride spacing;
  int advanceOfA, advanceOfM, advanceOfSpace;
};
void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ExportOverrideTest : public ExportSpacingTest,
                           public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(ExportOverrideTest, WritesTheOverriddenAdvancesAndLeavesTheFontAlone) {
  const OverrideCase& c = GetParam();
  const std::string fontBefore = ReadWholeFile(font_);
  const ProgramResult run = Export(c.options);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadWholeFile(dir_ / "out.c"), BuildCSource(*doc_, "out.c", "ABCD", "", c.spacing));
  EXPECT_EQ(ReadWholeFile(font_), fontBefore);

  // The comparison above would still pass if BuildCSource itself applied the override wrongly, so
  // the compiled font is checked against literal numbers too.
  const testing::CFontReadBack font = testing::CompileAndReadBack(dir_ / "out.c");
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;
  EXPECT_EQ(font.Glyphs.at('a').XDist, c.advanceOfA);
  EXPECT_EQ(font.Glyphs.at('M').XDist, c.advanceOfM);
  EXPECT_EQ(font.Glyphs.at(' ').XDist, c.advanceOfSpace);
}

// With proportional pitch and no gap given, 'a' advances 4 + 1 = 5 and 'M' 6 + 1 = 7; with gap 0
// they advance 4 and 6, and --space sets the blank to 6. Under fixed pitch a gap of 3 changes
// nothing: the stored 7 holds for all three. The cases also cover both ways of writing an option,
// "--gap 0" and "--space=6".
INSTANTIATE_TEST_SUITE_P(
    Options, ExportOverrideTest,
    ::testing::Values(OverrideCase{"Stored", {}, {}, 7, 7, 7},
                      OverrideCase{"Proportional",
                                   {"--pitch", "proportional"},
                                   {Spacing::Proportional, std::nullopt, std::nullopt},
                                   5,
                                   7,
                                   3},
                      OverrideCase{"ProportionalGapAndSpace",
                                   {"--pitch=proportional", "--gap", "0", "--space=6"},
                                   {Spacing::Proportional, 0, 6},
                                   4,
                                   6,
                                   6},
                      OverrideCase{"FixedAgain",
                                   {"--pitch", "fixed", "--gap", "3"},
                                   {Spacing::Fixed, 3, std::nullopt},
                                   7,
                                   7,
                                   7}),
    [](const auto& test) { return test.param.name; });

struct BadValueCase {
  std::string name;
  std::vector<std::string> options;
  std::string message;
};
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class ExportBadSpacingTest : public ExportSpacingTest,
                             public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(ExportBadSpacingTest, IsRefusedAndWritesNothing) {
  const ProgramResult run = Export(GetParam().options);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Err.find(GetParam().message), std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(dir_ / "out.c"));
}

// Gap 0 is accepted in the table above, so -1 is the nearest whole number refused below it, while
// a space of 0 is refused. "2x" shows that leading digits are not enough: the whole value must be
// a number.
INSTANTIATE_TEST_SUITE_P(
    Values, ExportBadSpacingTest,
    ::testing::Values(BadValueCase{"PitchMono", {"--pitch", "mono"}, "--pitch takes"},
                      BadValueCase{"PitchEmpty", {"--pitch="}, "--pitch takes"},
                      BadValueCase{"GapNegative", {"--gap", "-1"}, "--gap takes"},
                      BadValueCase{"Gap33", {"--gap", "33"}, "--gap takes"},
                      BadValueCase{"GapNotANumber", {"--gap", "2x"}, "--gap takes"},
                      BadValueCase{"Space0", {"--space", "0"}, "--space takes"},
                      BadValueCase{"Space65", {"--space", "65"}, "--space takes"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin
