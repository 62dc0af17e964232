#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_font.h"

// The byte each character of an Adafruit GFX font is drawn by. The library draws a string
// byte by byte (write(uint8_t)) and reads the font's first and last code as bytes, so a font
// holds at most one character a byte:
// - a code-page font keeps its byte codes;
// - a Unicode font keeps every code below 0x100 as itself (ASCII, Latin-1), and its other
//   characters take the free bytes in the order of their code points: 0x80 up to 0xFF, then
//   0x01 up to 0x7F. No character takes 0x0A or 0x0D, which write() takes as a new line and a
//   carriage return, nor 0x00, which ends a C string; U+000A, U+000D and U+0000 themselves are
//   left out.
// The header then holds the map as a comment and two C functions that turn the product's
// UTF-8 strings into those bytes.
namespace tobrin {

// The bytes a GFX font can give its characters: 0x01..0xFF but 0x0A and 0x0D.
inline constexpr int kGfxByteCapacity = 253;

struct GfxByteCodes {
  std::vector<std::uint8_t> Bytes;  // one for each of the font's characters, 0 for one left out
  std::vector<char32_t> LeftOut;    // characters no byte can stand for
  std::string Refusal;              // why the characters cannot all have a byte, or empty
};

GfxByteCodes GfxByteCodesOf(const ExportFont& font);

// For a Unicode font: the map as a comment, then `<id>ByteOf(code point)` (the byte of a
// character, 0 for one the font lacks) and `<id>FromUtf8(out, size, text)` (a UTF-8 string as
// the font's bytes), plain C without allocation, `static inline` so that the header can be
// included from several files.
std::string GfxUtf8Functions(const ExportFont& font, const GfxByteCodes& codes,
                             std::string_view id);

}  // namespace tobrin
