#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text typed in Unicode turned into the 8-bit codes of a font's code page, for drawing a line
// with the font's glyphs (draw/text_line.h). No Qt.
namespace tobrin {

// The code of a character the code page does not hold.
inline constexpr int kNotInCodePage = -1;

// The byte that stands for `character` in the code page of the script `charset` (Symbol and
// unknown numbers read as Western, as CodePageToUnicode does), the lowest one where several
// do, or kNotInCodePage.
int UnicodeToCodePage(int charset, char32_t character);

struct EncodedText {
  std::vector<int> Codes;  // one a character: 0..255 or kNotInCodePage
  std::u32string Missing;  // the characters not in the code page, each once, in text order
};

EncodedText EncodeText(int charset, std::u32string_view text);
// UTF-8 text; a malformed sequence becomes U+FFFD, which no code page holds.
EncodedText EncodeText(int charset, std::string_view utf8);

// A line to try a font on, as UTF-8: a pangram of the script's language and the digits
// (Western, Central European, Cyrillic, Greek, Turkish and Baltic); the Western one for the
// other scripts, whose code pages all hold ASCII. Every character is in the code page.
std::string SampleText(int charset);

// A few letters to show a font's face by, as UTF-8: "Aa" and eight characters that are the
// script's own (Б Ж Щ Я in Cyrillic, Δ Λ Σ Ω in Greek, ...), both cases where the script has
// them; Western (and Symbol and unknown numbers) "AaBbYyZzÀà". Every one is in the code page.
std::string ScriptLetters(int charset);

// A character as UTF-8.
std::string Utf8Of(char32_t character);

}  // namespace tobrin
