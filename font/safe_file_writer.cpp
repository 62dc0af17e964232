#include "font/safe_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>

#include "font/file_names.h"

namespace tobrin {
namespace {

thread_local std::optional<std::size_t> t_bytesBeforeFailure;
thread_local int t_lastWriteError = 0;

// Notes the reason of a failure (the errno of the call that failed; EIO where none was set)
// and passes the result on.
WriteResult Failed(WriteResult result, int error) {
  t_lastWriteError = error != 0 ? error : EIO;
  return result;
}

constexpr std::size_t kTempStemLength = 200;

bool WriteAll(int fd, std::span<const std::byte> content) {
  std::size_t limit = content.size();
  bool injectFailure = false;
  if (t_bytesBeforeFailure && *t_bytesBeforeFailure < limit) {
    limit = *t_bytesBeforeFailure;
    injectFailure = true;
  }
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, content.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (injectFailure) errno = ENOSPC;  // as a full disk
  return !injectFailure;
}

// A link is written through: the file it points at is replaced, or created when it is
// missing, and the link stays. Nothing for a loop of links.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // the system's own limit on following links
  std::filesystem::path current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat entry {};
    if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return current;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(current, error);
    if (error) return std::nullopt;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return std::nullopt;
}

// A device, FIFO or socket cannot be replaced by renaming a file over it: /dev/null would
// become a regular file, and a FIFO's reader would never see the text.
bool IsSpecialFile(const std::filesystem::path& path) {
  struct stat existing {};
  return ::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
         !S_ISDIR(existing.st_mode);
}

// Past the file-size limit (ulimit -f) the system stops a writer with SIGXFSZ, which would
// leave the temporary file behind. Ignored, the write fails with EFBIG as on a full disk. A
// handler the program set itself is left alone.
void ReportFileSizeLimitAsError() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    std::signal(SIGXFSZ, SIG_IGN);
}

// The way compilers write their output: opened as it is and written from the start.
WriteResult WriteInPlace(const std::filesystem::path& path, std::span<const std::byte> content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failed(WriteResult::CannotOpen, errno);
  const bool written = WriteAll(fd, content);
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) return Failed(WriteResult::WriteFailed, writeError);
  if (!closed) return Failed(WriteResult::WriteFailed, errno);
  return WriteResult::Written;
}

// A replaced file keeps its permissions; a new one gets the usual 0666 less the umask.
mode_t PermissionsFor(const std::filesystem::path& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writing through rename would replace even a file the user made read-only; opening it for
// writing in place would fail, so it is refused the same way. No write bit at all counts as
// read-only also for a user whom the system would let write anyway. The system's reason
// (EROFS on a read-only file system, EACCES) or EACCES for no write bit; 0 when it may be
// written or does not exist.
int WriteProtection(const std::filesystem::path& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) != 0) return 0;
  if (::access(path.c_str(), W_OK) != 0) return errno != 0 ? errno : EACCES;
  return (existing.st_mode & 0222) == 0 ? EACCES : 0;
}

}  // namespace

int LastWriteError() { return t_lastWriteError; }

std::string_view ResultMessage(WriteResult result) {
  switch (result) {
    case WriteResult::Written:
      return {};
    case WriteResult::CannotOpen:
      return "Can't open file for write";
    case WriteResult::WriteFailed:
      return "Can't write file";
  }
  return "Can't write file";
}

ScopedWriteFault::ScopedWriteFault(std::size_t bytesBeforeFailure) {
  t_bytesBeforeFailure = bytesBeforeFailure;
}
ScopedWriteFault::~ScopedWriteFault() { t_bytesBeforeFailure.reset(); }

WriteResult WriteFileSafely(const std::filesystem::path& requested,
                            std::span<const std::byte> content) {
  ReportFileSizeLimitAsError();
  t_lastWriteError = 0;
  const std::optional<std::filesystem::path> followed = FollowLinks(requested);
  if (!followed) return Failed(WriteResult::CannotOpen, ELOOP);
  const std::filesystem::path& path = *followed;
  // A folder in the target's place cannot be opened as a file: say so before writing anything
  // rather than failing at the rename.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return Failed(WriteResult::CannotOpen, EISDIR);
  if (const int protection = WriteProtection(path); protection != 0)
    return Failed(WriteResult::CannotOpen, protection);
  if (IsSpecialFile(path)) return WriteInPlace(path, content);
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // The temporary name must stay a legal name even when the target's own name is as long as
  // the file system allows (255 bytes), so only the start of that name goes into it.
  const std::string stem(NameWithoutFolder(path.native()).substr(0, kTempStemLength));
  std::string pattern = (folder / ("." + stem + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return Failed(WriteResult::CannotOpen, errno);
  ::fchmod(fd, PermissionsFor(path));

  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  int reason = written ? 0 : errno;
  const bool closed = ::close(fd) == 0;
  if (written && !closed) reason = errno;
  const bool renamed = written && closed && std::rename(pattern.c_str(), path.c_str()) == 0;
  if (written && closed && !renamed) reason = errno;
  if (!renamed) {
    ::unlink(pattern.c_str());
    return Failed(WriteResult::WriteFailed, reason);
  }
  return WriteResult::Written;
}

}  // namespace tobrin
