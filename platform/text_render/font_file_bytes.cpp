/*
 * Loads a font file into memory once and holds it while a shared pointer to it lives. Read opens
 * the path, refuses folders, maps a non-empty regular file and otherwise reads to the end into
 * copy_; data_ and size_ then describe whichever store was used. The destructor unmaps only a
 * mapping, since copy_ frees itself.
 */
#include "platform/text_render/font_file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace tobrin {
namespace {

std::atomic<int> openCount{0};

bool Fail(const std::string& path, int reason, std::string* error) {
  if (error != nullptr) {
    *error = "Can't open font file \"" + path + "\": " + std::strerror(reason);
  }
  return false;
}

// Reads what is left of a file that cannot be mapped (a pipe, a device).
bool ReadAll(int fd, std::vector<unsigned char>& bytes) {
  unsigned char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      // A signal came before any byte did; the read is simply repeated.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}

}  // namespace

std::shared_ptr<const FontFileBytes> FontFileBytes::Read(const std::string& path,
                                                         std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(path, errno, error);
    return nullptr;
  }
  // Counts each successful open, even of a folder that is refused below.
  ++openCount;
  std::shared_ptr<FontFileBytes> file(new FontFileBytes);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    // Saved first, because close may change errno.
    const int reason = errno;
    ::close(fd);
    Fail(path, reason, error);
    return nullptr;
  }
  if (S_ISDIR(status.st_mode)) {
    ::close(fd);
    Fail(path, EISDIR, error);
    return nullptr;
  }
  // mmap refuses a length of zero, so an empty file goes through ReadAll, as does one whose
  // mapping fails.
  if (S_ISREG(status.st_mode) && status.st_size > 0) {
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped != MAP_FAILED) {
      ::close(fd);
      // The mapping stays valid after its descriptor is closed.
      file->data_ = static_cast<const unsigned char*>(mapped);
      file->size_ = size;
      file->mapped_ = true;
      return file;
    }
  }
  const bool read = ReadAll(fd, file->copy_);
  const int reason = errno;
  ::close(fd);
  if (!read) {
    Fail(path, reason, error);
    return nullptr;
  }
  // Taken only once reading has ended, since copy_ may move its bytes as it grows.
  file->data_ = file->copy_.data();
  file->size_ = file->copy_.size();
  return file;
}

FontFileBytes::~FontFileBytes() {
  if (mapped_) ::munmap(const_cast<unsigned char*>(data_), size_);
}

int FontFileOpenCount() { return openCount.load(); }

}  // namespace tobrin
