/*
 * Encodes a palette picture as PNG in memory. Each pixel's palette index first becomes three bytes
 * in an RGB buffer, which libpng's simplified API then reads in both of its calls. Nothing is
 * written to disk here.
 */
#include "cli/png_file.h"

#include <png.h>

#include <cstdint>

#include "draw/palette.h"

namespace tobrin::cli {

std::optional<std::vector<std::byte>> EncodePng(const draw::Surface& picture, std::string* error) {
  const int width = picture.Width();
  const int height = picture.Height();
  // Rows are packed without padding: a picture of 128 x 64 takes 384 bytes a row and 24576 in all.
  // Widening before the multiplication keeps the arithmetic in size_t.
  const auto rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> rgb(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = rgb.data() + static_cast<std::size_t>(y) * rowBytes;
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < width; ++x) {
      const draw::Rgb colour = draw::ColourOf(row[x]);
      *out++ = static_cast<std::uint8_t>(draw::RedOf(colour));
      *out++ = static_cast<std::uint8_t>(draw::GreenOf(colour));
      *out++ = static_cast<std::uint8_t>(draw::BlueOf(colour));
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const auto stride = static_cast<png_int_32>(rowBytes);
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr) != 0) {
    std::vector<std::byte> bytes(size);
    // size goes in as the room in the buffer and comes back as the bytes written, hence the
    // resize.
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), stride, nullptr) !=
        0) {
      bytes.resize(size);
      return bytes;
    }
  }
  if (error != nullptr) *error = image.message;
  png_image_free(&image);
  return std::nullopt;
}

}  // namespace tobrin::cli
