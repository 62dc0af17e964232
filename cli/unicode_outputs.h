#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "font/advance_rule.h"
#include "font/code_page_encoding.h"
#include "font/font_document.h"
#include "font/unicode_font.h"
#include "font/unicode_line_font.h"

// What info and render do with a Unicode font, beside their code-page paths.
namespace tobrin::cli {

// The runs of consecutive characters, one line each: "U+0020-U+007E (95)", "U+20AC (1)".
std::string CharacterRuns(const UnicodeFont& font);

// What tobrin-cli info prints for a Unicode font: face name, size, style, cell, output name,
// the number of characters and their runs, the settings as the export applies them and the
// flash the exported C font takes, with its number of tables.
std::string UnicodeInfoText(const UnicodeFont& font);

// A line of UTF-8 text in a Unicode font (a malformed sequence read as U+FFFD, as the
// code-page line takes it): the glyphs of the characters the font has, each once at a code
// from 32 on, however many different characters the text holds, and the codes of the line.
UnicodeLine UnicodeLineOf(const UnicodeFont& font, std::string_view utf8);

}  // namespace tobrin::cli
