#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tobrin {

// A script of the font dialog: the Windows character-set number stored in the font and the
// name the dialog shows.
struct Script {
  int Charset;
  const char* Name;
};

inline constexpr int kWesternCharset = 0;
inline constexpr int kSymbolCharset = 2;

// Every script the import can draw, Western first.
std::span<const Script> Scripts();

// The script of a character-set number, or nullptr when the import does not know it.
const Script* FindScript(int charset);

// The Unicode character that byte `code` stands for in the code page of the script.
// Symbol and unknown numbers read the byte as Western.
char32_t CodePageToUnicode(int charset, std::uint8_t code);

// Where a code without a character of its own goes in a Unicode file: the private-use block
// that symbol fonts use, U+F000 + code.
inline constexpr char32_t kPrivateUseBase = 0xF000;

// The Unicode character code `code` (0..255) of a code-page font goes out as in a file that
// numbers characters by Unicode (BDF, and the libraries that draw UTF-8): the code page's
// character; for 127 and the bytes the code page leaves undefined, U+F000 + code when the
// glyph has ink (users draw icons there) and nothing otherwise; nothing for codes 0..31, which
// no display draws.
std::optional<char32_t> UnicodeOfCode(int charset, int code, bool hasInk);

}  // namespace tobrin
