#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font/safe_file_writer.h"
#include "font/unicode_font.h"

// The .tbrn file of a Unicode font, the second layout beside the 256-code one (README, "The
// Unicode font file"). Its first 600 bytes are laid out as the first layout's: a signature of
// 32 characters and a zero byte (another text, so a reader of the first layout refuses the
// file), the settings block at 40, the two texts, the six parameters. Then, little-endian:
//   600  uint32  N, the number of characters, at most 65,536
//   604  N entries, ascending by code point, each:
//          uint16 code point; uint8 Width; uint8 Height;
//          uint8 C, columns stored (0..32); uint8 B, bytes a column (0..4; 0 exactly when C is);
//          C column masks of B bytes each, low byte first, bit y set where row y is ink.
//        Columns from C on and rows from 8 * B on hold no ink.
// The file ends with the last entry.
namespace tobrin {

inline constexpr std::size_t kUnicodeHeaderSize = 604;
inline constexpr std::size_t kMaxUnicodeChars = 0x10000;
// The longest well-formed file: every character with 32 columns of 4 bytes.
inline constexpr std::size_t kLargestUnicodeFontFile =
    kUnicodeHeaderSize + kMaxUnicodeChars * (6 + 128);
// What a reader of either layout reads of a file: one byte more than the longest font file,
// so that a longer file is still told apart from a whole one.
inline constexpr std::size_t kFontFileReadLimit = kLargestUnicodeFontFile + 1;
extern const std::array<char, 33> UnicodeFileSignature;  // 32 characters and a zero byte

// Whether the bytes start with the Unicode layout's signature.
bool HasUnicodeSignature(std::span<const std::byte> bytes);

// Whether the file at path starts with it (false when it cannot be read).
bool IsUnicodeFontFile(const std::filesystem::path& path);

// Reads the whole file and only then replaces the font; nothing (and the font untouched)
// with the reason in *error when the file cannot be read or is not a whole, well-formed
// Unicode font file.
bool ReadUnicodeFontFile(UnicodeFont& font, const std::filesystem::path& path, std::string* error);
bool ReadUnicodeFontBytes(UnicodeFont& font, std::span<const std::byte> bytes, std::string* error);

// The exact bytes of the file for the font as it stands; each glyph stored with the fewest
// columns and bytes that hold its ink.
std::vector<std::byte> SerializeUnicodeFontFile(const UnicodeFont& font);

// Takes outputName into OutFileName (as WriteFontFile does) and writes through the safe
// writer; the font keeps its old output name when the write fails.
WriteResult WriteUnicodeFontFile(UnicodeFont& font, const std::filesystem::path& path,
                                 std::string_view outputName);

}  // namespace tobrin
