#pragma once

#include <cstdint>
#include <vector>

namespace tobrin::draw {

// A plain 8-bit bitmap: one byte a pixel, the byte a palette index (see palette.h), row 0 at
// the top, rows `Stride()` bytes apart. Fills follow the GDI conventions the window's bitmaps
// keep: the right and bottom edges are excluded and everything is clipped to the surface.
class Surface {
 public:
  // A new surface is white (palette index 255).
  Surface() = default;
  Surface(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return width_; }

  // Row y, or nullptr outside 0..Height()-1.
  std::uint8_t* Row(int y);
  const std::uint8_t* Row(int y) const;

  // Outside the surface a pixel reads as white and a write changes nothing.
  std::uint8_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint8_t index);

  void FillRect(int left, int top, int right, int bottom, std::uint8_t index);
  // The one-pixel outline just inside the rectangle.
  void RectOutline(int left, int top, int right, int bottom, std::uint8_t index);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tobrin::draw
