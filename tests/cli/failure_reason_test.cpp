// A file tobrin-cli cannot write or read is reported with the message the window shows and, on
// the next line, the file and the reason: the system's for a write or an open that failed,
// the reader's for a file that is no font or a damaged one.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "font/unicode_font.h"
#include "font/unicode_font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::ShellQuote;

const std::string kCli = ShellQuote(TOBRIN_BINARY_DIR "/cli/tobrin-cli");

struct ReasonCase {
  const char* name;
  std::string command;   // run by /bin/sh in a folder holding font.tbrn and the files below
  std::string expected;  // the whole of standard error
};
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class FailureReasonTest : public ::testing::TestWithParam<ReasonCase> {};

// The folder: font.tbrn, a folder "folder", the read-only "locked.c", the links "loop1" and
// "loop2" that point at each other, "short.tbrn" (a font cut short) and "many.tbrn" (a
// Unicode font that claims more characters than there are).
void MakeFiles(const fs::path& dir) {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Demo_Sans");
  doc->Params = FontParams{6, 8, 10, 0, 0, 0};
  ASSERT_EQ(WriteFontFile(*doc, dir / "font.tbrn", "demo.c"), WriteResult::Written);
  std::vector<std::byte> bytes = SerializeFontFile(*doc);
  bytes.resize(1000);
  ASSERT_EQ(WriteFileSafely(dir / "short.tbrn", bytes), WriteResult::Written);
  UnicodeFont unicode;
  unicode.Params = doc->Params;
  std::vector<std::byte> many = SerializeUnicodeFontFile(unicode);
  many[600] = std::byte{0x01};
  many[602] = std::byte{0x01};  // 65537 characters
  ASSERT_EQ(WriteFileSafely(dir / "many.tbrn", many), WriteResult::Written);
  fs::create_directory(dir / "folder");
  const std::string text = "int x;\n";
  ASSERT_EQ(WriteFileSafely(dir / "locked.c", std::as_bytes(std::span(text))),
            WriteResult::Written);
  fs::permissions(dir / "locked.c", fs::perms::owner_read);
  fs::create_symlink("loop2", dir / "loop1");
  fs::create_symlink("loop1", dir / "loop2");
}

TEST_P(FailureReasonTest, NamesTheFileAndItsReason) {
  const ReasonCase& c = GetParam();
  const testing::TempDir dir;
  MakeFiles(dir.Path());
  if (HasFatalFailure()) return;
  const auto run =
      RunProgram({"/bin/sh", "-c", "cd " + ShellQuote(dir.Path().string()) + " && " + c.command});
  if (run.ExitCode == 77) GTEST_SKIP() << "no read-only bind mount can be made here";
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, c.expected);
}

std::string Export(const std::string& target) {
  return kCli + " export --tag 1 --no-timestamp font.tbrn " + target;
}

// Two lines: the message and the reason, each after "tobrin-cli: <file>: ".
std::string Lines(const std::string& file, const std::string& message, const std::string& reason) {
  return "tobrin-cli: " + file + ": " + message + "\ntobrin-cli: " + file + ": " + reason + "\n";
}

// In a mount namespace of its own, "ro" is the folder "folder" mounted read-only; 77 when
// that cannot be done.
std::string OnReadOnlyFolder(const std::string& command) {
  return "unshare -m sh -c " +
         ShellQuote("mount --bind -o ro folder folder 2>/dev/null || exit 77; " + command);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailureReasonTest,
    ::testing::Values(
        ReasonCase{
            "MissingFolder", Export("no/such/out.c"),
            Lines("no/such/out.c", "Can't open file for write", "No such file or directory")},
        ReasonCase{"FolderInTheWay", Export("folder"),
                   Lines("folder", "Can't open file for write", "Is a directory")},
        ReasonCase{
            "LinkLoop", Export("loop1"),
            Lines("loop1", "Can't open file for write", "Too many levels of symbolic links")},
        // Root may write any file; a file without write bits is refused all the same.
        ReasonCase{"WriteProtectedFile", Export("locked.c"),
                   Lines("locked.c", "Can't open file for write", "Permission denied")},
        ReasonCase{"ReadOnlyFileSystem", OnReadOnlyFolder(Export("folder/out.c")),
                   Lines("folder/out.c", "Can't open file for write", "Read-only file system")},
        ReasonCase{"FullDisk", Export("/dev/full"),
                   Lines("/dev/full", "Can't write file", "No space left on device")},
        ReasonCase{"FileSizeLimit", "ulimit -f 1 && " + Export("out.c"),
                   Lines("out.c", "Can't write file", "File too large")},
        ReasonCase{"FullStandardOutput", Export("- > /dev/full"),
                   Lines("standard output", "Can't write file", "No space left on device")},
        ReasonCase{
            "SavedFontInMissingFolder", kCli + " convert --unicode font.tbrn -o no/such/u.tbrn",
            Lines("no/such/u.tbrn", "Can't open file for write", "No such file or directory")},
        ReasonCase{"MissingFont", kCli + " info missing.tbrn",
                   Lines("missing.tbrn", "Can't open file for read", "No such file or directory")},
        ReasonCase{"FolderAsFont", kCli + " info folder",
                   Lines("folder", "Can't open file for read", "Is a directory")},
        ReasonCase{"FontCutShort", kCli + " info short.tbrn",
                   Lines("short.tbrn", "File format not supported",
                         "Damaged font file: it ends after 1000 bytes; a font file holds 263768")},
        ReasonCase{"DamagedUnicodeFont", kCli + " info many.tbrn",
                   "tobrin-cli: many.tbrn: Damaged Unicode font file: it claims 65537 "
                   "characters; the plane holds at most 65536\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
