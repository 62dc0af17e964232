// tobrin-cli info on a crafted font file: the stored texts reach the terminal with control
// characters (bidirectional controls among them) and bytes that are not UTF-8 written as
// \xHH, and valid UTF-8 as it is. The same for render's list of missing characters, an error
// message's file name, and a face name that a BDF file's FAMILY_NAME brings in.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
    ::testing::Values(
        TextCase{"Plain", "DejaVu_Sans", "DejaVu_Sans"},
        TextCase{"EscapeSequence", "a\x1b[2J\x1b]0;title\x07z", "a\\x1b[2J\\x1b]0;title\\x07z"},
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
        TextCase{"LoneContinuation", "\x80x", "\\x80x"},
        // Bidirectional controls turn the rest of the line around.
        TextCase{"RightToLeftOverride", "a\u202Eb", "a\\xe2\\x80\\xaeb"},
        TextCase{"Embeddings", "\u202A\u202B\u202C\u202D",
                 "\\xe2\\x80\\xaa\\xe2\\x80\\xab\\xe2\\x80\\xac\\xe2\\x80\\xad"},
        TextCase{"Isolates", "\u2066\u2067x\u2068\u2069",
                 "\\xe2\\x81\\xa6\\xe2\\x81\\xa7x\\xe2\\x81\\xa8\\xe2\\x81\\xa9"},
        TextCase{"Marks", "\u200E\u200F\u061C", "\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c"},
        // Their neighbours U+202F, U+2065, U+200D and U+061B are no controls.
        TextCase{"NeighboursOfTheBidiControls", "\u202F\u2065\u200D\u061B",
                 "\u202F\u2065\u200D\u061B"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return test.param.name; });

TEST(RenderEscapeTest, MissingCharactersAreListedSafely) {
  TempDir dir;
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  doc->Params = FontParams{8, 8, 10, 0, 0, 0};
  ASSERT_EQ(WriteFontFile(*doc, dir / "font.tbrn", "font.c"), WriteResult::Written);
  const ProgramResult run = RunProgram({kCli, "render", (dir / "font.tbrn").string(),
                                        "A\u202EB\x1b\u20AC", "-o", (dir / "a.png").string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_NE(run.Err.find("lacks '\\xe2\\x80\\xae'"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find("\u202E"), std::string::npos) << run.Err;
}

TEST(ErrorEscapeTest, AFileNameInAnErrorIsShownSafely) {
  TempDir dir;
  const ProgramResult run = RunProgram({kCli, "info", (dir / "a\u202Eb\x1b.tbrn").string()});
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_NE(run.Err.find("a\\xe2\\x80\\xaeb\\x1b.tbrn"), std::string::npos) << run.Err;
}

// Every command's error names what it was given: a file, a family, an unknown argument. A
// name with an escape byte and U+202E reaches the terminal escaped, whichever command it is.
struct CraftedNameCase {
  std::string name;
  std::vector<std::string> args;  // "@" stands for the crafted name
};
void PrintTo(const CraftedNameCase& c, std::ostream* os) { *os << c.name; }

class CraftedNameErrorTest : public ::testing::TestWithParam<CraftedNameCase> {};

TEST_P(CraftedNameErrorTest, IsShownEscaped) {
  TempDir dir;
  const std::string crafted = (dir / "a\u202Eb\x1b[2J").string();
  std::vector<std::string> argv = {kCli};
  for (const std::string& arg : GetParam().args) argv.push_back(arg == "@" ? crafted : arg);
  const ProgramResult run = RunProgram(argv, dir.Path());
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_NE(run.Err.find("a\\xe2\\x80\\xaeb\\x1b[2J"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find("\u202E"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find('\x1b'), std::string::npos) << run.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CraftedNameErrorTest,
    ::testing::Values(
        CraftedNameCase{"Export", {"export", "@", "out.c"}},
        CraftedNameCase{"Render", {"render", "@", "x", "-o", "x.png"}},
        CraftedNameCase{
            "Add", {"add", "@", "--family", "DejaVu Sans", "--size", "8", "--chars", "U+0041"}},
        CraftedNameCase{"Convert", {"convert", "--unicode", "@", "-o", "x.tbrn"}},
        CraftedNameCase{"ImportFile", {"import", "--file", "@", "--size", "8", "-o", "x.tbrn"}},
        CraftedNameCase{"ImportFamily", {"import", "--family", "@", "--size", "8", "-o", "x.tbrn"}},
        CraftedNameCase{"ImportCharsFrom",
                        {"import", "--family", "DejaVu Sans", "--size", "8", "--chars-from", "@",
                         "-o", "x.tbrn"}},
        CraftedNameCase{"UnknownArgument",
                        {"import", "--family", "DejaVu Sans", "--size", "8", "-o", "x.tbrn", "@"}},
        CraftedNameCase{"RenderTextFile", {"render", "x.tbrn", "--text-file", "@", "-o", "x.png"}}),
    [](const ::testing::TestParamInfo<CraftedNameCase>& test) { return test.param.name; });

// A BDF file whose FAMILY_NAME holds U+202E, imported by path: info shows the face name
// escaped, and no export carries the control into a comment or a string.
TEST(BdfFamilyNameTest, ABidiControlInTheFamilyNameReachesNoOutput) {
  TempDir dir;
  std::string bdf =
      "STARTFONT 2.1\nFONT -x-Evil-Medium-R-Normal--8-80-75-75-C-80-ISO10646-1\n"
      "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 -1\nSTARTPROPERTIES 3\n"
      "FAMILY_NAME \"Ev\u202Eil\"\nFONT_ASCENT 7\nFONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\n";
  for (const char* code : {"65", "66"}) {
    bdf += std::string("STARTCHAR c") + code + "\nENCODING " + code +
           "\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 -1\nBITMAP\n18\n24\n42\n42\n7E\n42\n42\n00\n"
           "ENDCHAR\n";
  }
  bdf += "ENDFONT\n";
  std::ofstream(dir / "evil.bdf", std::ios::binary) << bdf;
  const std::string font = (dir / "evil.tbrn").string();
  const ProgramResult imported = RunProgram(
      {kCli, "import", "--file", (dir / "evil.bdf").string(), "--size", "6", "-o", font});
  ASSERT_EQ(imported.ExitCode, 0) << imported.Err;
  const ProgramResult info = RunProgram({kCli, "info", font});
  EXPECT_NE(info.Out.find("Face name: Ev\\xe2\\x80\\xaeil\n"), std::string::npos) << info.Out;
  for (const std::string format : {"c", "bdf", "gfx", "u8g2", "lvgl", "raw"}) {
    SCOPED_TRACE(format);
    const std::string out = (dir / ("out." + format)).string();
    const ProgramResult exported = RunProgram({kCli, "export", "--format", format, font, out});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Err;
    const std::string bytes = testing::ReadWholeFile(out);
    EXPECT_NE(bytes.find("Ev_il"), std::string::npos);
    EXPECT_EQ(bytes.find("\u202E"), std::string::npos);
  }
}

}  // namespace
}  // namespace tobrin
