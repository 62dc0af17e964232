// No command but import writes over a font: an output named *.tbrn in any case, or an existing
// file that holds a font under another name, is refused with exit code 2 and left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

// Builds a fresh folder of three fonts for each case, runs one export or render command line there
// and expects a refusal. The state of the target file is taken before the run and compared after
// it, so a command that fails only after truncating or creating the file is caught too. The cases
// differ only in arguments, target and message.
const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

struct OverwriteCase {
  const char* name;
  std::vector<std::string> args;  // run in a folder holding the fonts font.tbrn, B.TBRN, copy.c
  // Relative to the test folder. It may name a file the command line does not mention, as when
  // export falls back on the output name stored in the font.
  const char* target;             // the file that must stay as it was (or stay absent)
  // Only a part of standard error, so text around it may change freely.
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string, so
// this alone cannot tell an absent file from an empty one.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FontOverwriteTest : public ::testing::TestWithParam<OverwriteCase> {};

TEST_P(FontOverwriteTest, RefusedAndTheFontKept) {
  const OverwriteCase& c = GetParam();
  const testing::TempDir dir;
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  doc->Params = FontParams{6, 8, 12, 0, 0, 0};
  doc->Glyph('A').Pixel(1, 1) = kInk;
  // The third argument stores copy.c as the output name in every font, which is what makes an
  // export without a target land on the font copy.c.
  for (const char* name : {"font.tbrn", "B.TBRN", "copy.c"}) {
    ASSERT_EQ(WriteFontFile(*doc, dir / name, "copy.c"), WriteResult::Written);
  }
  // Both values must be taken after the fonts are written and before the program runs. For C.Tbrn
  // they are false and an empty string, so the existence check is what catches an empty file left
  // behind.
  const bool existed = fs::exists(dir / c.target);
  const std::string before = Contents(dir / c.target);

  std::vector<std::string> argv = {kCli};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const testing::ProgramResult run = testing::RunProgram(argv, dir.Path());
  EXPECT_EQ(run.ExitCode, 2) << run.Err;
  EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
  EXPECT_EQ(fs::exists(dir / c.target), existed);
  EXPECT_EQ(Contents(dir / c.target), before);
}

// B.TBRN and C.Tbrn are refused by name, the latter without existing; copy.c has a harmless name
// and is refused for its content.
INSTANTIATE_TEST_SUITE_P(
    Cli, FontOverwriteTest,
    ::testing::Values(OverwriteCase{"ExportOverUpperCaseName",
                                    {"export", "font.tbrn", "B.TBRN"},
                                    "B.TBRN",
                                    "'B.TBRN' is a font file, not OUT.c"},
                      OverwriteCase{"ExportToMixedCaseName",
                                    {"export", "font.tbrn", "C.Tbrn"},
                                    "C.Tbrn",
                                    "'C.Tbrn' is a font file, not OUT.c"},
                      OverwriteCase{"ExportOverFontUnderCName",
                                    {"export", "font.tbrn", "copy.c"},
                                    "copy.c",
                                    "'copy.c' holds a font"},
                      OverwriteCase{"ExportByStoredNameOverFont",
                                    {"export", "font.tbrn"},
                                    "copy.c",
                                    "'copy.c' holds a font; an export does not replace it"},
                      OverwriteCase{"ExportIntoFolderOverFont",
                                    {"export", "-d", ".", "font.tbrn"},
                                    "copy.c",
                                    "holds a font; an export does not replace it"},
                      OverwriteCase{"RenderToMixedCaseName",
                                    {"render", "font.tbrn", "A", "-o", "C.Tbrn"},
                                    "C.Tbrn",
                                    "the picture would overwrite a font: C.Tbrn"},
                      OverwriteCase{"RenderOverFontUnderCName",
                                    {"render", "font.tbrn", "A", "-o", "copy.c"},
                                    "copy.c",
                                    "the picture would overwrite a font: copy.c"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
