#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Turning the document's free texts into safe pieces of C.
namespace tobrin {

// text as a C identifier: every byte outside A-Z a-z 0-9 _ becomes "_", a leading digit gets
// a "_" in front, and an empty text becomes "_".
std::string CIdentifier(std::string_view text);

// A keyword of C (C89 to C23, with asm) that cannot name an object.
bool IsCKeyword(std::string_view id);

// Reserved for the compiler and its library in every scope: "__" or "_" and a capital at the
// start (__LINE__, _Bool).
bool IsReservedCIdentifier(std::string_view id);

// A name the generated file takes from the graphics library's header: its types and macros
// (GUI_FONT, GUI_FLASH, ...) and the 256 bit-pattern macros, eight of "X" and "_".
bool IsLibraryName(std::string_view id);

// Whether the generated file may declare an object of this name: a C identifier that is no
// keyword, not reserved, no library name and not "main" (a warning under -Wall).
bool IsUsableCIdentifier(std::string_view id);

// The font's identifier from the output name: the name without its extension (everything
// from the last "." on), as a C identifier. "font.old.c" gives "font_old". A name that would
// be reserved, or make the names built by appending to it reserved ("_", "__LINE__", "_Bool"),
// gets "font" in front; one that is still not usable, or is one of `fileNames` (the other
// identifiers the file declares), gets "_" after it until it is: "int" gives "int_",
// "GUI_FONT" "GUI_FONT_", "_Bool" "font_Bool".
std::string OutBaseName(std::string_view outputName, std::span<const std::string> fileNames = {});

// The length of the UTF-8 of a bidirectional control character (U+061C, U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069) at the start of text, 0 when text starts with none. They
// make a line read otherwise than it compiles, and GCC warns of them (-Wbidi-chars).
std::size_t BidiControlLength(std::string_view text);

// text as every comment and string of a generated file holds it: each bidirectional control
// character and each control byte (below 0x20 and 0x7F) becomes "_", so the line cannot break
// and reads as it compiles. Other bytes stay as they are.
std::string PlainText(std::string_view text);

// text made safe inside a /* */ comment line: PlainText's rule, then "*/" becomes "*_/" and
// "/*" becomes "/_*", so the comment neither ends early nor opens a nested one; "??" becomes
// "?_?", so no trigraph (a "??/" at the end would join the next line).
std::string CommentText(std::string_view text);

}  // namespace tobrin
