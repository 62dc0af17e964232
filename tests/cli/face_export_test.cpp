// tobrin-cli export --family F|--file P --size N [--chars ...]: a face to a firmware font in
// one step, with no .tbrn file between, gives the very bytes of import and then export.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/font_file_paths.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::ShellQuote;

const std::string kCli = ShellQuote(TOBRIN_BINARY_DIR "/cli/tobrin-cli");

struct FaceExportCase {
  const char* name;
  std::string face;     // the face and character options, as import takes them (DEJAVU: the
                        // file of DejaVu Sans Book)
  std::string options;  // the export's own
  std::string out;      // OUT, in a folder of its own for each way; empty: the stored name
};
void PrintTo(const FaceExportCase& c, std::ostream* os) { *os << c.name; }

class FaceExportTest : public ::testing::TestWithParam<FaceExportCase> {};

// In "two": import into font.tbrn, then export it; in "one": export the face. The folders
// hold the same file under the same name, and "one" no font file.
TEST_P(FaceExportTest, GivesTheBytesOfImportThenExport) {
  FaceExportCase c = GetParam();
  if (const std::size_t at = c.face.find("DEJAVU"); at != std::string::npos) {
    const std::string file = testing::InstalledFontFile("DejaVu Sans", "Book");
    ASSERT_FALSE(file.empty());
    c.face.replace(at, 6, ShellQuote(file));
  }
  const testing::TempDir dir;
  fs::create_directory(dir / "one");
  fs::create_directory(dir / "two");
  const std::string out = c.out.empty() ? "" : " " + c.out;
  const std::string export_ = kCli + " export --tag auto --no-timestamp " + c.options;
  const auto two = RunProgram({"/bin/sh", "-c",
                               "cd two && " + kCli + " import " + c.face + " -o ../font.tbrn && " +
                                   export_ + " ../font.tbrn" + out},
                              dir.Path());
  ASSERT_EQ(two.ExitCode, 0) << two.Err;
  const auto one =
      RunProgram({"/bin/sh", "-c", "cd one && " + export_ + " " + c.face + out}, dir.Path());
  ASSERT_EQ(one.ExitCode, 0) << one.Err;
  EXPECT_EQ(one.Err, two.Err) << "the import's notes and warnings";

  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir / "one"))
    written.push_back(entry.path().filename().string());
  ASSERT_EQ(written.size(), 1u);
  const std::string file = written.front();
  EXPECT_EQ(fs::path(file).extension(), c.out.empty() ? fs::path(file).extension() : ".x");
  const std::string expected = ReadWholeFile(dir / "two" / file);
  ASSERT_FALSE(expected.empty()) << file << " is not in two";
  EXPECT_EQ(ReadWholeFile(dir / "one" / file), expected);
}

const std::string kUnicodeFace = "--family 'DejaVu Sans' --size 10 --chars 0x30-0x39,U+00B0";

INSTANTIATE_TEST_SUITE_P(
    Formats, FaceExportTest,
    ::testing::Values(
        FaceExportCase{"CodePageC", "--family 'DejaVu Sans' --size 9", "", "font.x"},
        FaceExportCase{"CodePageBdf", "--family 'DejaVu Sans' --bold --size 9", "--format bdf",
                       "font.x"},
        FaceExportCase{"CodePageStoredName", "--family 'DejaVu Sans' --size 9", "--format gfx", ""},
        FaceExportCase{"UnicodeC", kUnicodeFace, "--format c", "font.x"},
        FaceExportCase{"UnicodeGfx", kUnicodeFace, "--format gfx", "font.x"},
        FaceExportCase{"UnicodeU8g2", kUnicodeFace, "--format u8g2", "font.x"},
        FaceExportCase{"UnicodeLvgl8", kUnicodeFace, "--format lvgl --lvgl 8", "font.x"},
        FaceExportCase{"UnicodeRaw", kUnicodeFace, "--format raw --scan columns", "font.x"},
        FaceExportCase{"UnicodeBySymbols",
                       "--family 'DejaVu Sans' --size 12 --symbols '25\xC2\xB0"
                       "C'",
                       "--format u8g2", ""},
        FaceExportCase{"FileFace", "--file DEJAVU --size 11 --chars 'basic latin'", "--format lvgl",
                       "font.x"}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusedCase {
  const char* name;
  std::string args;
  std::string message;  // the first line of stderr
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedFaceExportTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFaceExportTest, WritesNothing) {
  const testing::TempDir dir;
  const auto run = RunProgram({"/bin/sh", "-c", kCli + " export " + GetParam().args}, dir.Path());
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), "tobrin-cli: " + GetParam().message);
  EXPECT_NE(run.Err.find("\nusage: tobrin-cli export"), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedFaceExportTest,
    ::testing::Values(
        RefusedCase{"NoSize", "--family 'DejaVu Sans' -o x.c", "export needs --size or --px"},
        RefusedCase{"FaceAndFontFile", "--family 'DejaVu Sans' --size 9 font.tbrn x.c",
                    "export of --family or --file takes no font file, only OUT"},
        RefusedCase{"OutputAndDirectory", "--family 'DejaVu Sans' --size 9 -o x.c -d .",
                    "export takes -o OUT or -d DIR, not both"},
        RefusedCase{"BadCharacters", "--family 'DejaVu Sans' --size 9 --chars 0x39-0x30 -o x.c",
                    "--chars: '0x39-0x30' runs backwards"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
