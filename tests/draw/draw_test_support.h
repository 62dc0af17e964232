#pragma once

// Hand-drawn glyphs and surfaces for the drawing core's tests: a picture is one string a
// row, one character a pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "draw/palette.h"
#include "draw/surface.h"
#include "font/glyph_record.h"

namespace tobrin::draw::testing {

using Picture = std::vector<std::string>;

// '#' ink, '.' white, '-' light grey, '=' dark grey, 'r' red, '1' the toggled-off paper
// value 1, '?' anything else.
inline char CharOf(std::uint8_t index) {
  switch (index) {
    case kInk:
      return '#';
    case kPaper:
      return '.';
    case 1:
      return '1';
    case kLightGreyIndex:
      return '-';
    case kDarkGreyIndex:
      return '=';
    case kSelectionRedIndex:
      return 'r';
    default:
      return '?';
  }
}

// The pixels x = left..right-1, y = top..bottom-1 of a surface.
inline Picture PictureOf(const Surface& surface, int left, int top, int right, int bottom) {
  Picture picture;
  for (int y = top; y < bottom; ++y) {
    std::string row;
    for (int x = left; x < right; ++x) row += CharOf(surface.Pixel(x, y));
    picture.push_back(row);
  }
  return picture;
}

inline Picture PictureOf(const Surface& surface) {
  return PictureOf(surface, 0, 0, surface.Width(), surface.Height());
}

// A glyph drawn as rows of '#' (ink), '1' (paper 1) and '.' (paper 255); everything outside
// the picture is paper 255.
inline GlyphRecord GlyphOf(const Picture& rows) {
  GlyphRecord glyph{};
  glyph.Pixels.fill(kPaper);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      glyph.Pixel(x, y) = c == '#' ? kInk : c == '1' ? std::uint8_t{1} : kPaper;
    }
  }
  return glyph;
}

// `count` copies of one row, for pictures whose rows repeat.
inline Picture Repeat(const std::string& row, int count) {
  return Picture(static_cast<std::size_t>(count), row);
}

inline Picture Join(std::initializer_list<Picture> parts) {
  Picture joined;
  for (const Picture& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

}  // namespace tobrin::draw::testing
