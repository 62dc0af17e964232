#pragma once

#include <string_view>
#include <vector>

#include "font/code_page_encoding.h"
#include "font/glyph_bits.h"
#include "font/unicode_font.h"

// A line of text in a Unicode font, made drawable by the text line (draw/text_line.h): the
// glyphs of the characters it uses, each different character once, at codes from 32 on.
namespace tobrin {

struct UnicodeLine {
  // The glyph of code 32 + i is Glyphs[i], in order of first use; as many as the line has.
  std::vector<GlyphBits> Glyphs;
  // The line's codes: control characters as themselves (the line skips them, a line feed
  // breaks it), a character the font lacks as kNotInCodePage and listed in Missing.
  EncodedText Text;
};

UnicodeLine MakeUnicodeLine(const UnicodeFont& font, std::u32string_view line);

}  // namespace tobrin
