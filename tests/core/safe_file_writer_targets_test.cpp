// Targets that are not plain files: a device, a FIFO, a socket, a dangling or looping link,
// and a write stopped by the file-size limit.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "font/safe_file_writer.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

WriteResult Write(const fs::path& path, const std::string& text) {
  return WriteFileSafely(path, std::as_bytes(std::span(text.data(), text.size())));
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// More than a pipe holds, so the writer must wait for its reader.
std::string LongText() {
  std::string text;
  for (int line = 0; line < 20000; ++line) text += "line " + std::to_string(line) + "\r\n";
  return text;
}

mode_t TypeOf(const fs::path& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) == 0 ? (entry.st_mode & S_IFMT) : 0;
}

class SafeFileWriterTargetTest : public ::testing::Test {
 protected:
  // The names in the folder, so a temporary file left behind shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  const testing::TempDir temp_;
  const fs::path dir_ = temp_.Path();
};

TEST_F(SafeFileWriterTargetTest, AFifoIsWrittenAndStaysAFifo) {
  const fs::path fifo = dir_ / "font.c";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A second name of the FIFO: should the write put a file in its place, the reader waiting
  // on the FIFO is let go through it.
  const testing::TempDir other;
  fs::create_hard_link(fifo, other / "fifo");

  const std::string text = LongText();
  std::string received;
  std::atomic<bool> done = false;
  std::thread reader([&] {
    received = Read(fifo);
    done = true;
  });
  const WriteResult result = Write(fifo, text);
  while (TypeOf(fifo) != S_IFIFO && !done) {
    const int fd = ::open((other / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    std::this_thread::yield();
  }
  reader.join();

  EXPECT_EQ(result, WriteResult::Written);
  EXPECT_EQ(TypeOf(fifo), S_IFIFO);
  EXPECT_EQ(received, text);
  EXPECT_EQ(Names(), std::vector<std::string>{"font.c"});
}

// As root the real /dev/null would be replaced without the mending, so a copy of the node is
// made in the test folder; a user who may not make one writes to /dev/null itself, which such
// a user can never replace.
TEST_F(SafeFileWriterTargetTest, ADeviceIsWrittenAndStaysADevice) {
  fs::path device = dir_ / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    if (::geteuid() == 0) GTEST_SKIP() << "no device node can be made here";
    device = "/dev/null";
  }
  EXPECT_EQ(Write(device, LongText()), WriteResult::Written);
  EXPECT_EQ(TypeOf(device), S_IFCHR);
  EXPECT_EQ(Read(device), "");
  if (device.parent_path() == dir_) {
    EXPECT_EQ(Names(), std::vector<std::string>{"null"});
  }
}

TEST_F(SafeFileWriterTargetTest, ASocketIsOpenedAsItIsAndNeverReplaced) {
  const fs::path path = dir_ / "font.c";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.native().size(), sizeof address.sun_path);
  path.native().copy(address.sun_path, path.native().size());
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  EXPECT_EQ(Write(path, "text"), WriteResult::CannotOpen);  // a socket cannot be opened
  EXPECT_EQ(TypeOf(path), S_IFSOCK);
  EXPECT_EQ(Names(), std::vector<std::string>{"font.c"});
  ::close(listener);
}

struct LinkCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
  std::string target;                                      // the file that must be written
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class DanglingLinkTest : public SafeFileWriterTargetTest,
                         public ::testing::WithParamInterface<LinkCase> {};

// The link stays and the file it names is created, in the link's folder when it is relative.
TEST_P(DanglingLinkTest, CreatesTheFileTheLinkNames) {
  fs::create_directory(dir_ / "sub");
  for (const auto& [link, holds] : GetParam().links) {
    const std::string target =
        holds.starts_with("ABS/") ? (dir_ / holds.substr(4)).string() : holds;
    fs::create_symlink(target, dir_ / link);
  }
  ASSERT_EQ(Write(dir_ / GetParam().links.front().first, "new text"), WriteResult::Written);
  EXPECT_EQ(Read(dir_ / GetParam().target), "new text");
  EXPECT_EQ(TypeOf(dir_ / GetParam().target), S_IFREG);
  for (const auto& [link, holds] : GetParam().links) EXPECT_EQ(TypeOf(dir_ / link), S_IFLNK);
  for (const auto& entry : fs::recursive_directory_iterator(dir_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLinkTest,
    ::testing::Values(
        LinkCase{"Relative", {{"out.c", "real.c"}}, "real.c"},
        LinkCase{"Absolute", {{"out.c", "ABS/sub/real.c"}}, "sub/real.c"},
        LinkCase{"IntoAFolder", {{"out.c", "sub/real.c"}}, "sub/real.c"},
        // sub/next.c holds "real.c", so it names sub/real.c.
        LinkCase{"Chain", {{"out.c", "sub/next.c"}, {"sub/next.c", "real.c"}}, "sub/real.c"}),
    [](const ::testing::TestParamInfo<LinkCase>& test) { return test.param.name; });

TEST_F(SafeFileWriterTargetTest, ALoopOfLinksCannotBeOpened) {
  fs::create_symlink("b.c", dir_ / "a.c");
  fs::create_symlink("a.c", dir_ / "b.c");
  EXPECT_EQ(Write(dir_ / "a.c", "text"), WriteResult::CannotOpen);
  EXPECT_EQ(TypeOf(dir_ / "a.c"), S_IFLNK);
  EXPECT_EQ(TypeOf(dir_ / "b.c"), S_IFLNK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.c", "b.c"}));
}

// The limit's signal would end the program halfway through the temporary file. In a child
// process with a small limit (and the signal's default action, as a fresh program has it),
// the write must come back as a failed one, keep the old file and leave nothing else behind.
TEST_F(SafeFileWriterTargetTest, AWriteOverTheFileSizeLimitFailsLikeAFullDisk) {
  const fs::path target = dir_ / "font.c";
  ASSERT_EQ(Write(target, "old"), WriteResult::Written);
  const std::string text = LongText();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
    ::_exit(static_cast<int>(Write(target, text)));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(WriteResult::WriteFailed));
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"font.c"});
}

}  // namespace
}  // namespace tobrin
