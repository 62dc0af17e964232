#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "export/export_font.h"
#include "export/export_options.h"
#include "export/export_result.h"

// The font as a plain C header for a display driver of one's own:
// - <ID>_HEIGHT (the line's rows), <ID>_ASCENT (rows above the baseline), <ID>_FIRST,
//   <ID>_LAST and <ID>_COUNT;
// - <id>_bitmaps: each glyph's pixels, by rows (each row on whole bytes) or by 8-row pages
//   from the top (each page one byte a column, as SSD1306-style displays take them), the first
//   pixel of a byte in its top bit (MSB first) or its bottom bit (LSB first);
// - <id>_glyphs: {offset, width, height, x_offset, y_offset, advance} a character: the box
//   drawn from x_offset columns right of the pen and y_offset rows below the line's top, then
//   the pen moves by advance. The box is the ink (an empty glyph has none) or the whole cell;
// - <id>_codes, the characters in the table's order, when they are not one run from FIRST
//   to LAST.
// A code-page font keeps its byte codes; the opening comment names the code page. The arrays
// are static const, as image and font data headers are written for C: each file that includes
// the header gets its own copy (a file that does not use them has none once the compiler drops
// unused data), and two files of one program link without a clash of names.
namespace tobrin {

// The bytes one glyph of width x height takes.
int RawGlyphBytes(int width, int height, RawScan scan);

ExportResult BuildRawFont(const ExportFont& font, const RawOptions& options,
                          std::string_view outputName, std::string_view timeStamp);

// What BuildRawFont's arrays take in flash, or its refusal, without writing the text.
ExportResult CountRawFont(const ExportFont& font, const RawOptions& options);

}  // namespace tobrin
