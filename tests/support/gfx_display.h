#pragma once

// An Adafruit GFX font read out of a compiled header, and a display that draws bytes with it
// the way the library does, written from its published definition (gfxfont.h, and write() and
// drawChar() of Adafruit_GFX.cpp), not from our writer:
// - write(uint8_t c): '\n' moves the cursor to x 0 and yAdvance rows down, '\r' is ignored;
//   a byte from first to last draws glyph c - first (when it has a width and a height) and
//   moves the cursor right by its xAdvance; other bytes do nothing. first and last are read
//   with pgm_read_byte, that is their low byte on the little-endian targets the library runs
//   on.
// - drawChar: the glyph's bits from bitmapOffset on, a new byte every eight bits across the
//   rows, the top bit first; bit (xx, yy) lights pixel (x + xOffset + xx, y + yOffset + yy)
//   for the cursor (x, y).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/support/export_check.h"

namespace tobrin::testing {

struct GfxGlyphEntry {
  int Offset = 0, Width = 0, Height = 0, XAdvance = 0, XOffset = 0, YOffset = 0;
};

struct GfxFontDump {
  unsigned First = 0, Last = 0, YAdvance = 0;  // the GFXfont's fields as the compiler stored them
  std::vector<GfxGlyphEntry> Glyphs;
  std::vector<std::uint8_t> Bitmap;
};

// The types of gfxfont.h, and PROGMEM as a desktop build leaves it: "gfx.h" for the tests.
extern const char* const kGfxDeclarations;

// A C program ("dump.c") that includes "gfx.h" and "font.h", whose font is named `font`, and
// prints it: "font first last yAdvance", "bitmap" with every byte, a "glyph" row for each
// entry; then for each text a "text" row with the bytes fontFromUtf8() makes of it, and for
// each code point a "byte" row with the code point and what fontByteOf() gives it.
std::string GfxDumpProgram(const std::vector<std::string>& utf8Texts = {},
                           const std::vector<char32_t>& codePoints = {});

GfxFontDump ReadGfxDump(const CompiledDump& dump);

// The bytes of the n-th "text" row.
std::vector<std::uint8_t> DumpedText(const CompiledDump& dump, std::size_t n);

class GfxDisplay {
 public:
  explicit GfxDisplay(const GfxFontDump& font) : font_(font) {}
  void SetCursor(int x, int y) { x_ = x, y_ = y; }
  void Write(std::uint8_t c);
  void Print(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t c : bytes) Write(c);
  }
  int CursorX() const { return x_; }
  int CursorY() const { return y_; }
  const PixelSet& Ink() const { return ink_; }

 private:
  void DrawChar(int x, int y, std::uint8_t c);

  const GfxFontDump& font_;
  int x_ = 0, y_ = 0;
  PixelSet ink_;
};

}  // namespace tobrin::testing
