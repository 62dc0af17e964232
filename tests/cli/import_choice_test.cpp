// tobrin-cli import, run as the built program: which font it draws for a family name and a
// size, and the note it prints when a bitmap family has no strike of the size asked for.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "tests/support/bitmap_font_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new testing::BitmapFontEnvironment);

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// In sanitizer builds the leak checker lists the fontconfig leaks it was told to ignore on
// the program's stderr, which the cases compare whole; it is told to keep quiet about them.
const bool kQuietLeakChecker = [] {
  const char* options = std::getenv("LSAN_OPTIONS");
  std::string quiet = options != nullptr && *options != '\0' ? std::string(options) + ":" : "";
  return ::setenv("LSAN_OPTIONS", (quiet + "print_suppressions=0").c_str(), 1) == 0;
}();

struct ImportCase {
  const char* name;
  const char* family;  // as typed
  int points;
  const char* charset;
  const char* faceName;  // stored: the installed spelling, spaces as underscores
  int fontSize;          // stored
  std::string note;      // on stderr, whole lines
};
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class CliImportChoiceTest : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CliImportChoiceTest, StoresTheFontDrawnAndSaysWhenTheSizeDiffers) {
  const ImportCase& c = GetParam();
  const TempDir dir;
  const std::string out = (dir / "font.tbrn").string();
  const ProgramResult run =
      RunProgram({kCli, "import", "--family", c.family, "--size", std::to_string(c.points),
                  "--charset", c.charset, "-o", out});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, c.note);

  auto doc = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*doc, out), ReadResult::Read);
  EXPECT_EQ(TextOf(doc->FontName), c.faceName);
  EXPECT_EQ(doc->Params.FontSize, c.fontSize);
  EXPECT_EQ(doc->Params.Charset, std::stoi(c.charset));
}

INSTANTIATE_TEST_SUITE_P(
    Families, CliImportChoiceTest,
    ::testing::Values(
        // Our bitmap family: strikes of 10, 16 and 24 pixels (8, 12 and 18 points).
        ImportCase{"StrikeOfItsOwn", "Tobrin Strikes", 12, "0", "Tobrin_Strikes", 12, ""},
        ImportCase{"NearestStrikeSamePoints", "Tobrin Strikes", 8, "204", "Tobrin_Strikes", 8, ""},
        ImportCase{"NearestStrikeBelow", "Tobrin Strikes", 14, "0", "Tobrin_Strikes", 12,
                   "Note: Tobrin Strikes has no 14-point (19-pixel) size; imported its nearest "
                   "strike, 16 pixels (12 points).\n"},
        ImportCase{"NearestStrikeAbove", "tobrin strikes", 7, "204", "Tobrin_Strikes", 8,
                   "Note: Tobrin Strikes has no 7-point (9-pixel) size; imported its nearest "
                   "strike, 10 pixels (8 points).\n"},
        ImportCase{"LargestStrike", "Tobrin Strikes", 72, "0", "Tobrin_Strikes", 18,
                   "Note: Tobrin Strikes has no 72-point (96-pixel) size; imported its nearest "
                   "strike, 24 pixels (18 points).\n"},
        // Scalable faces: every size, no note.
        ImportCase{"Scalable", "DejaVu Sans", 9, "0", "DejaVu_Sans", 9, ""},
        // A family that is a face's second name.
        ImportCase{"SecondName", "dejavu sans light", 10, "204", "DejaVu_Sans_Light", 10, ""},
        ImportCase{"SecondNameCondensed", "DejaVu Serif Condensed", 11, "0",
                   "DejaVu_Serif_Condensed", 11, ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
