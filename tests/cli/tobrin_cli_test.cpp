// tobrin-cli export and info, run as the built program on font files made here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "export/c_source_writer.h"
#include "font/font_file.h"
#include "tests/support/c_source_text.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;
using testing::WithoutTimeStamp;

// Checks the program from outside, by its exit code, its output streams and the files it leaves
// behind. SetUp stores DemoFont as demo.tbrn in a temporary folder, Cli starts the program there
// unless a test names another folder, and Expected builds the C source in-process from the same
// document. An export is thus compared with the library's own writer, not with a stored copy, once
// both texts have lost their time stamp. The parameterised fixture reuses this setup for command
// lines that must fail.
const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// Three glyphs with ink inside the 10 x 14 cell (codes 10, 65, 67), one with ink only outside
// it (66) and one whose only non-paper value is the editor's 1 (68).
std::unique_ptr<FontDocument> DemoFont() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Demo_Sans");
  // The order is cell width, cell height, font size, bold, italic, charset. InfoDescribesTheFont
  // spells these values out again, so a change here must be made there too.
  doc->Params = FontParams{10, 14, 12, 1, 0, 204};
  doc->Glyph(10).Pixel(0, 0) = kInk;
  doc->Glyph(65).Pixel(4, 5) = kInk;
  // Columns count from 0, so ink in column 4 needs a width of 5, and ink in column 9 of glyph 67 a
  // width of 10. The widths are set by hand because nothing measures the glyphs here.
  doc->Glyph(65).Width = 5;
  doc->Glyph(66).Pixel(12, 3) = kInk;
  doc->Glyph(66).Pixel(2, 20) = kInk;
  doc->Glyph(67).Pixel(9, 13) = kInk;
  doc->Glyph(67).Width = 10;
  doc->Glyph(68).Pixel(3, 3) = 1;
  return doc;
}

class TobrinCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = DemoFont();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // font file.
    ASSERT_EQ(WriteFontFile(*doc_, font_, "GUI_FontDemo_12_0.c"), WriteResult::Written);
  }

  ProgramResult Cli(std::vector<std::string> args, const fs::path& workingDir = {}) {
    args.insert(args.begin(), kCli);
    // With the temporary folder as the default, relative names such as "missing.tbrn" or
    // "nowhere/out.c" resolve inside it and not where the test binary was started.
    return RunProgram(args, workingDir.empty() ? dir_.Path() : workingDir);
  }

  std::string Expected(std::string_view outputName, std::string_view tag) {
    return WithoutTimeStamp(BuildCSource(*doc_, outputName, tag, ""));
  }

  TempDir dir_;
  // Initialised from dir_, so it must stay declared after it.
  const fs::path font_ = dir_ / "demo.tbrn";
  std::unique_ptr<FontDocument> doc_;
};

TEST_F(TobrinCliTest, ExportWritesWhatTheWriterGivesForTheTag) {
  const ProgramResult run =
      Cli({"export", font_.string(), (dir_ / "out.c").string(), "--tag", "3f0a"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // The tag was given as 3f0a and is expected in upper case, and the tables are named after
  // "out.c" alone although the program got a full path.
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(dir_ / "out.c")), Expected("out.c", "3F0A"));

  // The tag may come first and replaces an existing file.
  ASSERT_EQ(Cli({"export", "--tag", "0x1", font_.string(), (dir_ / "out.c").string()}).ExitCode, 0);
  // The prefix is dropped and the number padded to four digits: 0x1 becomes 0001.
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(dir_ / "out.c")), Expected("out.c", "0001"));
}

TEST_F(TobrinCliTest, ExportWithoutOutputUsesTheStoredNameInTheCurrentFolder) {
  // The font lies one level above the working folder, so a program that wrote beside the font
  // instead of into the current folder would fail here.
  const fs::path work = dir_ / "work";
  fs::create_directory(work);
  ASSERT_EQ(Cli({"export", font_.string(), "--tag", "ABCD"}, work).ExitCode, 0);
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(work / "GUI_FontDemo_12_0.c")),
            Expected("GUI_FontDemo_12_0.c", "ABCD"));
}

TEST_F(TobrinCliTest, AStoredNameWithAFolderStillWritesIntoTheCurrentFolder) {
  ASSERT_EQ(WriteFontFile(*doc_, font_, "../escaped.c"), WriteResult::Written);
  const fs::path work = dir_ / "work";
  fs::create_directory(work);
  ASSERT_EQ(Cli({"export", font_.string(), "--tag", "ABCD"}, work).ExitCode, 0);
  // Taken literally from inside work, "../escaped.c" would land here. Only the last part of the
  // stored name may count, both for the file's place and for the names in the source.
  EXPECT_FALSE(fs::exists(dir_ / "escaped.c"));
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(work / "escaped.c")), Expected("escaped.c", "ABCD"));
}

TEST_F(TobrinCliTest, InfoDescribesTheFont) {
  const ProgramResult run = Cli({"info", font_.string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  // Codes 10, 65 and 67 make the three glyphs with ink: the pixels of 66 lie in column 12 and row
  // 20, outside 10 x 14, and the value 1 in 68 is not ink. The default fixed advance is the cell
  // width plus the gap, 10 + 1 = 11. The ROM total is the sum of its parts, 3150 + 1792 + 24 =
  // 4966.
  EXPECT_EQ(run.Out,
            "Face name: Demo_Sans\n"
            "Size: 12\n"
            "Bold: yes\n"
            "Italic: no\n"
            "Charset: 204\n"
            "Cell: 10 x 14\n"
            "Output name: GUI_FontDemo_12_0.c\n"
            "Glyphs with ink: 3\n"
            "Baseline row: not set\n"
            "Pitch: proportional (default)\n"
            "Fixed advance: 11 (default)\n"
            "Gap: 1 (default)\n"
            "Space advance: 3 (default)\n"
            "ROM: 4966 bytes on a 32-bit target (bitmaps 3150, character info 1792, font "
            "structures 24)\n");
}

TEST_F(TobrinCliTest, AFailedWriteKeepsTheOldOutput) {
  // Known old contents let the last check tell an untouched file from a truncated or partly
  // written one.
  std::ofstream(dir_ / "out.c", std::ios::binary) << "old";
  // A file-size limit makes every write past the first block fail as a full disk does; the
  // ignored signal is inherited, so the write returns an error instead of killing the program.
  const ProgramResult run = RunProgram({"sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"",
                                        kCli, "export", font_.string(), (dir_ / "out.c").string()});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("Can't write file"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadWholeFile(dir_ / "out.c"), "old");
}

struct ErrorCase {
  std::string name;
  // The placeholders are needed because the cases are built before a test has its temporary
  // folder, so real paths can't be written in the table.
  std::vector<std::string> args;  // "FONT" stands for a good font file, "JUNK" for another file
  int exitCode;
  std::string message;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface and not TestWithParam, because TobrinCliTest already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class TobrinCliErrorTest : public TobrinCliTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TobrinCliErrorTest, ReportsOnStderrWithItsExitCode) {
  std::ofstream(dir_ / "junk.tbrn", std::ios::binary) << "not a font file";
  ASSERT_EQ(WriteFontFile(*doc_, dir_ / "unnamed.tbrn", ""), WriteResult::Written);
  // A copy, since the parameter is const and the placeholders are replaced in place.
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "FONT") arg = font_.string();
    if (arg == "JUNK") arg = (dir_ / "junk.tbrn").string();
    if (arg == "UNNAMED") arg = (dir_ / "unnamed.tbrn").string();
  }
  const ProgramResult run = Cli(args);
  EXPECT_EQ(run.ExitCode, GetParam().exitCode);
  EXPECT_NE(run.Err.find(GetParam().message), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out, "");
  // Several cases name a good font and no output, such as TagNotHex. Had the program exported
  // before rejecting the arguments, the file would appear here under its stored name.
  EXPECT_EQ(fs::exists(dir_ / "GUI_FontDemo_12_0.c"), false);
}

// Exit code 2 goes with a command line that can't be accepted, 1 with a well-formed one whose font
// or output fails. "3G" fails on its second digit, "123456789" on its length of nine, and "sub/"
// because nothing follows the slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, TobrinCliErrorTest,
    ::testing::Values(
        ErrorCase{"NoCommand", {}, 2, "usage: tobrin-cli export"},
        ErrorCase{"UnknownCommand", {"transmogrify", "FONT"}, 2, "unknown command 'transmogrify'"},
        ErrorCase{"ExportWithoutFont", {"export"}, 2, "usage:"},
        ErrorCase{"ExportTwoOutputs", {"export", "FONT", "a.c", "b.c"}, 2, "usage:"},
        ErrorCase{"TagWithoutValue", {"export", "FONT", "--tag"}, 2, "--tag"},
        ErrorCase{"TagNotHex", {"export", "FONT", "--tag", "3G"}, 2, "--tag"},
        ErrorCase{"TagTooLong", {"export", "FONT", "--tag", "123456789"}, 2, "--tag"},
        ErrorCase{"UnknownOption", {"export", "FONT", "--fast"}, 2, "unknown option '--fast'"},
        ErrorCase{"OutputWithoutName", {"export", "FONT", "sub/"}, 2, "names no file"},
        ErrorCase{"MissingFont", {"export", "missing.tbrn"}, 1, "Can't open file for read"},
        ErrorCase{"NotAFont", {"export", "JUNK", "out.c"}, 1, "File format not supported"},
        ErrorCase{"NoStoredName", {"export", "UNNAMED"}, 1, "no output name"},
        ErrorCase{"OutputFolderMissing",
                  {"export", "FONT", "nowhere/out.c"},
                  1,
                  "Can't open file for write"},
        ErrorCase{"InfoWithoutFont", {"info"}, 2, "usage:"},
        ErrorCase{"InfoTwoFonts", {"info", "FONT", "FONT"}, 2, "usage:"},
        ErrorCase{"InfoMissingFont", {"info", "missing.tbrn"}, 1, "Can't open file for read"},
        ErrorCase{"InfoNotAFont", {"info", "JUNK"}, 1, "File format not supported"}),
    [](const ::testing::TestParamInfo<ErrorCase>& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin
