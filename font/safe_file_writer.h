#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

namespace tobrin {

enum class WriteResult {
  Written,
  CannotOpen,   // the file could not be created, or the one there is read-only
  WriteFailed,  // created, but the bytes did not all reach the disk; the old file is intact
};

// What the user is told when a write fails, in the window and in tobrin-cli alike: "Can't
// open file for write" or "Can't write file". Empty for Written.
std::string_view ResultMessage(WriteResult result);

// The system's error number (errno) of the last WriteFileSafely on this thread that failed,
// for the reason shown below ResultMessage ("No such file or directory"); 0 after a write
// that succeeded.
int LastWriteError();

// Writes the whole content to a temporary file in the target's folder, flushes it to disk
// and renames it over the target, so a failed write never destroys the file it replaces.
// A symbolic link is followed (a dangling one creates the file it names); a device, FIFO or
// socket is opened and written as it is. A write past the file-size limit fails as on a full
// disk and leaves no temporary file: the limit's signal, unless handled, is ignored from then on.
WriteResult WriteFileSafely(const std::filesystem::path& path, std::span<const std::byte> content);

// While one of these lives, WriteFileSafely on this thread writes only the first
// `bytesBeforeFailure` bytes and then behaves as a full disk does. Used by tests.
class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(std::size_t bytesBeforeFailure);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace tobrin
