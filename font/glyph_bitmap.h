#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "font/glyph_bits.h"
#include "font/glyph_record.h"

// One glyph's pixels at any size up to 255 x 255 and a depth of 1, 2, 4 or 8 bits a pixel:
// each pixel a level from 0 (paper) to MaxLevel() (full ink), rows packed top to bottom, the
// leftmost pixel in a byte's top bits. The ink box is worked out from the pixels whenever it
// is asked for after a change, so no stored width or height can disagree with the ink.
namespace tobrin {

inline constexpr int kMaxGlyphSide = 255;

// The bits a pixel takes: 1 (ink or paper), 2, 4 or 8 (levels of coverage).
enum class PixelDepth : std::uint8_t { One = 1, Two = 2, Four = 4, Eight = 8 };

inline constexpr int BitCountOf(PixelDepth depth) { return static_cast<int>(depth); }
inline constexpr int MaxLevelOf(PixelDepth depth) { return (1 << BitCountOf(depth)) - 1; }
// 1, 2, 4 or 8 as a depth; nothing for any other number.
std::optional<PixelDepth> PixelDepthOf(int bits);

// The smallest box that holds every pixel with ink, half-open: columns Left..Right-1, rows
// Top..Bottom-1. An empty glyph has the box 0, 0, 0, 0.
struct InkBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const InkBox&) const = default;
};

class GlyphBitmap {
 public:
  // A glyph of no pixels.
  GlyphBitmap() = default;
  // All paper; sides are clamped to 0..255.
  GlyphBitmap(int width, int height, PixelDepth depth = PixelDepth::One);

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelDepth Depth() const { return depth_; }
  int MaxLevel() const { return MaxLevelOf(depth_); }

  // The level of pixel (x, y); 0 outside the bitmap.
  int Level(int x, int y) const;
  bool IsInk(int x, int y) const { return Level(x, y) != 0; }
  // Sets pixel (x, y) to a level, clamped to 0..MaxLevel(); nothing outside the bitmap.
  void SetLevel(int x, int y, int level);
  void SetInk(int x, int y, bool ink) { SetLevel(x, y, ink ? MaxLevel() : 0); }
  // Every pixel becomes paper.
  void Clear();

  InkBox Ink() const;
  bool HasInk() const { return !Ink().Empty(); }
  // The extent of the ink from the top-left corner: one more than the rightmost ink column
  // and one more than the lowest ink row, 0 without ink.
  int InkColumns() const { return Ink().Right; }
  int InkRows() const { return Ink().Bottom; }

  // The same pixels at another size, anchored at the top-left corner: what falls outside is
  // cut, new pixels are paper.
  GlyphBitmap Resized(int width, int height) const;

  // The same glyph at another depth. Up, each level is spread over the new range exactly (so
  // a later step back down gives the same pixels); down to 2 or 4 bits, each level is rounded
  // to the nearest level of the new depth; down to 1 bit, a pixel is ink when its level is at
  // least `threshold` of 255 of full ink (128 by default: half).
  GlyphBitmap ConvertedTo(PixelDepth depth, int threshold = 128) const;

  // The packed rows: (Width() * bits + 7) / 8 bytes a row.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  int BytesPerRow() const { return bytesPerRow_; }

  bool operator==(const GlyphBitmap& other) const;

 private:
  int width_ = 0;
  int height_ = 0;
  PixelDepth depth_ = PixelDepth::One;
  int bytesPerRow_ = 0;
  std::vector<std::uint8_t> bytes_;
  mutable std::optional<InkBox> ink_;  // worked out again after a change

  // Packs a compact glyph's set bits straight into the rows (a font of thousands of glyphs).
  friend GlyphBitmap BitmapOf(const GlyphBits& bits, int cellWidth, int cellHeight);
};

// The 32 x 32 pixels of a file record (0 ink, anything else paper) as a 1-bit bitmap of the
// cell's size, and back. Its stored Width and Height are not carried: the bitmap knows its ink.
GlyphBitmap BitmapOf(const GlyphRecord& record, int cellWidth, int cellHeight);
GlyphBitmap BitmapOf(const GlyphBits& bits, int cellWidth, int cellHeight);
// A record with ink where the bitmap has any level of ink (within the 32 x 32 block), its
// Width and Height by the extent rule and the import's marker.
GlyphRecord RecordOf(const GlyphBitmap& bitmap);
GlyphBits BitsOf(const GlyphBitmap& bitmap);

}  // namespace tobrin
