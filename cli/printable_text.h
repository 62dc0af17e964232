#pragma once

#include <string>
#include <string_view>

namespace tobrin::cli {

// text as it may go to a terminal: valid UTF-8 stays as it is; control characters (C0, DEL,
// the C1 range U+0080..U+009F and the bidirectional controls of BidiControlLength) and bytes
// that are not part of valid UTF-8 become \xHH, one for each byte, so a crafted name cannot
// send escape sequences ("\x1b[2J" shows as \x1b[2J) nor turn the rest of the line around
// (U+202E shows as \xe2\x80\xae). Texts from Windows (Windows-1251 and the like) thus show
// their bytes.
std::string PrintableText(std::string_view text);

}  // namespace tobrin::cli
