#pragma once

#include <optional>
#include <string>
#include <vector>

#include "font/advance_rule.h"
#include "font/font_document.h"
#include "font/glyph_bits.h"
#include "font/unicode_font.h"

// A font as every export reads it: its characters in ascending order, each with the number
// the output gives it, its glyph and the pen's move after it. A code-page font and a font of
// Unicode characters both come down to this, so a writer is written once for both.
namespace tobrin {

// How a code-page font's characters are numbered in an output.
enum class CharNumbering {
  ByteCodes,          // the font's own codes 32..255, for libraries that draw bytes
  UnicodeCodePoints,  // each code's Unicode character (UnicodeOfCode), for UTF-8 libraries
};

struct ExportChar {
  char32_t Code = 0;   // the character's number in the output
  int SourceCode = 0;  // where the glyph lies in the document (the byte code of a code-page font)
  GlyphBits Glyph;
  int Advance = 0;  // the pen's move after the glyph, by the font's advance rule
};

struct ExportFont {
  std::string Name;                 // the face name as stored (UTF-8, may be empty)
  int PointSize = 0;                // the imported size, 0 when unknown
  std::optional<int> StrikePixels;  // the pixel size of the bitmap strike it was drawn from
  bool Bold = false;
  bool Italic = false;
  int Charset = 0;           // the code page of a code-page font
  bool UnicodeFont = false;  // the document numbers its characters by Unicode itself
  int CellWidth = 0;         // the cell, within the 32 x 32 block
  int CellHeight = 0;
  int Ascent = 0;  // rows above the baseline: the stored baseline row, or CellHeight
  AdvanceRule Rule;
  std::vector<ExportChar> Chars;  // ascending by Code, each Code once
};

// The codes 32..255 of a code-page font, each glyph cut to the cell and measured from its ink
// (exported_glyphs.h). With UnicodeCodePoints, a code without a character
// is left out or moved to the private-use block as UnicodeOfCode says, and where two codes
// stand for one character the lower code is kept.
ExportFont ExportFontOf(const FontDocument& doc, CharNumbering numbering,
                        const SpacingOverride& spacing = {});

// Every character of a Unicode font at its code point, its ink cut to the cell.
ExportFont ExportFontOf(const UnicodeFont& font, const SpacingOverride& spacing = {});

}  // namespace tobrin
