#include "font/font_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace tobrin {

const std::array<char, kSignatureSize> FileSignature = [] {
  std::array<char, kSignatureSize> signature{};
  constexpr std::string_view text = "VARO KELPA FILE v.1.0 MERVALDINE";
  static_assert(text.size() == 32);
  std::memcpy(signature.data(), text.data(), text.size());
  return signature;
}();

namespace {

constexpr std::size_t kFontNameOffset = 64;
constexpr std::size_t kOutFileNameOffset = 320;
constexpr std::size_t kParamsOffset = 576;
constexpr std::size_t kGlyphTableOffset = 600;
static_assert(kGlyphTableOffset + sizeof(GlyphTable) == kFontFileSize);

std::int32_t ReadInt32(std::span<const std::byte> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

void AppendInt32(std::vector<std::byte>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(std::byte((bits >> shift) & 0xFF));
}

template <typename T>
void AppendRaw(std::vector<std::byte>& out, const T& object) {
  const auto* p = reinterpret_cast<const std::byte*>(&object);
  out.insert(out.end(), p, p + sizeof(T));
}

bool IsCellSize(std::int32_t value) { return value >= 1 && value <= kGlyphSide; }

}  // namespace

ReadResult ReadFontFile(FontDocument& doc, const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return ReadResult::CannotOpen;
  // Read no more than a complete font: anything after the glyph table is ignored.
  std::vector<std::byte> bytes(kFontFileSize);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return ReadResult::CannotOpen;
  const auto got = static_cast<std::size_t>(file.gcount());
  return ReadFontBytes(doc, std::span(bytes).first(got));
}

ReadResult ReadFontBytes(FontDocument& doc, std::span<const std::byte> bytes) {
  // Only bytes that are really there take part in the signature test.
  if (bytes.size() < kSignatureTestSize ||
      std::memcmp(bytes.data(), FileSignature.data(), kSignatureTestSize) != 0) {
    return ReadResult::NotFontFile;
  }
  // A file cut short would leave part of the document as it was: take all of it or nothing.
  if (bytes.size() < kFontFileSize) return ReadResult::NotFontFile;

  FontParams params;
  params.CellWidth = ReadInt32(bytes, kParamsOffset);
  params.CellHeight = ReadInt32(bytes, kParamsOffset + 4);
  params.FontSize = ReadInt32(bytes, kParamsOffset + 8);
  params.Bold = ReadInt32(bytes, kParamsOffset + 12);
  params.Italic = ReadInt32(bytes, kParamsOffset + 16);
  params.Charset = ReadInt32(bytes, kParamsOffset + 20);
  // Cell sizes outside the 32 x 32 block would make the drawing code read past the records.
  if (!IsCellSize(params.CellWidth) || !IsCellSize(params.CellHeight)) {
    return ReadResult::NotFontFile;
  }

  std::memcpy(doc.FontName.data(), bytes.data() + kFontNameOffset, kTextFieldSize);
  std::memcpy(doc.OutFileName.data(), bytes.data() + kOutFileNameOffset, kTextFieldSize);
  doc.OutFileName[kMaxTextLength] = '\0';
  doc.Params = params;
  std::memcpy(doc.Glyphs.data(), bytes.data() + kGlyphTableOffset, sizeof(GlyphTable));
  return ReadResult::Read;
}

namespace {

std::vector<std::byte> Serialize(const FontDocument& doc, const TextField& outFileName) {
  std::vector<std::byte> out;
  out.reserve(kFontFileSize);
  AppendRaw(out, FileSignature);
  AppendRaw(out, doc.FontName);
  AppendRaw(out, outFileName);
  const FontParams& p = doc.Params;
  for (std::int32_t value : {p.CellWidth, p.CellHeight, p.FontSize, p.Bold, p.Italic, p.Charset}) {
    AppendInt32(out, value);
  }
  AppendRaw(out, doc.Glyphs);
  return out;
}

}  // namespace

std::vector<std::byte> SerializeFontFile(const FontDocument& doc) {
  return Serialize(doc, doc.OutFileName);
}

WriteResult WriteFontFile(FontDocument& doc, const std::filesystem::path& path,
                          std::string_view outputName) {
  // The document takes the new output name only once the file is written.
  TextField outFileName = doc.OutFileName;
  StoreText(outFileName, outputName);
  const WriteResult result = WriteFileSafely(path, Serialize(doc, outFileName));
  if (result == WriteResult::Written) doc.OutFileName = outFileName;
  return result;
}

}  // namespace tobrin
