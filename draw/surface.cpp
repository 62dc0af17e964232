/*
 * Stores an 8-bit bitmap in one contiguous vector and confines drawing to it. Pixel access and
 * fills check or clip their coordinates here, whereas a caller of Row() gets a raw pointer and
 * must keep its own column within the width.
 */
#include "draw/surface.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tobrin::draw {

namespace {
constexpr std::uint8_t kWhite = 255;
}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite) {
  // A surface with one empty side becomes 0 x 0, so a 10 x 0 request does not report a width
  // without any pixels.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
}

std::uint8_t* Surface::Row(int y) {
  if (y < 0 || y >= height_) return nullptr;
  return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Stride());
}

const std::uint8_t* Surface::Row(int y) const {
  if (y < 0 || y >= height_) return nullptr;
  return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Stride());
}

std::uint8_t Surface::Pixel(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return kWhite;
  return Row(y)[x];
}

void Surface::SetPixel(int x, int y, std::uint8_t index) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  Row(y)[x] = index;
}

void Surface::FillRect(int left, int top, int right, int bottom, std::uint8_t index) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  // A negative width would turn into a huge byte count in memset. Reversed rows need no such test,
  // as the loop then never runs.
  if (left >= right) return;
  for (int y = top; y < bottom; ++y)
    std::memset(Row(y) + left, index, static_cast<std::size_t>(right - left));
}

void Surface::RectOutline(int left, int top, int right, int bottom, std::uint8_t index) {
  // Reversed corners are put in order here, whereas FillRect draws nothing for them.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return;
  // The four edges are clipped one by one, so an edge lying off the surface vanishes and is not
  // moved to the border.
  FillRect(left, top, right, top + 1, index);
  FillRect(left, bottom - 1, right, bottom, index);
  FillRect(left, top, left + 1, bottom, index);
  FillRect(right - 1, top, right, bottom, index);
}

}  // namespace tobrin::draw
