#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "font/advance_rule.h"
#include "font/code_page_encoding.h"
#include "font/font_document.h"
#include "font/unicode_font.h"

// What info and render do with a Unicode font, beside their code-page paths.
namespace tobrin::cli {

// The runs of consecutive characters, one line each: "U+0020-U+007E (95)", "U+20AC (1)".
std::string CharacterRuns(const UnicodeFont& font);

// What tobrin-cli info prints for a Unicode font: face name, size, style, cell, output name,
// the number of characters and their runs, the settings as the export applies them and the
// flash the exported C font takes, with its number of tables.
std::string UnicodeInfoText(const UnicodeFont& font);

// A line of UTF-8 text of a Unicode font made drawable by the code-page text line: `doc` gets
// the font's cell and settings and, at codes from 32 on, the glyphs of the text's characters
// the font has; `text` the codes of the line (control characters as themselves, which the
// line skips) and the characters the font lacks. An exit code after the message when the text
// holds more than 224 different characters of the font.
std::optional<int> LineFontOfUnicodeFont(const UnicodeFont& font, std::string_view utf8,
                                         FontDocument& doc, EncodedText& text);

}  // namespace tobrin::cli
