#pragma once

#include <string_view>

#include "font/code_page_encoding.h"
#include "font/font_document.h"
#include "font/unicode_font.h"

// A line of text in a Unicode font, made drawable by the code-page text line (draw/text_line.h):
// the line's own small code-page font of the characters it uses.
namespace tobrin {

// `doc` gets the font's cell, parameters and settings and, at codes from 32 on in order of first
// use, the glyphs of the text's characters the font has; `text` the line's codes: control
// characters as themselves (the line skips them, a line feed breaks it), a character the font
// lacks as kNotInCodePage and listed in Missing, as is every different character beyond the
// 224 a line font holds. Returns how many characters were left out for that limit.
int MakeUnicodeLineFont(const UnicodeFont& font, std::u32string_view line, FontDocument& doc,
                        EncodedText& text);

}  // namespace tobrin
