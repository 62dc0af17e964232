#pragma once

#include <array>
#include <cstdint>

#include "font/glyph_record.h"

namespace tobrin::draw {

// A colour as 0xRRGGBB; any bits above are ignored.
using Rgb = std::uint32_t;

constexpr int RedOf(Rgb colour) { return static_cast<int>((colour >> 16) & 0xFF); }
constexpr int GreenOf(Rgb colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int BlueOf(Rgb colour) { return static_cast<int>(colour & 0xFF); }
constexpr Rgb RgbOf(int red, int green, int blue) {
  return static_cast<Rgb>((red << 16) | (green << 8) | blue);
}

// The halftone-style palette every surface's bytes index. Entries 0..214: the 6x6x6 colour
// cube without white, index r*36 + g*6 + b (so 0 is black and 1, the colour of a pixel the
// editor toggled off, a dark blue); 215 and 216 the two grid greys; 217..254 a grey ramp;
// 255 white. A glyph's pixel byte is its palette index: ink 0 black, paper 255 white.
using Palette = std::array<Rgb, 256>;

constexpr Palette MakeHalftonePalette() {
  Palette palette{};
  constexpr int kLevel[6] = {0, 51, 102, 153, 204, 255};
  for (int i = 0; i < 215; ++i) {
    palette[i] = RgbOf(kLevel[i / 36], kLevel[i / 6 % 6], kLevel[i % 6]);
  }
  palette[215] = 0x7F7F7F;
  palette[216] = 0xDFDFDF;
  for (int i = 217; i < 255; ++i) {
    const int level = (i - 216) * 255 / 39;
    palette[i] = RgbOf(level, level, level);
  }
  palette[255] = 0xFFFFFF;
  return palette;
}

inline constexpr Palette kHalftonePalette = MakeHalftonePalette();
static_assert(kHalftonePalette[kInk] == 0x000000 && kHalftonePalette[kPaper] == 0xFFFFFF);

// The entry nearest to a colour (the first of equally near ones); exact for the palette's
// own colours.
constexpr std::uint8_t IndexOf(Rgb colour) {
  int best = 0;
  int bestDistance = 3 * 256 * 256;
  for (int i = 0; i < 256; ++i) {
    const Rgb entry = kHalftonePalette[static_cast<std::size_t>(i)];
    const int dr = RedOf(entry) - RedOf(colour);
    const int dg = GreenOf(entry) - GreenOf(colour);
    const int db = BlueOf(entry) - BlueOf(colour);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<std::uint8_t>(best);
}

constexpr Rgb ColourOf(std::uint8_t index) { return kHalftonePalette[index]; }

// The colours the map and the editor draw with besides ink and paper.
inline constexpr Rgb kLightGrey = 0xDFDFDF;  // grid lines; the map while no font is loaded
inline constexpr Rgb kDarkGrey = 0x7F7F7F;   // the editor's grid lines at multiples of 8
inline constexpr Rgb kSelectionRed = 0xFF0000;

inline constexpr std::uint8_t kLightGreyIndex = IndexOf(kLightGrey);
inline constexpr std::uint8_t kDarkGreyIndex = IndexOf(kDarkGrey);
inline constexpr std::uint8_t kSelectionRedIndex = IndexOf(kSelectionRed);
static_assert(ColourOf(kLightGreyIndex) == kLightGrey && ColourOf(kDarkGreyIndex) == kDarkGrey &&
              ColourOf(kSelectionRedIndex) == kSelectionRed);

}  // namespace tobrin::draw
