// "-" stands for standard output (or input) wherever tobrin-cli writes (or reads) a file: the
// bytes are exactly those the command writes to a named file, and no file named "-" appears.

#include <gtest/gtest.h>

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
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::ShellQuote;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

struct StreamCase {
  const char* name;
  std::string toFile;    // the command writing NAMED in the folder (font.tbrn there)
  std::string toStream;  // the same writing to standard output, into stdout.bin
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StandardStreamTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StandardStreamTest, DashIsTheStreamWithTheFilesBytes) {
  const StreamCase& c = GetParam();
  const testing::TempDir dir;
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Demo_Sans");
  doc->Params = FontParams{6, 8, 10, 0, 0, 0};
  for (int code : {0x41, 0x42, 0xC0}) {
    doc->Glyph(code).Pixel(1, code % 7) = kInk;
    MeasureGlyph(*doc, doc->Glyph(code));
  }
  ASSERT_EQ(WriteFontFile(*doc, dir / "font.tbrn", "demo.c"), WriteResult::Written);

  const std::string cd = "cd " + ShellQuote(dir.Path().string()) + " && ";
  const auto toFile = RunProgram({"/bin/sh", "-c", cd + c.toFile});
  ASSERT_EQ(toFile.ExitCode, 0) << toFile.Err;
  const auto toStream = RunProgram({"/bin/sh", "-c", cd + c.toStream + " > stdout.bin"});
  EXPECT_EQ(toStream.ExitCode, 0) << toStream.Err;
  EXPECT_FALSE(fs::exists(dir / "-"));
  const std::string expected = ReadWholeFile(dir / "NAMED");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ReadWholeFile(dir / "stdout.bin"), expected);
}

const std::string kCliQuoted = ShellQuote(kCli);
// Makes u.tbrn, the Unicode font of font.tbrn, first.
const std::string kToUnicode = kCliQuoted + " convert --unicode font.tbrn -o u.tbrn >/dev/null && ";

INSTANTIATE_TEST_SUITE_P(
    Cli, StandardStreamTest,
    ::testing::Values(
        StreamCase{"RenderPng", kCliQuoted + " render font.tbrn AB -o NAMED",
                   kCliQuoted + " render font.tbrn AB -o -"},
        StreamCase{"ImportFont", kCliQuoted + " import --family 'DejaVu Sans' --size 8 -o NAMED",
                   kCliQuoted + " import --family 'DejaVu Sans' --size 8 -o -"},
        StreamCase{
            "ExportFromStandardInput",
            // The stored output name names the C file's tables, as a file of that name would.
            kCliQuoted + " export --tag 1 --no-timestamp font.tbrn demo.c && mv demo.c NAMED",
            kCliQuoted + " export --tag 1 --no-timestamp - - < font.tbrn"},
        StreamCase{
            "UnicodeImportFont",
            kCliQuoted + " import --family 'DejaVu Sans' --size 8 --chars 0x41-0x43 -o NAMED",
            kCliQuoted + " import --family 'DejaVu Sans' --size 8 --chars 0x41-0x43 -o -"},
        StreamCase{"ConvertedFont", kCliQuoted + " convert --unicode font.tbrn -o NAMED",
                   kCliQuoted + " convert --unicode font.tbrn -o -"},
        StreamCase{"AddedCharacters",
                   kToUnicode + kCliQuoted +
                       " add u.tbrn --family 'DejaVu Sans' --size 8 --chars U+0416 -o NAMED",
                   kToUnicode + kCliQuoted +
                       " add - --family 'DejaVu Sans' --size 8 --chars U+0416 -o - < u.tbrn"},
        // A Unicode font is read from standard input, a pipe and a FIFO as from its file.
        StreamCase{"UnicodeInfoFromStandardInput", kToUnicode + kCliQuoted + " info u.tbrn > NAMED",
                   kToUnicode + kCliQuoted + " info - < u.tbrn"},
        StreamCase{"UnicodeExportThroughAPipe",
                   kToUnicode + kCliQuoted +
                       " export --tag 1 --no-timestamp u.tbrn demo.c && mv demo.c NAMED",
                   kToUnicode + "cat u.tbrn | " + kCliQuoted +
                       " export --tag 1 --no-timestamp /dev/stdin -"},
        StreamCase{"UnicodeRenderFromAFifo", kToUnicode + kCliQuoted + " render u.tbrn AB -o NAMED",
                   kToUnicode + "mkfifo fifo && { cat u.tbrn > fifo & } && " + kCliQuoted +
                       " render fifo AB -o -"},
        StreamCase{"InfoFromAFifo", kCliQuoted + " info font.tbrn > NAMED",
                   "mkfifo fifo && { cat font.tbrn > fifo & } && " + kCliQuoted + " info fifo"},
        StreamCase{"InfoFromStandardInput", kCliQuoted + " info font.tbrn > NAMED",
                   kCliQuoted + " info - < font.tbrn"},
        StreamCase{"RenderFromStandardInput", kCliQuoted + " render font.tbrn AB -o NAMED",
                   "cat font.tbrn | " + kCliQuoted + " render - AB -o -"}),
    [](const auto& test) { return std::string(test.param.name); });

// A font that does not come on standard input is reported as such.
TEST(StandardInput, NoFontThereIsAReadError) {
  const auto run = RunProgram({"/bin/sh", "-c", ShellQuote(kCli) + " info - < /dev/null"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err,
            "tobrin-cli: standard input: File format not supported\n"
            "tobrin-cli: standard input: Not a Tobrin font file: it does not begin with a font "
            "file's signature\n");
}

}  // namespace
}  // namespace tobrin
