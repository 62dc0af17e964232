/*
 * Runs WriteFileSafely on real files in a temporary folder and looks at what is left behind. A
 * typical test writes a file, puts something in the way of the next write, then checks the result,
 * the contents and sometimes the number of folder entries. LastWriteError belongs to the latest
 * write, so it is read before another one starts. A ScopedWriteFault lives in its own block, so it
 * has ended before later checks and writes.
 */
#include "font/safe_file_writer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

class SafeFileWriterTest : public ::testing::Test {
 protected:
  static WriteResult Write(const fs::path& path, const std::string& text) {
    return WriteFileSafely(path, std::as_bytes(std::span(text.data(), text.size())));
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Must stay above dir_: members are initialised in declaration order, and dir_ takes its path
  // from temp_.
  const testing::TempDir temp_;
  const fs::path dir_ = temp_.Path();
};

TEST_F(SafeFileWriterTest, ReplacingAFileKeepsItsPermissions) {
  const fs::path target = dir_ / "font.tbrn";
  ASSERT_EQ(Write(target, "old"), WriteResult::Written);
  // Mode 0640 differs from 0644, the usual result under umask 022, and from the 0600 of mkstemp,
  // so a replacement with fresh default permissions would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(Write(target, "new"), WriteResult::Written);
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SafeFileWriterTest, AReadOnlyFileIsNotReplaced) {
  const fs::path target = dir_ / "font.c";
  ASSERT_EQ(Write(target, "protected"), WriteResult::Written);
  // Root may open a 0440 file for writing, so under root the refusal has to come from the mode
  // being looked at, not from a failing open.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Write(target, "new"), WriteResult::CannotOpen);
  EXPECT_EQ(Read(target), "protected");
  // Only the target may be there; a leftover temporary would make the count 2. Counted before the
  // link below adds an entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // Through a link as well.
  const fs::path link = dir_ / "link.c";
  fs::create_symlink(target, link);
  EXPECT_EQ(Write(link, "new"), WriteResult::CannotOpen);
  EXPECT_EQ(Read(target), "protected");
}

TEST_F(SafeFileWriterTest, ANameOfTheLongestLegalLengthCanBeWritten) {
  // 253 + 2 = 255 bytes, the limit for one name on Linux. A temporary named by adding a suffix to
  // the target's name would fail with ENAMETOOLONG.
  const fs::path target = dir_ / (std::string(253, 'a') + ".c");
  ASSERT_EQ(Write(target, "first"), WriteResult::Written);
  ASSERT_EQ(Write(target, "second"), WriteResult::Written);
  EXPECT_EQ(Read(target), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SafeFileWriterTest, ALinkIsWrittenThroughAndStaysALink) {
  const fs::path real = dir_ / "real.c";
  const fs::path link = dir_ / "link.c";
  ASSERT_EQ(Write(real, "old"), WriteResult::Written);
  fs::create_symlink(real, link);
  ASSERT_EQ(Write(link, "new"), WriteResult::Written);
  // Renaming a temporary onto the link's own path would turn it into a regular file and leave
  // "old" in real.c.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
}

TEST_F(SafeFileWriterTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path target = dir_ / "font.c";
  ASSERT_EQ(Write(target, "old contents"), WriteResult::Written);
  {
    // The fault strikes after 3 of the 12 bytes, so part of the new text has already been accepted
    // when the write fails.
    ScopedWriteFault fault(3);
    EXPECT_EQ(Write(target, "new contents"), WriteResult::WriteFailed);
  }
  EXPECT_EQ(Read(target), "old contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A read-only file system is its own reason, not a permission the user lacks: for a new file
// and for one that is there. The folder is made read-only by a bind mount in a child's own
// mount namespace (tests run as root, for whom no permission check applies).
TEST_F(SafeFileWriterTest, AReadOnlyFileSystemIsTheReason) {
  ASSERT_EQ(Write(dir_ / "old.c", "old"), WriteResult::Written);
  // Must differ from 0 to 3, the values the child's two result bits can form.
  constexpr int kNoMount = 77;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit status, since a failed expectation in its copy of the
  // process would not reach the parent. It leaves by _exit, which runs no destructors, so the
  // folder is still there for the parent.
  if (child == 0) {
    const char* folder = dir_.c_str();
    // The order matters: mounts are made private first so that none spreads to the parent's
    // namespace, and the bind comes before the remount because a first MS_BIND ignores MS_RDONLY.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(folder, folder, nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      ::_exit(kNoMount);
    }
    int wrong = 0;
    if (Write(dir_ / "old.c", "new") != WriteResult::CannotOpen || LastWriteError() != EROFS)
      wrong |= 1;
    if (Write(dir_ / "new.c", "new") != WriteResult::CannotOpen || LastWriteError() != EROFS)
      wrong |= 2;
    ::_exit(wrong);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no read-only bind mount can be made here";
  EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the file there was not refused with EROFS";
  EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "a new file was not refused with EROFS";
  EXPECT_EQ(Read(dir_ / "old.c"), "old");
}

struct ReasonCase {
  const char* name;
  const char* target;  // in the test's folder, which holds "folder/" and the read-only "locked.c"
  std::size_t faultAfter;  // a full disk after that many bytes; 0: none
  WriteResult result;
  int error;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class WriteReasonTest : public SafeFileWriterTest,
                        public ::testing::WithParamInterface<ReasonCase> {};

// Each failure keeps the system's reason for the message below the result's; a write that
// succeeds clears the one before.
TEST_P(WriteReasonTest, KeepsTheSystemsReason) {
  const ReasonCase& c = GetParam();
  fs::create_directory(dir_ / "folder");
  ASSERT_EQ(Write(dir_ / "locked.c", "protected"), WriteResult::Written);
  fs::permissions(dir_ / "locked.c", fs::perms::owner_read);
  {
    // Optional because 0 means no fault at all, not one that strikes after 0 bytes.
    std::optional<ScopedWriteFault> fault;
    if (c.faultAfter > 0) fault.emplace(c.faultAfter);
    EXPECT_EQ(Write(dir_ / c.target, "new contents"), c.result);
  }
  EXPECT_EQ(LastWriteError(), c.error);
  ASSERT_EQ(Write(dir_ / "fine.c", "ok"), WriteResult::Written);
  EXPECT_EQ(LastWriteError(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WriteReasonTest,
    ::testing::Values(ReasonCase{"MissingFolder", "no/such/folder/font.c", 0,
                                 WriteResult::CannotOpen, ENOENT},
                      ReasonCase{"AFolderInItsPlace", "folder", 0, WriteResult::CannotOpen, EISDIR},
                      ReasonCase{"ReadOnly", "locked.c", 0, WriteResult::CannotOpen, EACCES},
                      ReasonCase{"FullDisk", "font.c", 3, WriteResult::WriteFailed, ENOSPC}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
