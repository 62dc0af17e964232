#pragma once

#include <cstdint>
#include <vector>

#include "font/font_document.h"
#include "font/glyph_bits.h"
#include "font/unicode_font.h"

// The one rule of what a font gives out, read by every writer, the cost table and Convert:
// a glyph is its ink inside the cell, its Width and Height measured from that ink (never the
// numbers a file stored), and a code of a code-page font goes out in Unicode numbering as
// UnicodeOfCode says for that ink.
namespace tobrin {

// The ink of columns 0..cellWidth-1 and rows 0..cellHeight-1 (both clamped to 0..32), the
// rest paper, Width and Height by the extent rule over it.
GlyphBits CellGlyphOf(const GlyphBits& glyph, int cellWidth, int cellHeight);
GlyphBits CellGlyphOf(const GlyphRecord& record, int cellWidth, int cellHeight);
// The glyph of byte code `code` of a code-page font, cut to its cell.
GlyphBits CellGlyphOf(const FontDocument& doc, int code);
// A Unicode font's glyph, cut to its cell.
GlyphBits CellGlyphOf(const UnicodeFont& font, const GlyphBits& glyph);
// CellGlyphOf(doc, code).Width without making the glyph: the columns the exported glyph
// draws, found from the right, for the cost table and the codes' ink on every edit.
int CellInkColumns(const FontDocument& doc, int code);

// A byte code of a code-page font and the character it goes out as.
struct CodeCharacter {
  int Code = 0;
  char32_t Character = 0;
};

// The codes 32..255 that go out in Unicode numbering, ascending by character, each character
// once (where two codes stand for one character the lower code keeps it).
std::vector<CodeCharacter> UnicodeCharactersOf(const FontDocument& doc);

}  // namespace tobrin
