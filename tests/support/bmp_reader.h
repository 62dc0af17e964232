#pragma once

// A small reader of uncompressed 1-bit BMP files, written from the format's own header fields
// (never from the writer's layout helpers), so tests see the picture as any viewer would.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tobrin::testing {

inline std::uint32_t BmpU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}
inline std::uint16_t BmpU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

struct OneBitBmp {
  std::string_view bytes;
  int width = 0;
  int height = 0;  // positive: rows stored bottom-up
  std::uint32_t pixelsAt = 0;
  std::uint32_t rowBytes = 0;

  // The palette entry of pixel (x, y), y counted from the top.
  int Index(int x, int y) const {
    const std::size_t row = pixelsAt + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    const auto byte = static_cast<std::uint8_t>(bytes[row + static_cast<std::size_t>(x / 8)]);
    return (byte >> (7 - x % 8)) & 1;
  }
  // The palette entry's colour as 0xRRGGBB.
  std::uint32_t Colour(int index) const {
    return BmpU32(bytes, 14 + BmpU32(bytes, 14) + static_cast<std::size_t>(index) * 4) & 0xFFFFFF;
  }
};

// The picture, or nothing when the bytes are no bottom-up, uncompressed 1-bit BMP.
inline std::optional<OneBitBmp> ReadOneBitBmp(std::string_view bytes) {
  if (bytes.size() < 62 || bytes.substr(0, 2) != "BM" || BmpU16(bytes, 28) != 1 ||
      BmpU32(bytes, 30) != 0) {
    return std::nullopt;
  }
  OneBitBmp bmp;
  bmp.bytes = bytes;
  bmp.width = static_cast<int>(BmpU32(bytes, 18));
  bmp.height = static_cast<int>(BmpU32(bytes, 22));
  bmp.pixelsAt = BmpU32(bytes, 10);
  bmp.rowBytes = (static_cast<std::uint32_t>(bmp.width) + 31) / 32 * 4;
  if (bmp.width <= 0 || bmp.height <= 0 ||
      bmp.pixelsAt + bmp.rowBytes * static_cast<std::uint32_t>(bmp.height) > bytes.size()) {
    return std::nullopt;
  }
  return bmp;
}

}  // namespace tobrin::testing
