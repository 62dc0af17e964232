// One syntax for a list of characters in every command that takes one (import, add, export,
// info): numbers U+XXXX, 0xXX and decimal and ranges of them, names of blocks and code pages
// in any case and by the start of one, the characters of --symbols TEXT and of --chars-from
// FILE or standard input, where a byte-order mark is no character.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::ShellQuote;

// Quoted for the shell, since each command below is one text given to /bin/sh -c: a build folder
// with a space in its path must stay one word.
const std::string kCli = ShellQuote(TOBRIN_BINARY_DIR "/cli/tobrin-cli");
const std::string kFace = " --family 'DejaVu Sans' --size 9 ";

// A pair passes when both commands write the same bytes, so no expected output is stored here. OUT
// stands for the output path, which RunWriting fills in.
struct TwinCase {
  const char* name;
  std::string first;   // a command writing OUT, in a folder that holds u.tbrn and bom.txt
  std::string second;  // another spelling of its choice, writing OUT too
};
void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

class CharListSyntaxTest : public ::testing::TestWithParam<TwinCase> {};

// Runs one command in the shell inside dir and returns the bytes it wrote to out, a path relative
// to dir. The setup runs anew on each call, so both commands of a pair start from the same font
// and text file.
std::string RunWriting(const testing::TempDir& dir, const std::string& command,
                       const std::string& out) {
  // printf turns the octal escapes into EF BB BF, the UTF-8 byte-order mark. An escape takes at
  // most three digits, so the last one ends before the 0 and the text after the mark is 0123. With
  // && between the steps, a failed one stops the line and gives the exit code checked below.
  const std::string setup = kCli + " import" + kFace +
                            "--chars 'Basic Latin,U+2190-U+2193' -o u.tbrn && printf '\\357\\273"
                            "\\2770123' > bom.txt && ";
  const std::string folder = ShellQuote(dir.Path().string());
  std::string line = command;
  // Ends because the replacement, a/out or b/out, has no upper-case OUT in it; one that had would
  // be found again without end.
  for (std::size_t at; (at = line.find("OUT")) != std::string::npos;) line.replace(at, 3, out);
  const auto run = RunProgram({"/bin/sh", "-c", "cd " + folder + " && " + setup + line});
  EXPECT_EQ(run.ExitCode, 0) << line << "\n" << run.Err;
  return ReadWholeFile(dir / out);
}

TEST_P(CharListSyntaxTest, ChoosesWhatTheOtherSpellingChooses) {
  const testing::TempDir dir;
  // The same name in two folders: an export names its tables after the file.
  fs::create_directory(dir / "a");
  fs::create_directory(dir / "b");
  const std::string first = RunWriting(dir, GetParam().first, "a/out");
  // Two empty files would compare equal, so the first must hold something before the comparison
  // means anything.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, RunWriting(dir, GetParam().second, "b/out"));
}

const std::string kImport = kCli + " import" + kFace;
// A fixed tag and no time keep the clock out of the file; otherwise two exports of the same
// characters could differ.
const std::string kExport = kCli + " export --tag 1 --no-timestamp --format u8g2 ";

// 0x30-0x39, 48..57 and U+0030-U+0039 all name the digits 0 to 9, and 48-51 is 0x30-0x33, the text
// 0123. The bom.txt case must come out as those same four characters, its mark dropped. The info
// commands print their result, so they redirect it to OUT.
INSTANTIATE_TEST_SUITE_P(
    Commands, CharListSyntaxTest,
    ::testing::Values(
        TwinCase{"ImportHexRange", kImport + "--chars 0x30-0x39 -o OUT",
                 kImport + "--chars U+0030-U+0039 -o OUT"},
        TwinCase{"ImportDecimalRange", kImport + "--chars 48..57 -o OUT",
                 kImport + "--chars U+0030-U+0039 -o OUT"},
        TwinCase{"ImportSymbols", kImport + "--symbols 0123 -o OUT",
                 kImport + "--chars 0x30-0x33 -o OUT"},
        TwinCase{"ImportCharsFromWithAByteOrderMark", kImport + "--chars-from bom.txt -o OUT",
                 kImport + "--chars 0x30-0x33 -o OUT"},
        TwinCase{"ImportCharsFromStandardInput", kImport + "--chars-from - -o OUT < bom.txt",
                 kImport + "--chars-from bom.txt -o OUT"},
        TwinCase{"ImportBlockByItsStart", kImport + "--chars arrows -o OUT",
                 kImport + "--chars U+2190-U+21FF -o OUT"},
        TwinCase{"ImportCodePageByScript", kImport + "--chars GREEK -o OUT",
                 kImport + "--chars cp1253 -o OUT"},
        TwinCase{"AddHexRange", kCli + " add u.tbrn" + kFace + "--chars 0x410-0x42F -o OUT",
                 kCli + " add u.tbrn" + kFace + "--chars U+0410-U+042F -o OUT"},
        TwinCase{"ExportBlockName", kExport + "--chars 'basic latin' u.tbrn OUT",
                 kExport + "--chars 0x20-0x7E u.tbrn OUT"},
        TwinCase{"ExportSymbols", kExport + "--symbols 0123 u.tbrn OUT",
                 kExport + "--chars 48-51 u.tbrn OUT"},
        TwinCase{"InfoBlockName", kCli + " info --rom --chars Arrows u.tbrn > OUT",
                 kCli + " info --rom --chars 0x2190-0x21FF u.tbrn > OUT"}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusedCase {
  const char* name;
  std::string args;
  std::string err;  // the whole of standard error, up to the first empty line
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCharListTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCharListTest, NamesTheItemAndTheCommandsOwnUsage) {
  const testing::TempDir dir;
  // The shell is needed for the quotes and the < redirect in args. The folder starts empty, so the
  // x.tbrn that the export case reads does not exist: the list has to be refused before the font
  // is opened.
  const auto run = RunProgram({"/bin/sh", "-c", kCli + " " + GetParam().args}, dir.Path());
  EXPECT_EQ(run.ExitCode, 2);
  // Compared whole, not searched: another command's usage or one more line of output fails the
  // case.
  EXPECT_EQ(run.Err, GetParam().err);
}

const std::string kUnicodeImportUsage =
    "usage: tobrin-cli import --family NAME|--file PATH [--face N] --size POINTS|--px PIXELS\n"
    "                         [--bold] [--italic] --chars LIST|--symbols TEXT|--chars-from "
    "FILE...\n"
    "                         -o FONT.tbrn|-\n";

// 'cyr' begins five block names and one code page's, and the message must list all six in this
// order. In the last case both the font and --chars-from are -, and /dev/null gives the program an
// input that ends at once.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedCharListTest,
    ::testing::Values(
        // The usage that follows is the Unicode import's, not the code-page import's.
        RefusedCase{"ImportRangeBackwards", "import" + kFace + "--chars 0x39-0x30 -o x.tbrn",
                    "tobrin-cli: --chars: '0x39-0x30' runs backwards\n" + kUnicodeImportUsage},
        RefusedCase{"ImportUnknownName",
                    "import" + kFace + "--chars 'Basic Latin,Klingon' -o x.tbrn",
                    "tobrin-cli: --chars: 'Klingon' is no U+XXXX range, code page (cp1252) or "
                    "Unicode block name\n" +
                        kUnicodeImportUsage},
        RefusedCase{"ImportNoOutput", "import" + kFace + "--symbols AB",
                    "tobrin-cli: import needs -o FONT.tbrn\n" + kUnicodeImportUsage},
        RefusedCase{"ExportAmbiguousName", "export --chars cyr --format u8g2 x.tbrn",
                    "tobrin-cli: --chars: 'cyr' is the start of several names: Cyrillic, "
                    "Cyrillic Supplement, Cyrillic Extended-C, Cyrillic Extended-A, Cyrillic "
                    "Extended-B, Cyrillic (cp1251); give more of one\n"
                    "usage: tobrin-cli export [OPTIONS] FONT.tbrn|- [OUT.c|OUT.bmp|OUT.bdf|-]\n"
                    "       tobrin-cli export [OPTIONS] -d DIR FONT.tbrn...\n"
                    "       tobrin-cli export [OPTIONS] --family NAME|--file PATH [--face N]\n"
                    "                         --size POINTS|--px PIXELS [--bold] [--italic] "
                    "[--chars LIST...]\n"
                    "                         [-o OUT|-|-d DIR]\n"},
        RefusedCase{"FontAndCharactersFromStandardInput", "info --rom --chars-from - - < /dev/null",
                    "tobrin-cli: standard input holds the font or the characters, not both\n"
                    "usage: tobrin-cli info [--rom [--chars LIST...]] FONT.tbrn|-\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
