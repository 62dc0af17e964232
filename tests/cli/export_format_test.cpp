// tobrin-cli export --format: the named format wins over OUT's extension, the stored output
// name takes the format's extension, and a name or a character list the command does not
// know is refused before anything is written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/bdf_writer.h"
#include "export/bmp_sheet_writer.h"
#include "export/file_formats.h"
#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// Keeps one small font twice, in memory as doc_ and on disk as font_. Most checks run the program
// on the file and compare the result with what the writers make of doc_, so a test that changes
// doc_ has to write the file again.
class ExportFormatTest : public ::testing::Test {
 protected:
  ExportFormatTest() {
    ClearGlyphTable(*doc_);
    doc_->Params = FontParams{6, 8, 10, 0, 0, 0};
    doc_->Glyph('A').Pixel(1, 2) = kInk;
    MeasureGlyph(*doc_, doc_->Glyph('A'));
    // "demo.c" is the output name stored in the font, which the command uses when OUT is left out.
    // EXPECT is used because ASSERT returns from its function, which a constructor does not allow.
    EXPECT_EQ(WriteFontFile(*doc_, font_, "demo.c"), WriteResult::Written);
  }

  TempDir dir_;
  std::unique_ptr<FontDocument> doc_ = std::make_unique<FontDocument>();
  const std::filesystem::path font_ = dir_ / "demo.tbrn";
};

TEST_F(ExportFormatTest, FormatOptionWinsOverTheExtension) {
  const std::vector<std::byte> sheet = BuildBmpSheet(*doc_);
  // Each OUT has an extension that is not its format's, so a choice by extension would write the
  // wrong bytes. The sheet becomes a string with its size given, as a BMP holds zero bytes that
  // would end a plain C string.
  const struct {
    std::string format, out, expected;
  } cases[] = {
      {"bdf", "font.c", BuildBdf(*doc_)},
      {"bmp", "font.txt", std::string(reinterpret_cast<const char*>(sheet.data()), sheet.size())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const std::filesystem::path out = dir_ / c.out;
    const auto run = RunProgram({kCli, "export", "--format", c.format, font_.string(), out});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(ReadWholeFile(out), c.expected);
  }
}

TEST_F(ExportFormatTest, StoredNameTakesTheFormatsExtension) {
  // With no OUT the file goes to the working folder, given here as the second argument.
  const auto run = RunProgram({kCli, "export", "--format", "bdf", font_.string()}, dir_.Path());
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadWholeFile(dir_ / "demo.bdf"), BuildBdf(*doc_));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "demo.c"));
}

// Exports of one font in every format, one after another without OUT, leave a file of each:
// none replaces another's.
TEST_F(ExportFormatTest, EachFormatWritesAFileOfItsOwn) {
  // Equal names collapse in a set, so its size matches the number of formats only when every name
  // differs.
  std::set<std::string> files;
  for (const FileFormat& format : FileFormats()) {
    const auto run = RunProgram(
        {kCli, "export", "--no-timestamp", "--format", std::string(format.Id), font_.string()},
        dir_.Path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    files.insert(StoredNameFor(format, "demo.c"));
  }
  // Files are read back only after the last export, so one that a later format had overwritten
  // shows up as wrong bytes.
  for (const FileFormat& format : FileFormats()) {
    const std::string file = StoredNameFor(format, "demo.c");
    ASSERT_TRUE(std::filesystem::exists(dir_ / file)) << file;
    if (format.Id == "c") continue;  // tagged by the clock
    ExportJob job;
    job.Doc = doc_.get();
    job.OutputName = file;
    EXPECT_EQ(ReadWholeFile(dir_ / file), format.Write(job).Bytes) << file;
  }
  EXPECT_EQ(files.size(), FileFormats().size());
}

// The libraries' formats with their options write what the table's writer makes of the
// document, under the stored name with their own extension.
TEST_F(ExportFormatTest, LibraryFormatsTakeTheirOptions) {
  // In expected, --chars 0x41 becomes the range from 0x41 to 0x41, and 9 is the --lvgl value when
  // the option is not given.
  const struct {
    std::vector<std::string> options;
    std::string format, file;
    FormatOptions expected;
  } cases[] = {
      {{"--format", "gfx"}, "gfx", "demo_gfx.h", {}},
      {{"--format", "u8g2", "--chars", "0x41"}, "u8g2", "demo_u8g2.c", {{{0x41, 0x41}}, 9, {}}},
      {{"--format", "lvgl", "--lvgl", "8"}, "lvgl", "demo_lvgl.c", {{}, 8, {}}},
      {{"--format", "raw", "--scan", "columns", "--bit-order", "lsb", "--crop", "cell"},
       "raw",
       "demo_raw.h",
       {{}, 9, {RawScan::ColumnPages, BitOrder::LsbFirst, RawCrop::Cell}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    std::vector<std::string> argv = {kCli, "export", "--no-timestamp"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back(font_.string());
    const auto run = RunProgram(argv, dir_.Path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    ExportJob job;
    job.Doc = doc_.get();
    // An export names its tables after the file, so the job takes the name the program wrote to.
    job.OutputName = c.file;
    job.Options = c.expected;
    EXPECT_EQ(ReadWholeFile(dir_ / c.file), FindFileFormat(c.format)->Write(job).Bytes);
    std::filesystem::remove(dir_ / c.file);
  }
}

// The program inherits the variable from this process, and 1700000000 seconds after 1970 is the
// time expected below. The second export goes over the same file; there the comment closes right
// after the program's name, which shows that --no-timestamp wins over the variable.
TEST_F(ExportFormatTest, LibraryFormatsStampTheBuildsTimeOrNone) {
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  for (const std::string format : {"gfx", "u8g2", "lvgl", "raw"}) {
    SCOPED_TRACE(format);
    const std::filesystem::path out = dir_ / ("stamped_" + format);
    ASSERT_EQ(RunProgram({kCli, "export", "--format", format, font_.string(), out}).ExitCode, 0);
    EXPECT_NE(ReadWholeFile(out).find("Exported by Tobrin, 2023-11-14 22:13:20 UTC"),
              std::string::npos);
    ASSERT_EQ(
        RunProgram({kCli, "export", "--no-timestamp", "--format", format, font_.string(), out})
            .ExitCode,
        0);
    EXPECT_NE(ReadWholeFile(out).find("Exported by Tobrin */"), std::string::npos);
  }
  ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST_F(ExportFormatTest, InfoRomPrintsEachFormatsBytesAndTheSmallest) {
  const auto run = RunProgram({kCli, "info", "--rom", "--chars", "0x20-0x7E", font_.string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  FormatOptions basicLatin;
  basicLatin.Chars = {{0x20, 0x7E}};
  long long smallest = -1;
  std::string smallestName;
  for (const FileFormat& format : FileFormats()) {
    SCOPED_TRACE(format.Id);
    ExportJob job;
    job.Doc = doc_.get();
    job.OutputName = "font.c";
    // The range goes only to formats that can choose characters; the others are sized with default
    // options, as the command must do for the numbers to agree.
    if (format.ChoosesChars) job.Options = basicLatin;
    const long long bytes = format.Write(job).RomBytes;
    const std::size_t line = run.Out.find(std::string(format.Id) + " ");
    ASSERT_NE(line, std::string::npos) << run.Out;
    const std::string text = run.Out.substr(line, run.Out.find('\n', line) - line);
    // A negative size marks a format that is not for firmware; it has no byte count to check and
    // takes no part in the search for the smallest.
    if (bytes < 0) {
      EXPECT_NE(text.find("not for firmware"), std::string::npos) << text;
      continue;
    }
    // The leading blank keeps the number whole: 120 must not be found inside 1120.
    EXPECT_NE(text.find(" " + std::to_string(bytes) + " bytes"), std::string::npos) << text;
    // -1 means none found yet. With a strict less-than, the format earlier in the table wins a
    // tie.
    if (smallest < 0 || bytes < smallest) smallest = bytes, smallestName = format.Name;
  }
  EXPECT_NE(run.Out.find("Smallest: " + smallestName + "\n"), std::string::npos) << run.Out;

  EXPECT_NE(RunProgram({kCli, "info", "--chars", "0x20-0x7E", font_.string()}).ExitCode, 0);
  EXPECT_NE(RunProgram({kCli, "info", "--rom", "--chars", "x", font_.string()}).ExitCode, 0);
}

TEST_F(ExportFormatTest, RefusesUnknownFormatsAndBadCharacterLists) {
  // 0x7E-0x20 runs backwards, 0x20- has no end, 0x110000 is one past the last Unicode code point,
  // and C fails because format ids are matched by case.
  const std::vector<std::string> bad[] = {
      {"--format", "png"},
      {"--format", "C"},
      {"--chars", "0x7E-0x20"},
      {"--chars", "0x20-"},
      {"--chars", "0x110000"},
      {"--chars", ""},
      {"--format", "bdf", "--chars", "0x20-0x7E"},  // the BDF font holds every code
      {"--lvgl", "7"},
      {"--scan", "diagonal"},
      {"--bit-order", "middle"},
      {"--crop", "none"},
  };
  for (const auto& options : bad) {
    SCOPED_TRACE(options.back());
    std::vector<std::string> argv = {kCli, "export"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(font_.string());
    argv.push_back((dir_ / "out.c").string());
    const auto run = RunProgram(argv);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_FALSE(run.Err.empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.c"));
  }
}

TEST(ExportFormatHelp, ListsEveryFormatOfTheTable) {
  const auto run = RunProgram({kCli, "export", "--help"});
  ASSERT_EQ(run.ExitCode, 0);
  for (const FileFormat& format : FileFormats()) {
    // The blanks around the id tie it to a column of the help; a bare c would be found inside
    // other words.
    EXPECT_NE(run.Out.find("  " + std::string(format.Id) + " "), std::string::npos) << format.Id;
  }
}

}  // namespace
}  // namespace tobrin
