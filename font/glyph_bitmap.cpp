/*
 * Keeps a glyph as packed rows and converts it to and from the 32 x 32 record and the column masks
 * of GlyphBits. Resizing, changes of depth and the record conversions go pixel by pixel through
 * the bounds-checked Level and SetLevel, while the GlyphBits conversions work on the packed bytes
 * of 1-bit glyphs directly. The ink box is cached in ink_: a pixel write drops it, and the next
 * Ink call scans the pixels again.
 */
#include "font/glyph_bitmap.h"

#include <algorithm>
#include <bit>

#include "font/font_document.h"

namespace tobrin {

std::optional<PixelDepth> PixelDepthOf(int bits) {
  switch (bits) {
    case 1:
      return PixelDepth::One;
    case 2:
      return PixelDepth::Two;
    case 4:
      return PixelDepth::Four;
    case 8:
      return PixelDepth::Eight;
    default:
      return std::nullopt;
  }
}

// The row size comes from the clamped width_, so it relies on the members' order of declaration.
// Ten pixels at 2 bits take (20 + 7) / 8 = 3 bytes, the last one partly unused.
GlyphBitmap::GlyphBitmap(int width, int height, PixelDepth depth)
    : width_(std::clamp(width, 0, kMaxGlyphSide)),
      height_(std::clamp(height, 0, kMaxGlyphSide)),
      depth_(depth),
      bytesPerRow_((width_ * BitCountOf(depth) + 7) / 8),
      bytes_(static_cast<std::size_t>(bytesPerRow_) * static_cast<std::size_t>(height_), 0) {}

int GlyphBitmap::Level(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const int bits = BitCountOf(depth_);
  // At 2 bits a pixel, x = 5 starts at bit 10: byte 1 of the row, shift 8 - 2 - 2 = 4. Every depth
  // divides 8, so no pixel straddles two bytes.
  const int bit = x * bits;
  const std::uint8_t byte = bytes_[static_cast<std::size_t>(y * bytesPerRow_ + bit / 8)];
  // The leftmost pixel of a byte sits in its top bits.
  const int shift = 8 - bits - bit % 8;
  return (byte >> shift) & MaxLevel();
}

void GlyphBitmap::SetLevel(int x, int y, int level) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const int bits = BitCountOf(depth_);
  const int bit = x * bits;
  std::uint8_t& byte = bytes_[static_cast<std::size_t>(y * bytesPerRow_ + bit / 8)];
  const int shift = 8 - bits - bit % 8;
  const int mask = MaxLevel() << shift;
  // Clamped before the shift, so a level out of range cannot spill into neighbouring pixels.
  const int value = std::clamp(level, 0, MaxLevel()) << shift;
  byte = static_cast<std::uint8_t>((byte & ~mask) | value);
  ink_.reset();
}

void GlyphBitmap::Clear() {
  std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
  // All paper has a known box, so it is stored here and needs no scan.
  ink_ = InkBox{};
}

InkBox GlyphBitmap::Ink() const {
  if (ink_) return *ink_;
  // Starts inside out, with Left and Top at the far edges, so the first ink pixel sets all four
  // sides.
  InkBox box{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!IsInk(x, y)) continue;
      box.Left = std::min(box.Left, x);
      box.Top = std::min(box.Top, y);
      box.Right = std::max(box.Right, x + 1);
      box.Bottom = std::max(box.Bottom, y + 1);
    }
  }
  // Without ink the box is still inside out; this makes it the 0, 0, 0, 0 of an empty glyph.
  if (box.Empty()) box = InkBox{};
  ink_ = box;
  return box;
}

GlyphBitmap GlyphBitmap::Resized(int width, int height) const {
  GlyphBitmap resized(width, height, depth_);
  const int columns = std::min(width_, resized.width_);
  const int rows = std::min(height_, resized.height_);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) resized.SetLevel(x, y, Level(x, y));
  return resized;
}

GlyphBitmap GlyphBitmap::ConvertedTo(PixelDepth depth, int threshold) const {
  GlyphBitmap converted(width_, height_, depth);
  const int from = MaxLevel();
  const int to = converted.MaxLevel();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const int level = Level(x, y);
      int value = 0;
      if (to == from) {
        value = level;
      } else if (to > from) {
        // From 2 bits to 8 the factor is 255 / 3 = 85, so level 2 becomes 170.
        value = level * (to / from);  // every larger range is a whole multiple of a smaller
      } else if (depth == PixelDepth::One) {
        // Multiplied out to avoid rounding: from 4 bits at threshold 128 the bound is 1920, so
        // level 7 (1785) is paper and level 8 (2040) is ink.
        value = level * 255 >= threshold * from ? 1 : 0;
      } else {
        // From 8 bits to 2, level 42 gives 507 / 510 = 0 and level 43 gives 513 / 510 = 1.
        value = (2 * level * to + from) / (2 * from);  // the nearest level, halves up
      }
      converted.SetLevel(x, y, value);
    }
  }
  return converted;
}

// The cached box is left out, or equal pixels could differ by whether Ink had been called. Unused
// bits at a row's end stay 0, so comparing bytes compares pixels.
bool GlyphBitmap::operator==(const GlyphBitmap& other) const {
  return width_ == other.width_ && height_ == other.height_ && depth_ == other.depth_ &&
         bytes_ == other.bytes_;
}

GlyphBitmap BitmapOf(const GlyphRecord& record, int cellWidth, int cellHeight) {
  GlyphBitmap bitmap(std::clamp(cellWidth, 0, kGlyphSide), std::clamp(cellHeight, 0, kGlyphSide));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetInk(x, y, record.IsInk(x, y));
  return bitmap;
}

GlyphBitmap BitmapOf(const GlyphBits& bits, int cellWidth, int cellHeight) {
  GlyphBitmap bitmap(std::clamp(cellWidth, 0, kGlyphSide), std::clamp(cellHeight, 0, kGlyphSide));
  // Masks off ink below the cell: height 12 gives 0xFFF. Full height is a case of its own because
  // shifting a 32-bit value by 32 is undefined.
  const std::uint32_t rows =
      bitmap.height_ >= kGlyphSide ? ~std::uint32_t{0} : (std::uint32_t{1} << bitmap.height_) - 1;
  // Only the set bits are visited: most of a glyph is paper.
  for (int x = 0; x < bitmap.width_; ++x) {
    // Each turn clears the lowest set bit: a column of binary 10100 gives row 2, then row 4.
    for (std::uint32_t column = bits.Columns[static_cast<std::size_t>(x)] & rows; column != 0;
         column &= column - 1) {
      const int y = std::countr_zero(column);
      // A new bitmap is all zero with no cached box, so setting bits directly needs neither a mask
      // nor a reset of ink_.
      bitmap.bytes_[static_cast<std::size_t>(y * bitmap.bytesPerRow_ + x / 8)] |=
          static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
  }
  return bitmap;
}

GlyphRecord RecordOf(const GlyphBitmap& bitmap) {
  GlyphRecord record;
  record.SetMarker(kImportMarker);
  // A new record's pixels are 0, which is ink, so paper has to be written first.
  record.Pixels.fill(kPaper);
  const int columns = std::min(bitmap.Width(), kGlyphSide);
  const int rows = std::min(bitmap.Height(), kGlyphSide);
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y)
      if (bitmap.IsInk(x, y)) record.Pixel(x, y) = kInk;
  MeasureGlyph(record, columns, rows);
  return record;
}

GlyphBits BitsOf(const GlyphBitmap& bitmap) {
  GlyphBits bits;
  const int columns = std::min(bitmap.Width(), kGlyphSide);
  const int rows = std::min(bitmap.Height(), kGlyphSide);
  int width = 0;
  int height = 0;
  if (bitmap.Depth() == PixelDepth::One) {
    // Row by row over the packed bytes, skipping the paper ones.
    const std::vector<std::uint8_t>& bytes = bitmap.Bytes();
    for (int y = 0; y < rows; ++y) {
      for (int b = 0; b < bitmap.BytesPerRow(); ++b) {
        const std::uint8_t byte = bytes[static_cast<std::size_t>(y * bitmap.BytesPerRow() + b)];
        if (byte == 0) continue;
        for (int bit = 0; bit < 8; ++bit) {
          const int x = b * 8 + bit;
          if (x >= columns || (byte & (0x80u >> bit)) == 0) continue;
          bits.SetInk(x, y, true);
          width = std::max(width, x + 1);
          // Rows are visited in rising order, so the latest row with ink is the lowest; the width
          // needs a maximum because each row starts again from the left.
          height = y + 1;
        }
      }
    }
    bits.Width = static_cast<std::uint8_t>(width);
    bits.Height = static_cast<std::uint8_t>(height);
    return bits;
  }
  // At greater depths any level above 0 counts as ink, however faint.
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (!bitmap.IsInk(x, y)) continue;
      bits.SetInk(x, y, true);
      width = std::max(width, x + 1);
      height = std::max(height, y + 1);
    }
  }
  bits.Width = static_cast<std::uint8_t>(width);
  bits.Height = static_cast<std::uint8_t>(height);
  return bits;
}

}  // namespace tobrin
