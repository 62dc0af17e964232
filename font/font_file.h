#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font/font_document.h"
#include "font/font_file_layout.h"
#include "font/safe_file_writer.h"

namespace tobrin {

// The .tbrn file: signature with the settings block in its tail, face name, output name, six
// parameters, the glyph table; each field's place is in font_file_layout.h.
inline constexpr std::size_t kSignatureSize = 64;
inline constexpr std::size_t kSignatureTestSize = 33;  // the 32 characters and one zero byte
inline constexpr std::size_t kFontFileSize = 263768;
extern const std::array<char, kSignatureSize> FileSignature;

// UnicodeFontFile: the file holds a font of Unicode characters (font/unicode_font_file.h),
// which a code-page document cannot take.
enum class ReadResult { Read, CannotOpen, NotFontFile, UnicodeFontFile };

// What the user is told when a read fails, in the window and in tobrin-cli alike: "Can't open
// file for read" or "File format not supported". Empty for Read.
std::string_view ResultMessage(ReadResult result);

// Reads the whole file and only then replaces FontName, OutFileName, FontParams, the
// settings (empty for a file without them; an invalid field is left empty) and the glyph table. A
// file that fails the signature test, ends before the glyph table is complete or holds a cell width
// or height outside 1..32 is not a font file; the document is then left exactly as it was. Bytes
// after the glyph table are ignored.
ReadResult ReadFontFile(FontDocument& doc, const std::filesystem::path& path);

// The same test and copy on a file's bytes already in memory (ReadFontFile reads the file
// and hands its bytes here). Gives Read or NotFontFile (UnicodeFontFile for the other layout);
// for NotFontFile the reason in *reason ("it ends after 100 bytes; a font file holds 263768").
ReadResult ReadFontBytes(FontDocument& doc, std::span<const std::byte> bytes,
                         std::string* reason = nullptr);

// Reads the file once from its start, up to `limit` bytes, into `bytes`: one open and one pass
// of reads, so a pipe, FIFO or /dev/stdin gives its bytes as a file does. The system's error
// number (EISDIR for a folder), or 0 when the bytes were read.
int ReadFileBytes(const std::filesystem::path& path, std::size_t limit,
                  std::vector<std::byte>& bytes);

// The same on an open descriptor (standard input), which is left open.
int ReadDescriptorBytes(int fd, std::size_t limit, std::vector<std::byte>& bytes);

// Takes outputName into OutFileName (cut at 250 bytes, the rest of the buffer kept) and
// writes the document, replacing any file at path only once all of it is on disk.
WriteResult WriteFontFile(FontDocument& doc, const std::filesystem::path& path,
                          std::string_view outputName);

// The exact bytes WriteFontFile writes for the document as it stands.
std::vector<std::byte> SerializeFontFile(const FontDocument& doc);

}  // namespace tobrin
