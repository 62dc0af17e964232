// tobrin-cli info on a crafted font file: the stored texts reach the terminal with control
// characters and bytes that are not UTF-8 written as \xHH, and valid UTF-8 as it is.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

struct TextCase {
  std::string name;
  std::string stored;
  std::string shown;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class InfoEscapeTest : public ::testing::TestWithParam<TextCase> {
 protected:
  // The info text of a font whose face name and output name are both `stored`.
  ProgramResult Info(const std::string& stored) {
    auto doc = std::make_unique<FontDocument>();
    ClearGlyphTable(*doc);
    doc->Params = FontParams{8, 8, 10, 0, 0, 0};
    StoreText(doc->FontName, stored);
    EXPECT_EQ(WriteFontFile(*doc, dir_ / "font.tbrn", stored), WriteResult::Written);
    return RunProgram({kCli, "info", (dir_ / "font.tbrn").string()});
  }

  TempDir dir_;
};

TEST_P(InfoEscapeTest, ShowsTheStoredTextsSafely) {
  const ProgramResult run = Info(GetParam().stored);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Face name: " + GetParam().shown +
                         "\n"
                         "Size: 10\nBold: no\nItalic: no\nCharset: 0\nCell: 8 x 8\n"
                         "Output name: " +
                         GetParam().shown +
                         "\nGlyphs with ink: 0\n"
                         "Baseline row: not set\nPitch: proportional (default)\n"
                         "Fixed advance: 9 (default)\nGap: 1 (default)\n"
                         "Space advance: 2 (default)\n"
                         "ROM: 3608 bytes on a 32-bit target (bitmaps 1792, character info 1792, "
                         "font structures 24)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InfoEscapeTest,
    ::testing::Values(TextCase{"Plain", "DejaVu_Sans", "DejaVu_Sans"},
                      TextCase{"EscapeSequence", "a\x1b[2J\x1b]0;title\x07z",
                               "a\\x1b[2J\\x1b]0;title\\x07z"},
                      TextCase{"LineBreaksAndTab", "a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
                      TextCase{"Delete", "a\x7f", "a\\x7f"},
                      // U+009B is the one-character CSI of 8-bit terminals.
                      TextCase{"C1Control",
                               "a\xC2\x9B"
                               "2J",
                               "a\\xc2\\x9b2J"},
                      TextCase{"ValidUtf8", "\xD0\x96 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\xA0",
                               "\xD0\x96 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\xA0"},
                      TextCase{"Windows1251", "\xD8\xF0\xE8\xF4\xF2", "\\xd8\\xf0\\xe8\\xf4\\xf2"},
                      TextCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", "\\xc0\\xaf\\xe0\\x80\\xaf"},
                      TextCase{"Surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
                      TextCase{"AboveUnicode", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                      TextCase{"CutSequenceAtTheEnd", "ok\xE2\x82", "ok\\xe2\\x82"},
                      TextCase{"LoneContinuation", "\x80x", "\\x80x"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin
