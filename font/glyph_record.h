#pragma once

#include <array>
#include <cstdint>

namespace tobrin {

inline constexpr int kGlyphSide = 32;        // pixel block is 32 x 32, column by column
inline constexpr int kGlyphCount = 256;      // one record per 8-bit character code
inline constexpr std::uint8_t kInk = 0;      // any other pixel value is paper
inline constexpr std::uint8_t kPaper = 255;  // what clear, invert, shift and import write
inline constexpr std::uint16_t kImportMarker = 0x55AA;

// One character as it lies in memory and in the .tbrn file: 1028 bytes, no gaps.
struct GlyphRecord {
  std::uint8_t Width = 0;                // one more than the rightmost ink column, or 0
  std::uint8_t Height = 0;               // one more than the lowest ink row, or 0
  std::array<std::uint8_t, 2> Marker{};  // little-endian; nothing reads it
  std::array<std::uint8_t, kGlyphSide * kGlyphSide> Pixels{};

  // Pixel (x, y) is stored at x*32 + y: column by column.
  std::uint8_t& Pixel(int x, int y) { return Pixels[x * kGlyphSide + y]; }
  std::uint8_t Pixel(int x, int y) const { return Pixels[x * kGlyphSide + y]; }
  bool IsInk(int x, int y) const { return Pixel(x, y) == kInk; }
  // The columns the exported font draws: Width, never past the block. A Width above 32
  // cannot come from measuring, only from a file, and the library must never be told to
  // read more columns than the bitmap holds.
  int DrawnColumns() const { return Width < kGlyphSide ? Width : kGlyphSide; }

  void SetMarker(std::uint16_t value) {
    Marker[0] = static_cast<std::uint8_t>(value & 0xFF);
    Marker[1] = static_cast<std::uint8_t>(value >> 8);
  }
  std::uint16_t MarkerValue() const {
    return static_cast<std::uint16_t>(Marker[0] | (Marker[1] << 8));
  }
};

static_assert(sizeof(GlyphRecord) == 1028, "GlyphRecord is stored byte for byte in files");
static_assert(alignof(GlyphRecord) == 1);

using GlyphTable = std::array<GlyphRecord, kGlyphCount>;
static_assert(sizeof(GlyphTable) == 263168);

}  // namespace tobrin
