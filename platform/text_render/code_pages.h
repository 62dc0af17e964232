#pragma once

#include <cstdint>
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

}  // namespace tobrin
