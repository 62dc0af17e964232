#pragma once

#include <string_view>

#include "export/export_font.h"
#include "export/export_result.h"

// The font as an Adafruit GFX header (the GFXfont of gfxfont.h, read by Adafruit GFX and the
// libraries that take its fonts):
// - <id>Bitmaps: every glyph's ink box, rows top to bottom, pixels left to right, the first
//   pixel in a byte's top bit, rows not padded, each glyph starting on a new byte;
// - <id>Glyphs: one GFXglyph a character from first to last {bitmap offset, width, height,
//   x advance, x offset, y offset}, the offsets from the pen on the baseline to the box's
//   top-left pixel; a code the font lacks gets an empty entry;
// - <id>: the GFXfont {bitmaps, glyphs, first, last, y advance = the cell height}.
// The library indexes the glyphs by the bytes of the string, so a code-page font keeps its
// byte codes and the opening comment names the code page the strings must use.
namespace tobrin {

// GFXglyph {uint16_t; 5 x uint8_t} on a 32-bit target, with its padding. The cost of the font
// counts the bitmap and the glyph array; the one GFXfont (16 bytes) is left out, as every
// export's cost leaves out its one font record.
inline constexpr int kGfxGlyphBytes = 8;

// Refused when the characters span more than 0xFFFF, when the range would be mostly empty
// entries (more than twice the characters' count and more than 256), or when the bitmap outgrows
// the 16-bit offsets.
ExportResult BuildGfxFont(const ExportFont& font, std::string_view outputName,
                          std::string_view timeStamp);

}  // namespace tobrin
