/*
 * Reads and writes the font document as a file of fixed size, driven by the rows of
 * kFontFileLayout: LoadField and StoreField each handle one row, so both directions share the same
 * offsets. Reading first checks signature, length and cell size on the raw bytes and only then
 * touches the document, so a refused file leaves it unchanged. Writing serializes the whole
 * document in memory before the file is written.
 */
#include "font/font_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "font/unicode_font_file.h"

namespace tobrin {

// The bytes after the 32 of the text stay zero.
const std::array<char, kSignatureSize> FileSignature = [] {
  std::array<char, kSignatureSize> signature{};
  constexpr std::string_view text = "VARO KELPA FILE v.1.0 MERVALDINE";
  static_assert(text.size() == 32);
  std::memcpy(signature.data(), text.data(), text.size());
  return signature;
}();

namespace {

// Checked at compile time: each row starts where the one before ends and the last ends at the file
// size, so a row added or resized without moving the others fails to build.
constexpr bool RowsFollowEachOther() {
  std::size_t next = 0;
  for (const FontFileField& field : kFontFileLayout) {
    if (field.Offset != next) return false;
    if (field.Coding == FieldCoding::Int32 && field.Size != sizeof(std::int32_t)) return false;
    next = field.Offset + field.Size;
  }
  return next == kFontFileSize;
}
static_assert(RowsFollowEachOther(), "the .tbrn fields must fill the file without gaps");
// The bytes compared on reading must all lie in the signature row; if they reached into the
// settings, changed settings would make a font unreadable.
static_assert(FontFileFieldNamed("signature").Size >= kSignatureTestSize);
static_assert(FontFileFieldNamed("signature").Size + FontFileFieldNamed("Settings").Size ==
              kSignatureSize);

// Named apart because the cell size is checked before any row is loaded.
constexpr const FontFileField& kCellWidthField = FontFileFieldNamed("CellWidth");
constexpr const FontFileField& kCellHeightField = FontFileFieldNamed("CellHeight");

// Assembles the value lowest byte first, whatever the machine's own order: 20 00 00 00 is 32 and
// FF FF FF FF is -1. Four bytes must be present from `offset` on.
std::int32_t ReadInt32(std::span<const std::byte> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

void WriteInt32(std::span<std::byte> bytes, std::size_t offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = std::byte((bits >> (8 * i)) & 0xFF);
}

// The document member a row holds, as bytes.
std::byte* MemberOf(FontDocument& doc, const FontFileField& field) {
  // DocumentOffset counts bytes from the start of the document. Only Bytes and Int32 rows are
  // reached this way; the settings go through their own encoder and decoder.
  return reinterpret_cast<std::byte*>(&doc) + field.DocumentOffset;
}
const std::byte* MemberOf(const FontDocument& doc, const FontFileField& field) {
  return reinterpret_cast<const std::byte*>(&doc) + field.DocumentOffset;
}

// Checks no bounds itself: `file` must hold a complete font, which ReadFontBytes makes sure of.
void LoadField(const FontFileField& field, std::span<const std::byte> file, FontDocument& doc) {
  switch (field.Coding) {
    case FieldCoding::Signature:
      return;  // tested before anything is taken
    case FieldCoding::Bytes:
      std::memcpy(MemberOf(doc, field), file.data() + field.Offset, field.Size);
      return;
    case FieldCoding::Int32: {
      const std::int32_t value = ReadInt32(file, field.Offset);
      std::memcpy(MemberOf(doc, field), &value, sizeof value);
      return;
    }
    case FieldCoding::Settings:
      doc.Settings = DecodeSettingsBlock(file.subspan(field.Offset).first<kSettingsBlockSize>());
      return;
  }
}

void StoreField(const FontFileField& field, const FontDocument& doc, std::span<std::byte> file) {
  switch (field.Coding) {
    case FieldCoding::Signature:
      // Copies only this row's share of FileSignature; the Settings row fills the rest of the
      // signature's space.
      std::memcpy(file.data() + field.Offset, FileSignature.data(), field.Size);
      return;
    case FieldCoding::Bytes:
      std::memcpy(file.data() + field.Offset, MemberOf(doc, field), field.Size);
      return;
    case FieldCoding::Int32: {
      std::int32_t value = 0;
      std::memcpy(&value, MemberOf(doc, field), sizeof value);
      WriteInt32(file, field.Offset, value);
      return;
    }
    case FieldCoding::Settings: {
      const SettingsBlock block = EncodeSettingsBlock(doc.Settings);
      std::copy(block.begin(), block.end(),
                file.begin() + static_cast<std::ptrdiff_t>(field.Offset));
      return;
    }
  }
}

bool IsCellSize(std::int32_t value) { return value >= 1 && value <= kGlyphSide; }

}  // namespace

// Gives 0 or an errno value and leaves the descriptor open for its owner to close. Reaching the
// end before `limit` is no error, so the caller has to look at the size; after a failure `bytes`
// keeps what had arrived.
int ReadDescriptorBytes(int fd, std::size_t limit, std::vector<std::byte>& bytes) {
  bytes.clear();
  std::vector<std::byte> chunk(std::size_t{1} << 16);
  while (bytes.size() < limit) {
    // Capped by what is left, so `bytes` never grows beyond `limit`.
    const std::size_t want = std::min(chunk.size(), limit - bytes.size());
    const ssize_t got = ::read(fd, chunk.data(), want);
    // A signal came before any data, so the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    // 0 means success to the caller, so a failure must not return it.
    if (got < 0) return errno != 0 ? errno : EIO;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  return 0;
}

int ReadFileBytes(const std::filesystem::path& path, std::size_t limit,
                  std::vector<std::byte>& bytes) {
  // O_NOCTTY keeps a terminal opened by this path from becoming the controlling one; O_CLOEXEC
  // keeps the descriptor out of programs started meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ReadDescriptorBytes(fd, limit, bytes);
  ::close(fd);
  // The error was taken before close, which may change errno.
  return error;
}

ReadResult ReadFontFile(FontDocument& doc, const std::filesystem::path& path) {
  // Read no more than a complete font: anything after the glyph table is ignored.
  std::vector<std::byte> bytes;
  if (ReadFileBytes(path, kFontFileSize, bytes) != 0) return ReadResult::CannotOpen;
  return ReadFontBytes(doc, bytes);
}

ReadResult ReadFontBytes(FontDocument& doc, std::span<const std::byte> bytes, std::string* reason) {
  // Comes before the other tests so that a Unicode font gets its own result instead of being
  // called unsupported; *reason is left alone here.
  if (HasUnicodeSignature(bytes)) return ReadResult::UnicodeFontFile;
  const auto refuse = [reason](const std::string& why) {
    if (reason != nullptr) *reason = why;
    return ReadResult::NotFontFile;
  };
  // Only bytes that are really there take part in the signature test.
  if (bytes.size() < kSignatureTestSize ||
      std::memcmp(bytes.data(), FileSignature.data(), kSignatureTestSize) != 0) {
    return refuse("Not a Tobrin font file: it does not begin with a font file's signature");
  }
  // A file cut short would leave part of the document as it was: take all of it or nothing.
  if (bytes.size() < kFontFileSize) {
    return refuse("Damaged font file: it ends after " + std::to_string(bytes.size()) +
                  " bytes; a font file holds " + std::to_string(kFontFileSize));
  }
  // Cell sizes outside the 32 x 32 block would make the drawing code read past the records.
  const std::int32_t width = ReadInt32(bytes, kCellWidthField.Offset);
  const std::int32_t height = ReadInt32(bytes, kCellHeightField.Offset);
  if (!IsCellSize(width) || !IsCellSize(height)) {
    return refuse("Damaged font file: its cell of " + std::to_string(width) + " x " +
                  std::to_string(height) + " pixels is outside 1 x 1 to 32 x 32");
  }

  for (const FontFileField& field : kFontFileLayout) LoadField(field, bytes, doc);
  // The name was copied raw and may lack a zero byte. This ends it at the length StoreText allows.
  doc.OutFileName[kMaxTextLength] = '\0';
  return ReadResult::Read;
}

std::string_view ResultMessage(ReadResult result) {
  switch (result) {
    case ReadResult::Read:
      return {};
    case ReadResult::CannotOpen:
      return "Can't open file for read";
    case ReadResult::NotFontFile:
      return "File format not supported";
    case ReadResult::UnicodeFontFile:
      return "File holds a Unicode font, not a font of one code page";
  }
  // Reached only by a value outside the enumerators. With no default case, the compiler can warn
  // when a new one is not handled.
  return "File format not supported";
}

std::vector<std::byte> SerializeFontFile(const FontDocument& doc) {
  std::vector<std::byte> file(kFontFileSize);
  for (const FontFileField& field : kFontFileLayout) StoreField(field, doc, file);
  return file;
}

WriteResult WriteFontFile(FontDocument& doc, const std::filesystem::path& path,
                          std::string_view outputName) {
  // The document keeps the new output name only once the file is written.
  const TextField previous = doc.OutFileName;
  // The name must be in the document before SerializeFontFile runs, because the file's bytes are
  // taken from there.
  StoreText(doc.OutFileName, outputName);
  const WriteResult result = WriteFileSafely(path, SerializeFontFile(doc));
  // Puts back the whole field, including the bytes after its terminating zero.
  if (result != WriteResult::Written) doc.OutFileName = previous;
  return result;
}

}  // namespace tobrin
