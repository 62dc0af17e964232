#pragma once

#include <string>
#include <string_view>
#include <vector>

// A reading of a generated C file that needs no compiler, for the fuzz target and the tests:
// it finds what would keep the file from compiling, or from compiling without warnings, when
// a name taken from the document goes wrong.
namespace tobrin {

// What is wrong with source, one text for each fault; empty for a good file. It checks that
//  - every line ends in CR LF, and no "??" (a trigraph) stands anywhere;
//  - every /* comment ends, holds no "/*", and no // comment ends in a "\";
//  - outside comments, the preprocessor lines and the one string, there are only
//    identifiers, decimal numbers and the punctuation { } [ ] ( ) ; , = & *;
//  - every object the file declares has a usable name (IsUsableCIdentifier), is defined once
//    and the extern declaration names one of them;
//  - every other identifier is one the file is allowed to use: in front of a declared name
//    extern, const, unsigned, char, GUI_FLASH, GUI_FONT, GUI_FONT_PROP or GUI_CHARINFO; in
//    an initialiser void, GUI_FLASH, GUI_FONTTYPE_PROP, a bit-pattern macro, or a name
//    defined before it that follows "&".
std::vector<std::string> GeneratedCSourceFaults(std::string_view source);

}  // namespace tobrin
