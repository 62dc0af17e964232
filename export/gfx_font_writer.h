#pragma once

#include <string_view>

#include "export/export_font.h"
#include "export/export_result.h"

// The font as an Adafruit GFX header (the GFXfont of gfxfont.h, read by Adafruit GFX and the
// libraries that take its fonts):
// - <id>Bitmaps: every glyph's ink box, rows top to bottom, pixels left to right, the first
//   pixel in a byte's top bit, rows not padded, each glyph starting on a new byte;
// - <id>Glyphs: one GFXglyph a byte from first to last {bitmap offset, width, height,
//   x advance, x offset, y offset}, the offsets from the cursor to the box's top-left pixel; the
//   cursor stands on the lowest row above the baseline, as the library's own converter has it
//   (yOffset = 1 - FreeType's bitmap_top), so its fonts and these draw on the same rows; a
//   byte without a character gets an empty entry;
// - <id>: the GFXfont {bitmaps, glyphs, first, last, y advance = the cell height}.
// The library indexes the glyphs by the bytes of the string. A code-page font keeps its byte
// codes and the opening comment names the code page the strings must use; a Unicode font's
// characters get bytes as GfxByteCodesOf says, and the header holds the map and the functions
// that turn UTF-8 strings into them. Every array is static const, so several files of one
// program can include the header (C++ makes a const at file scope static anyway).
namespace tobrin {

// GFXglyph {uint16_t; 5 x uint8_t} on a 32-bit target, with its padding. The cost of the font
// counts the bitmap and the glyph array; the one GFXfont (16 bytes) is left out, as every
// export's cost leaves out its one font record.
inline constexpr int kGfxGlyphBytes = 8;

// Refused when a Unicode font has more characters than bytes to draw them by, or when the bitmap
// outgrows the 16-bit offsets.
ExportResult BuildGfxFont(const ExportFont& font, std::string_view outputName,
                          std::string_view timeStamp);

}  // namespace tobrin
