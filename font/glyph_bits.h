#pragma once

#include <array>
#include <cstdint>

#include "font/glyph_record.h"

// A glyph kept in 130 bytes instead of the file record's 1028: one 32-bit mask a column, bit y
// set where row y is ink. Fonts of thousands of characters hold their glyphs this way, and the
// exports read every font through it.
namespace tobrin {

struct GlyphBits {
  std::uint8_t Width = 0;   // one more than the rightmost ink column, or 0 (as GlyphRecord)
  std::uint8_t Height = 0;  // one more than the lowest ink row, or 0
  std::array<std::uint32_t, kGlyphSide> Columns{};

  bool IsInk(int x, int y) const { return (Columns[Index(x)] >> y & 1u) != 0; }
  void SetInk(int x, int y, bool ink) {
    const std::uint32_t bit = std::uint32_t{1} << y;
    Columns[Index(x)] = ink ? Columns[Index(x)] | bit : Columns[Index(x)] & ~bit;
  }
  // The columns a display draws: Width, never past the block.
  int DrawnColumns() const { return Width < kGlyphSide ? Width : kGlyphSide; }
  bool operator==(const GlyphBits&) const = default;

 private:
  static std::size_t Index(int x) { return static_cast<std::size_t>(x); }
};

// The record's ink and its stored Width and Height (kept as they are, even when they do not
// match the ink, as a file may hold them).
inline GlyphBits BitsOf(const GlyphRecord& record) {
  GlyphBits bits;
  bits.Width = record.Width;
  bits.Height = record.Height;
  for (int x = 0; x < kGlyphSide; ++x)
    for (int y = 0; y < kGlyphSide; ++y)
      if (record.IsInk(x, y)) bits.SetInk(x, y, true);
  return bits;
}

// A full record: ink where the bits are set, paper elsewhere, the import's marker.
inline GlyphRecord RecordOf(const GlyphBits& bits) {
  GlyphRecord record;
  record.Width = bits.Width;
  record.Height = bits.Height;
  record.SetMarker(kImportMarker);
  for (int x = 0; x < kGlyphSide; ++x)
    for (int y = 0; y < kGlyphSide; ++y) record.Pixel(x, y) = bits.IsInk(x, y) ? kInk : kPaper;
  return record;
}

}  // namespace tobrin
