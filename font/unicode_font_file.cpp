/*
 * Turns a UnicodeFont into the bytes of its file and back. Reading checks the signature, the cell,
 * the count and each entry in turn while collecting the characters in a local vector, and touches
 * the font only once the last byte is accounted for. Writing starts from a zeroed header, fills
 * its fields at offsets taken from the first layout's field table, then appends one entry a
 * character with the masks cut to the glyph's ink. The functions that take a path wrap the ones
 * that work on bytes.
 */
#include "font/unicode_font_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

#include "font/font_file.h"
#include "font/font_file_layout.h"

namespace tobrin {

// The array starts zeroed and 32 characters are copied in, so the last byte stays zero and is
// compared along with the text.
const std::array<char, 33> UnicodeFileSignature = [] {
  std::array<char, 33> signature{};
  constexpr std::string_view text = "VARO KELPA UNICODE FONT FILE 2.0";
  static_assert(text.size() == 32);
  std::memcpy(signature.data(), text.data(), text.size());
  return signature;
}();

namespace {

constexpr std::size_t kCountOffset = 600;
constexpr std::size_t kEntryHead = 6;  // code, Width, Height, C, B
static_assert(kLargestUnicodeFontFile ==
              kUnicodeHeaderSize + kMaxUnicodeChars * (kEntryHead + 128));
// The character count sits where the first layout starts its glyph table. If that table moved, the
// header fields shared by both layouts would no longer end at the count, so the build stops here.
static_assert(FontFileFieldNamed("GlyphTable").Offset == kCountOffset,
              "the Unicode layout shares the first layout's 600 header bytes");

constexpr const FontFileField& kSettings = FontFileFieldNamed("Settings");
constexpr const FontFileField& kFontName = FontFileFieldNamed("FontName");
constexpr const FontFileField& kOutFileName = FontFileFieldNamed("OutFileName");
// The six parameters are read and written as consecutive 4-byte values from this offset,
// CellHeight at +4 up to Charset at +20.
constexpr const FontFileField& kCellWidth = FontFileFieldNamed("CellWidth");

// Low byte first: the bytes 34 12 (hex) with size 2 give 0x1234. The caller must have checked that
// offset + size lies within bytes, and size may be at most 4.
std::uint32_t ReadUnsigned(std::span<const std::byte> bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i)
    value |= std::to_integer<std::uint32_t>(bytes[offset + static_cast<std::size_t>(i)]) << (8 * i);
  return value;
}

void AppendUnsigned(std::vector<std::byte>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(std::byte((value >> (8 * i)) & 0xFF));
}

// Overwrites four bytes in place, so out must already reach offset + 4; AppendUnsigned is the one
// that grows it.
void StoreUnsigned(std::vector<std::byte>& out, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) out[offset + i] = std::byte((value >> (8 * i)) & 0xFF);
}

// The result is false in every case, so a caller can report and leave in one return statement.
bool Fail(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = "Damaged Unicode font file: " + reason;
  return false;
}

// The columns and bytes a column that hold the glyph's ink.
std::pair<int, int> StoredExtent(const GlyphBits& glyph) {
  int columns = 0;
  std::uint32_t all = 0;
  for (int x = 0; x < kGlyphSide; ++x) {
    const std::uint32_t column = glyph.Columns[static_cast<std::size_t>(x)];
    if (column != 0) columns = x + 1;
    // One byte count serves all columns of a glyph, so the masks are merged and the deepest column
    // decides.
    all |= column;
  }
  // Rounds the lowest inked row up to whole bytes: ink down to row 9 has 22 leading zeros, and (10
  // + 7) / 8 gives 2. Without ink it is 7 / 8 = 0, which matches the zero columns as the reader
  // demands.
  const int bytes = (32 - std::countl_zero(all) + 7) / 8;
  return {columns, bytes};
}

}  // namespace

bool HasUnicodeSignature(std::span<const std::byte> bytes) {
  return bytes.size() >= UnicodeFileSignature.size() &&
         std::memcmp(bytes.data(), UnicodeFileSignature.data(), UnicodeFileSignature.size()) == 0;
}

bool IsUnicodeFontFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<std::byte, UnicodeFileSignature.size()> head{};
  file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // A file shorter than the signature puts the stream in its fail state, so it is turned down
  // before the comparison.
  return file && HasUnicodeSignature(head);
}

bool ReadUnicodeFontFile(UnicodeFont& font, const std::filesystem::path& path, std::string* error) {
  std::vector<std::byte> bytes;
  if (ReadFileBytes(path, kFontFileReadLimit, bytes) == 0)
    return ReadUnicodeFontBytes(font, bytes, error);
  if (error != nullptr) *error = "Can't open file for read";
  return false;
}

bool ReadUnicodeFontBytes(UnicodeFont& font, std::span<const std::byte> bytes, std::string* error) {
  if (!HasUnicodeSignature(bytes)) {
    if (error != nullptr) *error = "Not a Unicode font file";
    return false;
  }
  if (bytes.size() < kUnicodeHeaderSize) return Fail(error, "it ends inside its header");
  const auto width = static_cast<std::int32_t>(ReadUnsigned(bytes, kCellWidth.Offset, 4));
  const auto height = static_cast<std::int32_t>(ReadUnsigned(bytes, kCellWidth.Offset + 4, 4));
  if (width < 1 || width > kGlyphSide || height < 1 || height > kGlyphSide) {
    return Fail(error, "its cell of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels is outside 1 x 1 to 32 x 32");
  }
  const std::uint32_t count = ReadUnsigned(bytes, kCountOffset, 4);
  if (count > kMaxUnicodeChars) {
    return Fail(
        error, "it claims " + std::to_string(count) + " characters; the plane holds at most 65536");
  }

  std::vector<UnicodeChar> chars;
  // The count comes from the file, so the memory set aside is also bounded by the input's length:
  // 10,000 bytes reserve at most 1,666 characters, whatever the count claims.
  chars.reserve(std::min<std::size_t>(count, bytes.size() / kEntryHead));
  std::size_t at = kUnicodeHeaderSize;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string which = "character " + std::to_string(i + 1) + " of " + std::to_string(count);
    // The position moves on only after a check that the bytes are there, so it stays within the
    // input and this unsigned subtraction cannot wrap.
    if (bytes.size() - at < kEntryHead) return Fail(error, "it ends inside " + which);
    UnicodeChar c;
    c.Code = ReadUnsigned(bytes, at, 2);
    c.Glyph.Width = std::to_integer<std::uint8_t>(bytes[at + 2]);
    c.Glyph.Height = std::to_integer<std::uint8_t>(bytes[at + 3]);
    const int columns = std::to_integer<int>(bytes[at + 4]);
    const int maskBytes = std::to_integer<int>(bytes[at + 5]);
    const std::string named = which + " (" + CodePointName(c.Code) + ")";
    if (!chars.empty() && chars.back().Code >= c.Code) {
      return Fail(error, named + " does not follow " + CodePointName(chars.back().Code) +
                             " in ascending order");
    }
    // These limits keep the masks within the 32 columns of the glyph and within ReadUnsigned's
    // four bytes, and the size below at 128 or less.
    if (columns > kGlyphSide || maskBytes > 4 || (columns == 0) != (maskBytes == 0)) {
      return Fail(error, named + " stores " + std::to_string(columns) + " columns of " +
                             std::to_string(maskBytes) +
                             " bytes; a glyph has up to 32 columns of 1 to 4 bytes, or none");
    }
    at += kEntryHead;
    const auto size = static_cast<std::size_t>(columns * maskBytes);
    if (bytes.size() - at < size) return Fail(error, "it ends inside the glyph of " + named);
    for (int x = 0; x < columns; ++x) {
      c.Glyph.Columns[static_cast<std::size_t>(x)] =
          ReadUnsigned(bytes, at + static_cast<std::size_t>(x * maskBytes), maskBytes);
    }
    at += size;
    chars.push_back(c);
  }
  if (at != bytes.size()) {
    return Fail(error, std::to_string(bytes.size() - at) + " bytes follow the last character");
  }

  // No path from here on returns false, which is what leaves the font untouched by a refused
  // input.
  font.Params.CellWidth = width;
  font.Params.CellHeight = height;
  font.Params.FontSize = static_cast<std::int32_t>(ReadUnsigned(bytes, kCellWidth.Offset + 8, 4));
  font.Params.Bold = static_cast<std::int32_t>(ReadUnsigned(bytes, kCellWidth.Offset + 12, 4));
  font.Params.Italic = static_cast<std::int32_t>(ReadUnsigned(bytes, kCellWidth.Offset + 16, 4));
  font.Params.Charset = static_cast<std::int32_t>(ReadUnsigned(bytes, kCellWidth.Offset + 20, 4));
  std::memcpy(font.FontName.data(), bytes.data() + kFontName.Offset, kTextFieldSize);
  std::memcpy(font.OutFileName.data(), bytes.data() + kOutFileName.Offset, kTextFieldSize);
  // A stored text may fill its field without a zero byte, so one is forced in at the length limit.
  font.FontName[kMaxTextLength] = '\0';
  font.OutFileName[kMaxTextLength] = '\0';
  font.Settings = DecodeSettingsBlock(bytes.subspan(kSettings.Offset).first<kSettingsBlockSize>());
  // Assign cannot refuse here: the loop proved the order, and a 2-byte code cannot exceed U+FFFF.
  font.Assign(std::move(chars));
  return true;
}

std::vector<std::byte> SerializeUnicodeFontFile(const UnicodeFont& font) {
  // The vector is zero-filled, so header bytes that no field covers are written as zero.
  std::vector<std::byte> out(kUnicodeHeaderSize);
  std::memcpy(out.data(), UnicodeFileSignature.data(), UnicodeFileSignature.size());
  const SettingsBlock block = EncodeSettingsBlock(font.Settings);
  std::copy(block.begin(), block.end(),
            out.begin() + static_cast<std::ptrdiff_t>(kSettings.Offset));
  std::memcpy(out.data() + kFontName.Offset, font.FontName.data(), kTextFieldSize);
  std::memcpy(out.data() + kOutFileName.Offset, font.OutFileName.data(), kTextFieldSize);
  const FontParams& p = font.Params;
  // The order must match the offsets the reader uses for each parameter.
  const std::int32_t params[] = {p.CellWidth, p.CellHeight, p.FontSize,
                                 p.Bold,      p.Italic,     p.Charset};
  for (std::size_t i = 0; i < 6; ++i)
    StoreUnsigned(out, kCellWidth.Offset + 4 * i, static_cast<std::uint32_t>(params[i]));
  StoreUnsigned(out, kCountOffset, static_cast<std::uint32_t>(font.Size()));

  // An estimate of 32 mask bytes a glyph; larger glyphs only make the vector grow.
  out.reserve(kUnicodeHeaderSize + font.Size() * (kEntryHead + 32));
  for (const UnicodeChar& c : font.Chars()) {
    // The extent covers the whole block, so ink outside the cell is kept, and it is independent of
    // the Width and Height stored beside it.
    const auto [columns, maskBytes] = StoredExtent(c.Glyph);
    AppendUnsigned(out, c.Code, 2);
    out.push_back(std::byte{c.Glyph.Width});
    out.push_back(std::byte{c.Glyph.Height});
    out.push_back(std::byte(columns));
    out.push_back(std::byte(maskBytes));
    for (int x = 0; x < columns; ++x)
      AppendUnsigned(out, c.Glyph.Columns[static_cast<std::size_t>(x)], maskBytes);
  }
  return out;
}

WriteResult WriteUnicodeFontFile(UnicodeFont& font, const std::filesystem::path& path,
                                 std::string_view outputName) {
  // The output name is part of the serialized bytes, so it has to be set before writing and put
  // back if the write fails.
  const TextField previous = font.OutFileName;
  StoreText(font.OutFileName, outputName);
  const WriteResult result = WriteFileSafely(path, SerializeUnicodeFontFile(font));
  if (result != WriteResult::Written) font.OutFileName = previous;
  return result;
}

}  // namespace tobrin
