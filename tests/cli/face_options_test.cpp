// The face options (--family, --file, --face, --size, --px, --bold, --italic) are read and checked
// alike whether import draws a code-page font or, with --chars, a Unicode font: the same
// mistake gets the same message and the same exit code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;

// Runs the import command twice for each faulty set of face options, first as it stands and then
// with --chars added. Both runs must end with exit code 2 and the same first line on stderr, and
// neither may leave the output file behind. The table holds one mistake per case, so the expected
// message does not depend on which check comes first.
const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

struct FaceCase {
  const char* name;
  std::vector<std::string> options;
  const char* message;  // the first line on stderr, after "tobrin-cli: "
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class FaceOptions : public ::testing::TestWithParam<FaceCase> {};

// Only the first line is compared, so text after the message does not matter. Without a newline,
// find gives npos and substr returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_P(FaceOptions, AreRefusedAlikeByBothImports) {
  const testing::TempDir dir;
  const std::string out = (dir / "font.tbrn").string();
  // The checks inside are EXPECT, not ASSERT, so a failure in the code-page run still lets the
  // Unicode run go ahead; the streamed label tells which one failed.
  for (const bool unicode : {false, true}) {
    std::vector<std::string> argv = {kCli, "import"};
    argv.insert(argv.end(), GetParam().options.begin(), GetParam().options.end());
    if (unicode) argv.insert(argv.end(), {"--chars", "U+0041"});
    argv.insert(argv.end(), {"-o", out});
    const ProgramResult run = RunProgram(argv);
    EXPECT_EQ(run.ExitCode, 2) << (unicode ? "unicode" : "code page");
    EXPECT_EQ(FirstLine(run.Err), std::string("tobrin-cli: ") + GetParam().message)
        << (unicode ? "unicode" : "code page");
  }
  // Checked once after both runs, since they share the same output path.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// No test creates a.ttf, so the cases that name it also need the options to be refused before a
// missing file is reported. The values 0 and -1 lie just below the lowest ones their messages
// allow.
INSTANTIATE_TEST_SUITE_P(
    Table, FaceOptions,
    ::testing::Values(
        FaceCase{"FamilyAndFile",
                 {"--family", "DejaVu Sans", "--file", "a.ttf", "--size", "9"},
                 "import takes --family or --file, not both"},
        FaceCase{"FaceWithoutFile",
                 {"--family", "DejaVu Sans", "--face", "1", "--size", "9"},
                 "--face chooses a face of --file"},
        FaceCase{"StyleOfAFile",
                 {"--file", "a.ttf", "--italic", "--size", "9"},
                 "--bold and --italic choose a family's face; a file's face has its own"},
        FaceCase{
            "EmptyFile", {"--file", "", "--size", "9"}, "--file needs the path of a font file"},
        FaceCase{"NoFace", {"--size", "9"}, "import needs --family or --file"},
        FaceCase{"NoSize", {"--family", "DejaVu Sans"}, "import needs --size or --px"},
        FaceCase{"SizeAndPx",
                 {"--family", "DejaVu Sans", "--size", "9", "--px", "12"},
                 "import takes --size or --px, not both"},
        FaceCase{"PxOutOfRange",
                 {"--family", "DejaVu Sans", "--px", "0"},
                 "--px takes a whole number of pixels from 1 to 667"},
        FaceCase{"SizeOutOfRange",
                 {"--family", "DejaVu Sans", "--size", "0"},
                 "--size takes a whole number of points from 1 to 500"},
        FaceCase{"NegativeFace",
                 {"--file", "a.ttf", "--face", "-1", "--size", "9"},
                 "--face takes the number of a face, from 0"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tobrin
