#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_font.h"
#include "export/export_options.h"

// Pieces the writers of the graphics libraries' C files share: the opening comment, byte
// arrays as text, the character selection and a character's name in a comment.
namespace tobrin {

// "/* " + line + " */" for each line, made safe for a comment, then a blank line: what the
// file is, the font it came from and, unless timeStamp is empty, when it was written.
std::string OpeningComment(std::string_view title, const ExportFont& font,
                           std::string_view timeStamp, std::span<const std::string> notes = {});

// "0x12, 0x34, ..." twelve a line, each line indented by four spaces and ending in "\n"; the
// last byte has no comma after it.
void AppendHexBytes(std::string& out, std::span<const std::uint8_t> bytes);

// "U+0041 A" or "0x41 A" for a comment: the number, then the character itself when it is
// printable ASCII other than the comment's delimiters' parts.
std::string CharComment(char32_t code, bool unicode);

// The font with only the characters inside `ranges` (all of them when ranges is empty).
ExportFont SelectChars(ExportFont font, std::span<const CharRange> ranges);

// Name of a code page for the note that strings must be written in it, e.g. "Windows-1251
// (Cyrillic)".
std::string CodePageNote(int charset);

// A C include guard built from an identifier: "TOBRIN_" and the identifier in capitals.
std::string IncludeGuard(std::string_view identifier, std::string_view suffix);

}  // namespace tobrin
