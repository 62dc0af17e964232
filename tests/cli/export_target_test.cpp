// Where tobrin-cli export writes: without OUT only a stored name of the form NAME.c, in the
// current folder, and it says which file it wrote; special targets and the file-size limit.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "export/c_source_writer.h"
#include "font/file_names.h"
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

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

class ExportTargetTest : public ::testing::Test {
 protected:
  ExportTargetTest() {
    ClearGlyphTable(*doc_);
    StoreText(doc_->FontName, "Demo_Sans");
    doc_->Params = FontParams{6, 8, 10, 0, 0, 0};
    doc_->Glyph('A').Pixel(2, 3) = kInk;
    doc_->Glyph('A').Width = 3;
    fs::create_directory(work_);
  }

  // A font file whose stored output name is `stored`.
  void StoreName(const std::string& stored) {
    ASSERT_EQ(WriteFontFile(*doc_, font_, stored), WriteResult::Written);
  }

  ProgramResult Export(std::vector<std::string> args = {}) {
    args.insert(args.begin(), {kCli, "export", font_.string(), "--tag", "3F0A"});
    return RunProgram(args, work_);
  }

  std::string Expected(std::string_view outputName) const {
    return WithoutTimeStamp(BuildCSource(*doc_, outputName, "3F0A", ""));
  }

  // The names in the working folder with their contents.
  std::vector<std::pair<std::string, std::string>> WorkFolder() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(work_))
      files.emplace_back(entry.path().filename(), ReadWholeFile(entry.path()));
    std::sort(files.begin(), files.end());
    return files;
  }

  const std::unique_ptr<FontDocument> doc_ = std::make_unique<FontDocument>();
  const TempDir dir_;
  const fs::path font_ = dir_ / "font.tbrn";
  const fs::path work_ = dir_ / "work";
};

struct StoredNameCase {
  std::string stored;  // the output name in the font file
  std::string shown;   // how tobrin-cli names it
};
void PrintTo(const StoredNameCase& c, std::ostream* os) { *os << c.shown; }

class RefusedStoredNameTest : public ExportTargetTest,
                              public ::testing::WithParamInterface<StoredNameCase> {};

// A crafted file must not replace the folder's Makefile or the user's .profile.
TEST_P(RefusedStoredNameTest, AsksForOutAndWritesNothing) {
  StoreName(GetParam().stored);
  std::ofstream(work_ / "Makefile") << "all:\n";
  std::ofstream(work_ / ".profile") << "PATH=/bin\n";
  const auto before = WorkFolder();

  const ProgramResult run = Export();
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("'" + GetParam().shown + "'"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("give OUT.c"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(WorkFolder(), before);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedStoredNameTest,
                         ::testing::Values(StoredNameCase{"Makefile", "Makefile"},
                                           StoredNameCase{".profile", ".profile"},
                                           StoredNameCase{"../.profile", ".profile"},
                                           StoredNameCase{".hidden.c", ".hidden.c"},
                                           StoredNameCase{".c", ".c"}, StoredNameCase{".", "."},
                                           StoredNameCase{"..", ".."},
                                           StoredNameCase{"font.h", "font.h"},
                                           StoredNameCase{"font.C", "font.C"},
                                           StoredNameCase{"font.c.bak", "font.c.bak"},
                                           StoredNameCase{"\x1b[2Jx", "\\x1b[2Jx"}));

class WrittenStoredNameTest : public ExportTargetTest,
                              public ::testing::WithParamInterface<StoredNameCase> {};

TEST_P(WrittenStoredNameTest, WritesItInTheCurrentFolderAndSaysSo) {
  StoreName(GetParam().stored);
  const std::string name(NameWithoutFolder(GetParam().stored, kAnyFolderSeparators));
  const ProgramResult run = Export();
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Wrote " + GetParam().shown + "\n");
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(work_ / name)), Expected(name));
  EXPECT_EQ(WorkFolder().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, WrittenStoredNameTest,
                         ::testing::Values(StoredNameCase{"GUI_FontDemo_10_0.c",
                                                          "GUI_FontDemo_10_0.c"},
                                           StoredNameCase{"C:\\fonts\\win.c", "win.c"},
                                           StoredNameCase{"a\x1b"
                                                          "b.c",
                                                          "a\\x1bb.c"}));

TEST_F(ExportTargetTest, SaysWhichFileItWroteAlsoForAGivenOutput) {
  StoreName("unused.c");
  fs::create_directory(work_ / "sub");
  const ProgramResult run = Export({"sub/../out.c"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Wrote sub/../out.c\n");
}

// As compilers do: a device is written, never replaced by a file. Made as a copy of /dev/null
// in the test folder, since as root the real one would be replaced without the mending.
TEST_F(ExportTargetTest, WritesIntoADeviceAndLeavesItADevice) {
  StoreName("unused.c");
  const fs::path device = work_ / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "no device node can be made here";
  const ProgramResult run = Export({device.string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device)));
  EXPECT_EQ(WorkFolder().size(), 1u);
}

TEST_F(ExportTargetTest, WritesThroughADanglingLinkToTheFileItNames) {
  StoreName("out.c");
  fs::create_directory(dir_ / "fonts");
  fs::create_symlink("../fonts/demo.c", work_ / "out.c");
  const ProgramResult run = Export();
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_TRUE(fs::is_symlink(work_ / "out.c"));
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(dir_ / "fonts/demo.c")), Expected("out.c"));
}

// ulimit -f stopped the program with SIGXFSZ halfway through its temporary file. This test
// process ignores that signal once it has written a file, and a shell cannot undo an ignored
// signal it inherits, so the default comes back here before the program starts.
TEST_F(ExportTargetTest, AFileSizeLimitIsReportedAndLeavesNoTemporaryFile) {
  StoreName("out.c");
  std::ofstream(work_ / "out.c", std::ios::binary) << "old";
  std::signal(SIGXFSZ, SIG_DFL);
  const ProgramResult run = RunProgram(
      {"sh", "-c", "ulimit -f 1; exec \"$0\" \"$@\"", kCli, "export", font_.string()}, work_);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("out.c: Can't write file"), std::string::npos) << run.Err;
  EXPECT_EQ(WorkFolder(), (std::vector<std::pair<std::string, std::string>>{{"out.c", "old"}}));
}

// export -d goes on past a font it cannot write: each failure is reported, every other font is
// written, and the exit status says that something failed.
TEST_F(ExportTargetTest, ADirectoryExportGoesOnPastEachFailure) {
  for (const char* name : {"a", "b", "c", "d"}) {
    ASSERT_EQ(WriteFontFile(*doc_, dir_ / (std::string(name) + ".tbrn"), std::string(name) + ".c"),
              WriteResult::Written);
  }
  fs::create_directory(work_ / "b.c");       // a folder where b's file would go
  fs::create_symlink("c.c", work_ / "c.c");  // a link to itself where c's would
  const ProgramResult run =
      RunProgram({kCli, "export", "--tag", "auto", "--no-timestamp", "-d", work_.string(),
                  (dir_ / "a.tbrn").string(), (dir_ / "b.tbrn").string(),
                  (dir_ / "c.tbrn").string(), (dir_ / "d.tbrn").string()},
                 dir_.Path());
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("b.c: Can't open file for write"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("c.c: Can't open file for write"), std::string::npos) << run.Err;
  EXPECT_NE(run.Out.find("Wrote " + (work_ / "a.c").string()), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Wrote " + (work_ / "d.c").string()), std::string::npos) << run.Out;
  EXPECT_TRUE(fs::is_regular_file(work_ / "a.c"));
  EXPECT_TRUE(fs::is_regular_file(work_ / "d.c"));
  EXPECT_TRUE(fs::is_directory(work_ / "b.c"));
}

}  // namespace
}  // namespace tobrin
