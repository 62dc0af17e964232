#pragma once

#include <string>
#include <string_view>

// Turning the document's free texts into safe pieces of C.
namespace tobrin {

// text as a C identifier: every byte outside A-Z a-z 0-9 _ becomes "_", a leading digit gets
// a "_" in front, and an empty text becomes "_".
std::string CIdentifier(std::string_view text);

// The font's identifier from the output name: the name without its extension (everything
// from the last "." on), as a C identifier. "font.old.c" gives "font_old".
std::string OutBaseName(std::string_view outputName);

// text made safe inside a /* */ comment line: "*/" becomes "*_/" and "/*" becomes "/_*", so
// the comment neither ends early nor opens a nested one, and control bytes (below 0x20 and
// 0x7F) become "_", so the line cannot break.
std::string CommentText(std::string_view text);

}  // namespace tobrin
