#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A font file's bytes, read once: FreeType parses its faces from memory, so listing the faces,
// drawing one and drawing it again at other sizes never open the file a second time.
namespace tobrin {

class FontFileBytes {
 public:
  // Reads the whole file (mapped into memory when it is a regular file). Fails, with the file
  // named and the system's reason in *error, when it cannot be opened or read.
  static std::shared_ptr<const FontFileBytes> Read(const std::string& path, std::string* error);
  ~FontFileBytes();
  FontFileBytes(const FontFileBytes&) = delete;
  FontFileBytes& operator=(const FontFileBytes&) = delete;

  const unsigned char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  FontFileBytes() = default;
  const unsigned char* data_ = nullptr;  // the mapping, or copy_'s bytes
  std::size_t size_ = 0;
  bool mapped_ = false;
  std::vector<unsigned char> copy_;  // what was read of a file that cannot be mapped
};

// How many times Read has opened a font file in this process; for tests that an import opens
// its file once.
int FontFileOpenCount();

}  // namespace tobrin
