// What tobrin-cli refuses on its new options and environment, each case with its exit code,
// its message on stderr and nothing on stdout or on disk: option spellings getopt_long reads,
// -d DIR and several fonts, a second font given as OUT, fonts of one call whose names or files
// would clash, and a SOURCE_DATE_EPOCH that is no time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

struct RefusalCase {
  std::string name;
  std::vector<std::string> args;  // in the test folder: font.tbrn, twin.tbrn, unnamed.tbrn
  int exitCode;
  std::string message;
  std::string epoch = "";  // SOURCE_DATE_EPOCH's value, unset when empty
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ExportRefusalTest : public ::testing::TestWithParam<RefusalCase> {
 protected:
  void SetUp() override {
    auto doc = std::make_unique<FontDocument>();
    ClearGlyphTable(*doc);
    StoreText(doc->FontName, "Demo_Sans");
    doc->Params = FontParams{6, 8, 12, 0, 0, 0};
    doc->Glyph('A').Pixel(1, 1) = kInk;
    ASSERT_EQ(WriteFontFile(*doc, dir_ / "font.tbrn", "font.c"), WriteResult::Written);
    // One face and size under another output name, as a Cyrillic twin would be.
    ASSERT_EQ(WriteFontFile(*doc, dir_ / "twin.tbrn", "twin.c"), WriteResult::Written);
    ASSERT_EQ(WriteFontFile(*doc, dir_ / "unnamed.tbrn", ""), WriteResult::Written);
  }

  std::vector<fs::path> Folder() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path()))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
};

TEST_P(ExportRefusalTest, ExitsWithItsCodeAndWritesNothing) {
  const RefusalCase& c = GetParam();
  std::vector<std::string> argv = {"env", "-u", "SOURCE_DATE_EPOCH"};
  if (!c.epoch.empty()) argv.push_back("SOURCE_DATE_EPOCH=" + c.epoch);
  argv.push_back(kCli);
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const std::vector<fs::path> before = Folder();

  const ProgramResult run = RunProgram(argv, dir_.Path());
  EXPECT_EQ(run.ExitCode, c.exitCode);
  EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(Folder(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRefusalTest,
    ::testing::Values(
        RefusalCase{"InfoUnknownOption",
                    {"info", "--fast", "font.tbrn"},
                    2,
                    "unknown option '--fast'\nusage:"},
        RefusalCase{"UnknownShortOption", {"export", "-x", "font.tbrn"}, 2, "unknown option '-x'"},
        RefusalCase{"FlagWithValue",
                    {"export", "--no-timestamp=yes", "font.tbrn"},
                    2,
                    "--no-timestamp takes no value"},
        RefusalCase{
            "TagMissingAtTheEnd", {"export", "font.tbrn", "--tag"}, 2, "--tag needs a hex value"},
        RefusalCase{"TagNeitherHexNorAuto",
                    {"export", "font.tbrn", "--tag", "automatic"},
                    2,
                    "--tag takes one to eight hex digits or 'auto'"},
        RefusalCase{"FolderMissing", {"export", "font.tbrn", "-d"}, 2, "-d needs a folder"},
        RefusalCase{"FolderEmpty", {"export", "font.tbrn", "--directory="}, 2, "-d needs a folder"},
        // "export a.tbrn b.tbrn" without -d would overwrite the second font with C.
        RefusalCase{"OutputIsAFont",
                    {"export", "font.tbrn", "twin.tbrn"},
                    2,
                    "'twin.tbrn' is a font file, not OUT.c; give -d DIR"},
        RefusalCase{"SeveralFontsWithoutFolder",
                    {"export", "font.tbrn", "twin.tbrn", "unnamed.tbrn"},
                    2,
                    "give -d DIR to export several fonts"},
        // Fonts of one call are linked into one program: nothing is written when they clash.
        RefusalCase{"OneTagForTwoFontsOfOneFace",
                    {"export", "--tag", "1", "-d", ".", "font.tbrn", "twin.tbrn"},
                    2,
                    "font.tbrn and twin.tbrn would both have the name 'acDemo_Sans12_0001_0020': "
                    "give each its own --tag, or use --tag auto"},
        RefusalCase{"OneFileForTwoFonts",
                    {"export", "--tag", "auto", "-d", ".", "font.tbrn", "font.tbrn"},
                    2,
                    "font.tbrn and font.tbrn would both have the file './font.c': give each its "
                    "own output name"},
        RefusalCase{"NoStoredNameAmongSeveral",
                    {"export", "-d", ".", "font.tbrn", "unnamed.tbrn"},
                    1,
                    "unnamed.tbrn: no output name stored"},
        RefusalCase{"MissingFontAmongSeveral",
                    {"export", "-d", ".", "font.tbrn", "missing.tbrn"},
                    1,
                    "missing.tbrn: Can't open file for read"},
        RefusalCase{"EpochNotANumber",
                    {"export", "font.tbrn", "out.c"},
                    2,
                    "SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not '12h'",
                    "12h"},
        RefusalCase{"EpochNegative",
                    {"export", "font.tbrn", "out.c"},
                    2,
                    "SOURCE_DATE_EPOCH must be",
                    "-1"},
        RefusalCase{"EpochBeyondTheYear9999",
                    {"export", "font.tbrn", "out.c"},
                    2,
                    "SOURCE_DATE_EPOCH must be",
                    "253402300800"}),
    [](const ::testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin
